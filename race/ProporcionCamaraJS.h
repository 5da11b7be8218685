#pragma once
// Side bars for its camera on screens wider than 16:9 (from 1.78); narrower
// screens keep the full picture. Bars asked for on the object apply on any
// screen.
#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace eng {
class Camera;
}

class AspectRatioCamaraJS : public eng::Component {
public:
    static constexpr float kAspectoMaximoSinFranjas = 1.78f;

    float targetaspect = 1.7777778f;
    float windowaspect = 0;
    float scalewidth = 1;
    bool colocar_franjas_laterales = false;  // may be set on the object
    eng::Camera* camara = nullptr;
    eng::Rect rect_camara{0, 0, 1, 1};

    void onCreate() override;
};
