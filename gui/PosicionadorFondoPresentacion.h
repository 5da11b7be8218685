#pragma once
// Centres the presentation background vertically, before the first frame.
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/screen/ScreenElements.h"

class PosicionadorFondoPresentacion : public eng::Component {
public:
    eng::Handle<eng::ScreenTexture> fondo;  // the background to centre

    void onStart() override { PosicionarFondo(); }
    virtual void PosicionarFondo();
};
