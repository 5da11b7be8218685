#pragma once
// Label filler of the more games scene.
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/screen/ScreenElements.h"

class TextoEscenaMoreGames : public eng::Component {
public:
    eng::Handle<eng::ScreenText> guitext_boton_menu_principal;

    void onStart() override { EstablecerTexto(); }
    // Writes every label from the current texts.
    void EstablecerTexto();
};
