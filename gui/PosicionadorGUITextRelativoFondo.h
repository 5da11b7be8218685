#pragma once
// Puts its own label on the vertical centre of a background, once.
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/screen/ScreenElements.h"

class PosicionadorGUITextRelativoFondo : public eng::Component {
public:
    eng::Handle<eng::ScreenTexture> fondo_guitexture;  // the background

    void onCreate() override;
};
