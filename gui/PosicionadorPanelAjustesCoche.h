#pragma once
// One garage panel (maintenance or one of the four settings panels): the panel
// in its slot of the shared background, its title, icon and, for maintenance,
// its button and information text, and its stack of bars with their texts.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/screen/ScreenElements.h"
#include "state/TiposJuego.h"

class PosicionadorPanelAjustesCoche : public eng::Component {
public:
    TipoPanelConfiguracionCoche tipo_panel_configuracion = TipoPanelConfiguracionCoche::mantenimiento;
    eng::Handle<eng::ScreenTexture> fondo_generico_configuracion_coche;  // holds two settings panels
    eng::Handle<eng::ScreenTexture> fondo_panel;
    eng::Handle<eng::ScreenTexture> fondo_titulo;
    std::vector<eng::Handle<eng::ScreenText>> array_textos_info;      // label of each bar, bottom first
    std::vector<eng::Handle<eng::ScreenText>> array_textos_valor;     // value of each bar
    std::vector<eng::Handle<eng::ScreenTexture>> array_fondos_barras; // background of each bar
    eng::Handle<eng::ScreenTexture> boton_mantenimiento;              // maintenance only
    eng::Handle<eng::ScreenTexture> icono_panel;
    eng::Handle<eng::ScreenText> texto_informacion_panel;             // maintenance only
    float separacion_barras = 0;        // computed: step from one bar to the next
    float separacion_paneles = 0;       // computed: gap between the two slots
    float separacion_texto_barras = 0;  // computed: a bar's texts above its bottom edge

    void onCreate() override;
};
