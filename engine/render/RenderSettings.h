#pragma once
// The look of a scene as a whole: ambient light, fog and sky. Each scene has
// its own settings (they start at the defaults below when a scene loads).
#include <array>
#include <memory>

#include "engine/core/Math.h"
#include "engine/core/Scene.h"
#include "engine/core/Texture.h"

namespace eng {

enum class FogMode {
    Linear,              // from fogStartDistance (none) to fogEndDistance (all)
    Exponential,         // 1 - exp(-density * d)
    ExponentialSquared,  // 1 - exp(-(density * d)^2)
};

// A sky: a vertical gradient, or six pictures of a cube around the camera.
struct SkyMaterial {
    enum class Kind { Gradient, Cube };
    Kind kind = Kind::Gradient;
    Color top{0.25f, 0.45f, 0.80f, 1};
    Color horizon{0.75f, 0.85f, 0.95f, 1};
    Color bottom{0.35f, 0.35f, 0.35f, 1};
    Color clouds{1, 1, 1, 0};  // a gradient's clouds: their colour, and alpha the share of sky they cover
    // Cube faces in the order +x, -x, +y, -y, +z, -z (a missing face draws the gradient).
    std::array<TexturePtr, 6> faces;
};

using SkyPtr = std::shared_ptr<SkyMaterial>;

class RenderSettings : public SceneService {
public:
    explicit RenderSettings(Scene&) {}

    Color ambientLight{0.2f, 0.2f, 0.2f, 1};
    bool fog = false;
    FogMode fogMode = FogMode::ExponentialSquared;
    Color fogColor{0.5f, 0.5f, 0.5f, 1};
    float fogDensity = 0.01f;
    float fogStartDistance = 0;
    float fogEndDistance = 300;
    SkyPtr skybox;  // none: cameras that clear to the sky use their background colour

    // Fraction of the fog colour at distance d (0 = none), as the renderer draws it.
    float fogFactor(float distance) const;

    // The settings of the engine's current scene.
    static RenderSettings& current();
};

}  // namespace eng
