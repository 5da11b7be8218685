#pragma once
// A camera draws the objects whose layer is in its culling mask into its
// viewport. Cameras draw in depth order (lowest first, equal depths in scene
// order). The camera looks along its object's forward (+z), up is +y.
//
// Screen points are pixels from the lower-left corner of the screen; a
// camera's viewport is either fractions of the screen (`rect`) or, through
// setPixelRect, a pixel rectangle that is kept as fractions of the current
// screen size.
#include <cstdint>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace eng {

enum class CameraClearFlags {
    Skybox,      // the scene's sky (solid background colour when it has none)
    SolidColor,  // backgroundColor
    Depth,       // keep the colour drawn so far, clear the depth
    Nothing,     // keep both
};

struct Ray {
    Vec3 origin{0, 0, 0};
    Vec3 direction{0, 0, 1};  // unit length
    Vec3 point(float distance) const { return origin + direction * distance; }
};

class Camera : public Component {
public:
    bool orthographic = false;
    float fieldOfView = 60.0f;      // vertical, degrees (perspective)
    float orthographicSize = 5.0f;  // half the viewport height in world units
    float nearClipPlane = 0.3f;
    float farClipPlane = 1000.0f;
    Rect rect{0, 0, 1, 1};          // viewport in fractions of the screen, from the lower left
    float depth = 0;
    std::uint32_t cullingMask = 0xffffffffu;  // bit n draws layer n
    CameraClearFlags clearFlags = CameraClearFlags::Skybox;
    Color backgroundColor{0.19f, 0.30f, 0.47f, 1.0f};

    // The viewport in pixels of the current screen.
    Rect pixelRect() const;
    void setPixelRect(const Rect& pixels);
    // Viewport width / height (1 when the viewport is empty).
    float aspect() const;

    // x, y: pixels from the lower-left corner of the screen, viewport offset
    // included; z: distance in front of the camera along its forward. Nothing
    // is clipped: a point behind the camera comes out mirrored through the
    // viewport centre, with a negative z.
    Vec3 worldToScreenPoint(const Vec3& world) const;
    // The ray from the camera through a screen point (pixels, lower-left);
    // it starts on the near plane.
    Ray screenPointToRay(const Vec2& screen) const;
    // A screen point (x, y pixels) at distance z in front of the camera.
    Vec3 screenToWorldPoint(const Vec3& screen) const;

    bool seesLayer(int layer) const {
        return layer >= 0 && layer < 32 && (cullingMask >> layer) & 1u;
    }

    // World to camera space, in the game's left-handed axes (no scale).
    Mat4 worldToCameraMatrix() const;
    // Camera space to OpenGL clip space for an aspect ratio.
    Mat4 projectionMatrix(float aspectRatio) const;
    Mat4 projectionMatrix() const { return projectionMatrix(aspect()); }

    // The enabled camera tagged "MainCamera" (first in scene order), else the
    // first enabled camera of the scene; null when there is none.
    static Camera* main();
    // Every enabled camera of the current scene whose object is active, in
    // drawing order.
    static std::vector<Camera*> allCameras();
};

}  // namespace eng
