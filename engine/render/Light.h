#pragma once
// Directional and point lights. A directional light shines along its object's
// forward; a point light from its object's position, fading to nothing at
// `range`. The renderer uses the brightest directional light and the eight
// point lights nearest each camera.
#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace eng {

enum class LightType { Directional, Point };
enum class LightShadows { None, Blob };

class Light : public Component {
public:
    LightType type = LightType::Directional;
    Color color{1, 1, 1, 1};
    float intensity = 1.0f;
    float range = 10.0f;   // point lights
    LightShadows shadows = LightShadows::Blob;  // directional light: casters drop blob shadows

    bool drawn() const { return isActiveAndEnabled() && intensity > 0; }
};

}  // namespace eng
