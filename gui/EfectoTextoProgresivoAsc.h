#pragma once
// Growing text: every time its object is enabled the text grows from font size 0
// to the size it was placed with.
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/screen/ScreenElements.h"

class EfectoTextoProgresivoAsc : public eng::Component {
public:
    float size_fuente_definitiva = 0;  // the placed font size
    float smooth = 200;                // font-size units per second
    bool iniciar_progresion = false;   // the growth runs
    eng::Handle<eng::ScreenText> gui_text;
    float aux = 0;                     // running font size before truncation

    void onCreate() override;
    void onEnable() override;
    void onStart() override { iniciar_progresion = true; }
    void onUpdate() override;
};
