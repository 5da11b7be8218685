#pragma once
// The settings read-out beside the garage's settings panel: how the selected
// car's suspension, brake, aerodynamics and gear-change settings change its
// braking, cornering grip, acceleration and top speed, as signed percentages.
// A read-out only: the race does not use these figures.
#include <array>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/screen/ScreenElements.h"

class ModificadorPrestacionesAjustesCoche : public eng::Component {
public:
    static constexpr float kUmbralBandera = 2.0f;  // % from which a figure's saved flag is 1

    float ajustes_suspension = 0, ajustes_frenos = 0, ajustes_marchas = 0, ajustes_aerodinamica = 0;
    float modificador_frenada = 0, modificador_agarre = 0, modificador_vel_maxima = 0, modificador_aceleracion = 0;
    float factor_marcha = 0, reglaje_marcha = 0, rango_marcha = 0;
    eng::Color color_texto_positivo{0.35f, 1.0f, 0.45f, 1};
    eng::Color color_texto_negativo{1.0f, 0.35f, 0.30f, 1};
    std::string signo;
    // [0] braking, [1] cornering grip, [2] acceleration, [3] top speed
    std::array<eng::Handle<eng::ScreenText>, 4> array_guitex_hud_numerico_modificador_prestaciones_coche;

    void onStart() override { ActualizarPrestacionesCoche(); }
    void onDisable() override { GuardarAjustes(); }

    // Recomputes the four figures from the saved settings and rewrites their texts.
    virtual void ActualizarPrestacionesCoche();
    // Saves which figures reach +2 % for the selected car.
    virtual void GuardarAjustes();

    // "+7.50%", "-3.33%": the sign only for 0 and above, two decimals.
    static std::string FormatearPorcentaje(float figura);

private:
    void EscribirFigura(int i, float figura);
};
