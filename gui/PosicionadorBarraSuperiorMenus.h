#pragma once
// Puts the menus' top bar flush with the top edge of the screen.
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/screen/ScreenElements.h"

class PosicionadorBarraSuperiorMenus : public eng::Component {
public:
    eng::Handle<eng::ScreenTexture> fondo_barra;  // the top bar's background

    void onCreate() override { CorregirSituacionElementos(); }
    virtual void CorregirSituacionElementos();
};
