#pragma once
// The waypoint tool's follow camera: after each frame it stands behind and
// above its target, looking at it.
#include "engine/core/Component.h"

namespace eng {
class Transform;
}

class CamaraSeguimientoWaypoints : public eng::Component {
public:
    eng::Transform* target = nullptr;
    float distancia = 30.0f;  // behind the target, along the world -z
    float altura = 25.0f;

    void SetTarget(eng::Transform* t) { target = t; }
    void onLateUpdate() override;
};
