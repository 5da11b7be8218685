#pragma once
// Label filler of the starting-position options scene.
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/screen/ScreenElements.h"

class TextoEscenaOpcionesPosicionadoPlayer : public eng::Component {
public:
    eng::Handle<eng::ScreenText> guitext_boton_continuar;
    eng::Handle<eng::ScreenText> guitext_informacion_escena;
    eng::Handle<eng::ScreenText> guitext_boton_clasificacion_carrera;
    eng::Handle<eng::ScreenText> guitext_boton_clasificacion_aleatoria;

    void onStart() override { EstablecerTexto(); }
    // Writes every label from the current texts.
    void EstablecerTexto();
};
