#pragma once
// Turns its object round a pivot object, about the world vertical, at a
// steady rate.
#include "engine/core/Component.h"

class RotorPivot : public eng::Component {
public:
    eng::Object* pivot = nullptr;
    float velocidad_rotacion = 0;  // degrees per second
    void onUpdate() override;
};
