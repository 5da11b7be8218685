#pragma once
// A sign just above the strategy panel; before the first frame, so after the
// panel's own layout.
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/screen/ScreenElements.h"

class PosicionadorLetrerosVersiones : public eng::Component {
public:
    eng::Handle<eng::ScreenTexture> fondo_panel_estrategia;

    void onStart() override;
};
