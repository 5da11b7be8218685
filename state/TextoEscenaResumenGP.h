#pragma once
// Label filler of the GP summary scene.
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/screen/ScreenElements.h"

class TextoEscenaResumenGP : public eng::Component {
public:
    eng::Handle<eng::ScreenText> guitext_informacion_escena;
    eng::Handle<eng::ScreenText> guitext_informacion_dinero_insificiente;

    void onStart() override { EstablecerTexto(); }
    // Writes every label from the current texts.
    void EstablecerTexto();
};
