#pragma once
// Centres its own texture vertically on a background.
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/screen/ScreenElements.h"

class PosicionadorGUITextureRelativoFondo : public eng::Component {
public:
    eng::Handle<eng::ScreenTexture> fondo_guitexture;  // the background
    eng::Handle<eng::ScreenTexture> este_guitexture;   // own texture

    void onCreate() override;
};
