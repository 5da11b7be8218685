#pragma once
// Label filler of the pre-race strategy scene: the scene's and the strategy
// panel's labels, and three summary lines of the chosen engine map, gearbox
// setting and tyre compound, each choice in yellow markup.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/screen/ScreenElements.h"

class TextoEscenaEstrategiaCarrera : public eng::Component {
public:
    eng::Handle<eng::ScreenText> guitext_boton_continuar;
    eng::Handle<eng::ScreenText> guitext_informacion_escena;
    eng::Handle<eng::ScreenText> guitext_boton_cerrar_panel;
    eng::Handle<eng::ScreenText> guitext_titulo_configuracion_seleccionada;
    eng::Handle<eng::ScreenText> guitext_titulo_seleccion_neumaticos_seleccionados;
    eng::Handle<eng::ScreenText> guitext_titulo_seleccion_reglajes_transmision;
    eng::Handle<eng::ScreenText> guitext_titulo_seleccion_mapa_motor;
    eng::Handle<eng::ScreenText> guitext_boton_mapa_motor_conservador;
    eng::Handle<eng::ScreenText> guitext_boton_mapa_motor_equilibrado;
    eng::Handle<eng::ScreenText> guitext_boton_mapa_motor_agresivo;
    eng::Handle<eng::ScreenText> guitext_boton_reglajes_transmision_rectas;
    eng::Handle<eng::ScreenText> guitext_boton_reglajes_transmision_equilibrado;
    eng::Handle<eng::ScreenText> guitext_boton_reglajes_transmision_curvas;
    eng::Handle<eng::ScreenText> guitext_boton_estrategia;
    eng::Handle<eng::ScreenText> guitext_boton_neumaticos_superblandos;
    eng::Handle<eng::ScreenText> guitext_boton_neumaticos_blandos;
    eng::Handle<eng::ScreenText> guitext_boton_neumaticos_medios;
    eng::Handle<eng::ScreenText> guitext_boton_neumaticos_duros;
    eng::Handle<eng::ScreenText> guitext_boton_neumaticos_lluvia_intermedios;
    eng::Handle<eng::ScreenText> guitext_boton_neumaticos_lluvia_extremos;
    eng::Handle<eng::ScreenText> guitext_info_condiciones_climaticas_actuales;
    eng::Handle<eng::ScreenText> guitext_boton_aceptar;
    eng::Handle<eng::ScreenText> guitext_conduccion;
    eng::Handle<eng::ScreenText> guitext_reglajes;
    eng::Handle<eng::ScreenText> guitext_neumaticos;
    eng::Handle<eng::ScreenText> guitext_ver_video_mas_potencia;

    void onStart() override { EstablecerTexto(); }
    // Writes the 23 labels, then the three summary lines.
    void EstablecerTexto();
    // Each rewrites one summary line from the strategy choices of
    // VariablesGlobales; a choice out of range keeps the name written last.
    void EstablecerHUDConduccionSeleccionada();
    void EstablecerHUDReglajesSeleccionado();
    void EstablecerHUDNeumaticosSeleccionados();

private:
    std::string texto_conduccion_seleccionada;
    std::string texto_reglajes_seleccionados;
    std::string texto_neumaticos_seleccionados;
};
