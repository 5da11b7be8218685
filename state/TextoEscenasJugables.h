/*
 * Holds handles to the on-screen texts of the strategy panel and race buttons and fills them when
 * the component starts. onStart() only forwards to EstablecerTexto(), which is public, so other
 * code can run the same fill again, for instance after a language change. The handles are public
 * and get no value in this header.
 */
#pragma once
// Label filler of the every circuit scene (in-race strategy panel and race buttons) scene.
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/screen/ScreenElements.h"

class TextoEscenasJugables : public eng::Component {
public:
    eng::Handle<eng::ScreenText> guitext_titulo_seleccion_neumaticos_proxima_parada;
    eng::Handle<eng::ScreenText> guitext_titulo_seleccion_reglajes_transmision;
    eng::Handle<eng::ScreenText> guitext_titulo_seleccion_mapa_motor;
    eng::Handle<eng::ScreenText> guitext_boton_mapa_motor_conservador;
    eng::Handle<eng::ScreenText> guitext_boton_mapa_motor_equilibrado;
    eng::Handle<eng::ScreenText> guitext_boton_mapa_motor_agresivo;
    eng::Handle<eng::ScreenText> guitext_boton_reglajes_transmision_rectas;
    eng::Handle<eng::ScreenText> guitext_boton_reglajes_transmision_equilibrado;
    eng::Handle<eng::ScreenText> guitext_boton_reglajes_transmision_curvas;
    eng::Handle<eng::ScreenText> guitext_boton_estrategia;
    eng::Handle<eng::ScreenText> guitext_boton_neumaticos_super_blandos;
    eng::Handle<eng::ScreenText> guitext_boton_neumaticos_blandos;
    eng::Handle<eng::ScreenText> guitext_boton_neumaticos_medios;
    eng::Handle<eng::ScreenText> guitext_boton_neumaticos_duros;
    eng::Handle<eng::ScreenText> guitext_boton_neumaticos_lluvia_intermedios;
    eng::Handle<eng::ScreenText> guitext_boton_neumaticos_lluvia_extrema;
    eng::Handle<eng::ScreenText> guitext_info_condiciones_climaticas_actuales;
    eng::Handle<eng::ScreenText> guitext_boton_aceptar;
    eng::Handle<eng::ScreenText> guitext_boton_continuar;
    // No text in TextoJuego is called boton_retirarse; the one that reads "Retirarse" / "Retire"
    // is boton_abandonar.
    eng::Handle<eng::ScreenText> guitext_boton_retirarse;
    eng::Handle<eng::ScreenText> guitext_boton_resumen_entrenamiento;

    // Runs the fill once at start; a later change of language does not come through here.
    void onStart() override { EstablecerTexto(); }
    // Writes every label from the current texts.
    void EstablecerTexto();
};
