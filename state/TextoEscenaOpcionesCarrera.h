/*
 * Gathers the text handles of the race options and fills them at start. The class never binds the
 * handles itself, so that has to happen from outside beforehand.
 */
#pragma once
// Label filler of the race options scene.
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/screen/ScreenElements.h"

class TextoEscenaOpcionesCarrera : public eng::Component {
public:
    eng::Handle<eng::ScreenText> guitext_boton_continuar;
    eng::Handle<eng::ScreenText> guitext_boton_10_vueltas;
    eng::Handle<eng::ScreenText> guitext_boton_20_vueltas;
    eng::Handle<eng::ScreenText> guitext_boton_dificultad_normal;
    eng::Handle<eng::ScreenText> guitext_boton_dificultad_dificil;
    eng::Handle<eng::ScreenText> guitext_boton_derrape_activado;
    eng::Handle<eng::ScreenText> guitext_boton_derrape_desactivado;
    eng::Handle<eng::ScreenText> guitext_informacion_escena;
    eng::Handle<eng::ScreenText> guitext_informacion_dinero_insificiente;

    // The pass stores nothing between calls, so it can be repeated whenever the texts change.
    void onStart() override { EstablecerTexto(); }
    // Writes every label from the current texts.
    void EstablecerTexto();
};
