#pragma once
// Glow of a texture: its alpha swings around its starting value on a sine of the
// game clock; while the texture itself is switched off the alpha stays put.
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/screen/ScreenElements.h"

class IluminacionPeriodicaGUITexture : public eng::Component {
public:
    float velocidad = 2;            // radians per second
    float rango = 0.2f;             // amplitude in alpha
    float intensidad_inicial = 0;   // alpha when the glow first ran
    eng::Handle<eng::ScreenTexture> este_guitexture;

    void onStart() override;
    void onUpdate() override;
};
