#pragma once
// Label filler of the language choice: fixed names, the same in both languages scene.
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/screen/ScreenElements.h"

class TextoEscenaIdiomas : public eng::Component {
public:
    eng::Handle<eng::ScreenText> guitext_boton_spanish;
    eng::Handle<eng::ScreenText> guitext_boton_english;

    void onStart() override { EstablecerTexto(); }
    // Writes every label from the current texts.
    void EstablecerTexto();
};
