#pragma once
// Glow of a text: its alpha swings around its starting value on a sine of the
// game clock, so glows with the same speed swing together.
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/screen/ScreenElements.h"

class IluminacionPeriodicaGUIText : public eng::Component {
public:
    float velocidad = 2;            // radians per second
    float rango = 0.2f;             // amplitude in alpha
    float intensidad_inicial = 0;   // alpha when the glow first ran
    eng::Handle<eng::ScreenText> este_guitext;

    void onStart() override;
    void onUpdate() override;
};
