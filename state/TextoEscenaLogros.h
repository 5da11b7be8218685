/*
 * Ties the statistics scene's text elements to the pass that fills them. The handles are public
 * and are not assigned by the class, so they have to be bound from outside before the component
 * starts.
 */
#pragma once
// Label filler of the statistics scene.
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/screen/ScreenElements.h"

class TextoEscenaLogros : public eng::Component {
public:
    eng::Handle<eng::ScreenText> guitext_carreras_disputadas;
    eng::Handle<eng::ScreenText> guitext_campeonatos_ganados;
    eng::Handle<eng::ScreenText> guitext_grandes_premios_ganados;
    eng::Handle<eng::ScreenText> guitext_segundos_puestos;
    eng::Handle<eng::ScreenText> guitext_terceros_puestos;
    eng::Handle<eng::ScreenText> guitext_abandonos;
    eng::Handle<eng::ScreenText> guitext_total_puntos_conseguidos;
    eng::Handle<eng::ScreenText> guitext_media_puntos_carrera;
    eng::Handle<eng::ScreenText> guitext_categoria_piloto;
    eng::Handle<eng::ScreenText> guitext_informacion_estadisticas;
    eng::Handle<eng::ScreenText> guitext_informacion_escena;

    // Running EstablecerTexto again later rewrites the same labels, as the pass keeps no state.
    void onStart() override { EstablecerTexto(); }
    // Writes every label from the current texts.
    void EstablecerTexto();
};
