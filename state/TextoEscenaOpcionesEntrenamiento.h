#pragma once
// Label filler of the training options scene.
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/screen/ScreenElements.h"

class TextoEscenaOpcionesEntrenamiento : public eng::Component {
public:
    eng::Handle<eng::ScreenText> guitext_boton_continuar;
    eng::Handle<eng::ScreenText> guitext_boton_derrape_activado;
    eng::Handle<eng::ScreenText> guitext_boton_derrape_desactivado;
    eng::Handle<eng::ScreenText> guitext_informacion_escena;

    void onStart() override { EstablecerTexto(); }
    // Writes every label from the current texts.
    void EstablecerTexto();
};
