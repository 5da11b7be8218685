#pragma once
// One setting group of the garage's settings panel (gear-change speeds,
// suspension, brakes or aerodynamics): a column of bars, each with an increase
// and a decrease button. Holding a button grows or shrinks the bar at a fixed
// speed in pixels per second; every step shows the new whole value, saves it for
// the selected car and refreshes the settings read-out.
#include <array>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/screen/ScreenElements.h"
#include "state/TiposJuego.h"

class ModificadorPrestacionesAjustesCoche;

class GestionPanelAjustesCoche : public eng::Component {
public:
    static constexpr float kVelocidadMarchas = 10;  // pixels per second of a held gear bar
    static constexpr float kVelocidadAjustes = 50;  // pixels per second of the other bars
    static constexpr float kSueloMarchas = 0.9f;    // a stepped gear bar never shows less of its background

    TipoPanelConfiguracionCoche tipo_panel_configuracion = TipoPanelConfiguracionCoche::ajustes_suspension;
    eng::Handle<eng::ScreenTexture> fondo_barra;  // its width is every bar's full scale
    float factor_conversion = 0;                  // pixels per setting point (groups 2-4)
    std::array<float, 6> factores_correccion_reglajes{};  // pixels per km/h of each gear row
    std::vector<eng::Handle<eng::ScreenTexture>> array_barras_ajustes;  // one per row
    std::vector<eng::Handle<eng::ScreenTexture>> array_botones_aumentar_barras_ajustes;
    std::vector<eng::Handle<eng::ScreenTexture>> array_botones_disminuir_barras_ajustes;
    std::vector<eng::Handle<eng::ScreenText>> array_valores_texto;
    float aux = 0;  // the last gear-change speed a step computed
    std::vector<bool> array_botones_aumentar_barras_ajustes_pulsados;
    std::vector<bool> array_botones_disminuir_barras_ajustes_pulsados;
    eng::Vec2 input_position{0, 0};
    eng::Handle<ModificadorPrestacionesAjustesCoche> script_modificador_prestaciones_ajustes_coche;

    // Sets the group up and draws its bars from the selected car's saved values.
    virtual void EstablecerBarrasAjustes();
    void onUpdate() override;
    virtual void Aumentar(int indice) { Paso(indice, +1); }
    virtual void Disminuir(int indice) { Paso(indice, -1); }
    virtual void ControlOnOverBotones();

    int Filas() const;

private:
    bool EsMarchas() const { return tipo_panel_configuracion == TipoPanelConfiguracionCoche::reglajes_marchas; }
    int ValorGuardado(int fila, int coche) const;
    void Guardar(int fila, int valor, int coche) const;
    void Paso(int fila, int signo);
    void PasadaMantener();
    void PasadaSuelta();
    bool preparado_ = false;
};
