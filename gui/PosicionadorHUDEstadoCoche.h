#pragma once
// The car-condition display: the bars' background three of its heights below
// the top of the screen, its text background directly on top of it.
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/screen/ScreenElements.h"

class PosicionadorHUDEstadoCoche : public eng::Component {
public:
    eng::Handle<eng::ScreenTexture> fondo_barras;
    eng::Handle<eng::ScreenTexture> fondo_texto;

    void onCreate() override;
};
