#pragma once
// Puts a label's background level with its button and the label on the
// background's vertical centre.
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/screen/ScreenElements.h"

class PosicionadorFondoTextoBoton : public eng::Component {
public:
    eng::Handle<eng::ScreenTexture> boton;          // the button
    eng::Handle<eng::ScreenText> texto;             // the label
    eng::Handle<eng::ScreenTexture> este_guietxture;  // own: the label's background

    void onCreate() override;
};
