#pragma once
// Turns its object about its own up axis at a steady rate.
#include "engine/core/Component.h"

class Rotor : public eng::Component {
public:
    float velocidad_rotacion = 0;  // degrees per second
    void onUpdate() override;
};
