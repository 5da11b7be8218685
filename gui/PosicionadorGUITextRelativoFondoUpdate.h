#pragma once
// Keeps its own label on the centre of a background every frame, so that the
// label follows a background that slides.
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/screen/ScreenElements.h"

class PosicionadorGUITextRelativoFondoUpdate : public eng::Component {
public:
    eng::Handle<eng::ScreenTexture> fondo;     // the background
    eng::Handle<eng::ScreenText> este_guitext;  // own text

    void onCreate() override;
    void onUpdate() override;

private:
    bool avisado_ = false;
};
