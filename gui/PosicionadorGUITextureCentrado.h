#pragma once
// Centres its own texture vertically on the screen.
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/screen/ScreenElements.h"

class PosicionadorGUITextureCentrado : public eng::Component {
public:
    eng::Handle<eng::ScreenTexture> este_guitexture;  // own texture

    void onCreate() override;
};
