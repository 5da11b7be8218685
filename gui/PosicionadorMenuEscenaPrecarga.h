#pragma once
// A menu screen of three panels: one centred, one above it and one below it.
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/screen/ScreenElements.h"

class PosicionadorMenuEscenaPrecarga : public eng::Component {
public:
    eng::Handle<eng::ScreenTexture> fondo_generico_0, fondo_generico_1, fondo_generico_2;

    void onCreate() override;
};
