#pragma once
// The player's display: the rev bar's background and bar over the display's
// background and the low-grip sign on top of it; before the first frame.
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/screen/ScreenElements.h"

class PosicionadorHUDPlayer : public eng::Component {
public:
    eng::Handle<eng::ScreenTexture> fondo_hud_player;
    eng::Handle<eng::ScreenTexture> fondo_barra_rpm;
    eng::Handle<eng::ScreenTexture> barra_rpm;
    eng::Handle<eng::ScreenTexture> hud_low_grip;

    void onStart() override;
};
