#pragma once
// The selected car's four performance figures (top speed, acceleration time,
// grip, braking distance) as its upgrades make them, each beside a bar that
// grows into place when the scene opens and again after every car change or
// purchase.
#include <array>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Sequence.h"
#include "engine/screen/ScreenElements.h"

class BarrasEstadoCoche : public eng::Component {
public:
    static constexpr float kEsperaInicial = 0.5f;  // s the bars stand at zero when the scene opens

    // [0] top speed, [1] acceleration, [2] grip, [3] braking
    std::array<eng::Handle<eng::ScreenText>, 4> array_guitex_hud_numerico_barras_estado;
    std::array<int, 5> array_hud_numerico_barras_estado{};  // upgrades bought per tree
    eng::Handle<eng::ScreenTexture> fondo_barra_velocidad_maxima_coche;  // its width is every bar's full scale
    eng::Handle<eng::ScreenTexture> barra_velocidad_maxima_coche;
    eng::Handle<eng::ScreenTexture> barra_aceleracion_coche;
    eng::Handle<eng::ScreenTexture> barra_agarre_coche;
    eng::Handle<eng::ScreenTexture> barra_frenada_coche;
    float factor_conversion = 0;  // pixels per bar point
    float smooth = 2;             // bar growth rate per second
    bool escalar_barras = false;

    void onStart() override;
    void onUpdate() override;

    virtual eng::Sequence Inicio();
    // Drops the four bars to zero width; they grow back toward their targets.
    virtual void ReescalarBarras();
    // Recounts the selected car's upgrades and rewrites the four figures.
    virtual void EstablecerHUDNumericoBarrasEstadoCoche();

    // A figure as the garage writes it: general format, at most seven
    // significant digits, no trailing zeros ("337.5", "1.9", "3").
    static std::string FormatearCifra(float valor);

private:
    std::array<eng::ScreenTexture*, 4> Barras() const;
};
