#pragma once
// The minimap: an orthographic camera drawing a small top-down view of the
// track into a rectangle at the top centre of the screen.
#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace eng {
class Camera;
}

struct AjustesMiniMap {
    static constexpr float kAlto = 0.1f;           // viewport height, of W
    static constexpr float kProporcion = 1.5f;     // width / height
    static constexpr float kBajoBorde = 1.8f;      // viewport heights from the top to its bottom edge
    static constexpr float kTamanoOrtografico = 150;
    static constexpr float kLejania = 500, kCercania = 0.2f;
};

class MiniMap : public eng::Component {
public:
    eng::Camera* camara = nullptr;
    eng::Rect rect_camera{0, 0, 0, 0};  // pixels from the lower left

    void onStart() override;
    // The viewport on a W x H screen.
    static eng::Rect Rectangulo(float W, float H);
};
