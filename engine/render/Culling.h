#pragma once
// What the renderer asks of bounds before it draws: whether they are in view,
// their world box, and how near the camera they come (the drawing order).
#include <array>

#include "engine/core/Math.h"
#include "engine/render/Mesh.h"

namespace eng {

// The six planes of a view-projection's frustum (OpenGL clip space).
struct Frustum {
    std::array<Vec4, 6> planes;
    explicit Frustum(const Mat4& viewProj);
    // False only when the sphere lies wholly outside one of the planes.
    bool sphereVisible(const Vec3& centre, float radius) const;
};

// The axis-aligned box around a local box carried by `m`.
Bounds transformBounds(const Bounds& local, const Mat4& m);

// Distance from a point to an axis-aligned box (0 inside it). Opaque meshes
// draw in this order: the road under the camera comes before a car ahead,
// though the road's centre may be far away.
float distanceToBox(const Vec3& p, const Bounds& b);

}  // namespace eng
