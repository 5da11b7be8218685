#pragma once
// Label filler of the circuit menu (training) scene.
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/screen/ScreenElements.h"

class TextoEscenaMenuCircuitos : public eng::Component {
public:
    eng::Handle<eng::ScreenText> guitext_informacion_escena;

    void onStart() override { EstablecerTexto(); }
    // Writes every label from the current texts.
    void EstablecerTexto();
};
