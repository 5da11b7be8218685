/*
 * Builds frustum planes from a matrix, tests spheres against them, and gives boxes their world
 * extents and distance from a point.
 */
#include "engine/render/Culling.h"

#include <algorithm>
#include <cmath>

namespace eng {

Frustum::Frustum(const Mat4& m) {
    const Mat4 t = glm::transpose(m);
    planes = {t[3] + t[0], t[3] - t[0], t[3] + t[1], t[3] - t[1], t[3] + t[2], t[3] - t[2]};
    // With unit normals, the dot product in sphereVisible is a distance that can be compared with
    // the radius.
    for (Vec4& p : planes) p /= std::max(glm::length(Vec3(p)), 1e-8f);
}

bool Frustum::sphereVisible(const Vec3& c, float r) const {
    for (const Vec4& p : planes)
        if (glm::dot(Vec3(p), c) + p.w < -r) return false;
    return true;
}

Bounds transformBounds(const Bounds& local, const Mat4& m) {
    Bounds out;
    out.center = Vec3(m * Vec4(local.center, 1));
    // Extents of the transformed box: |M| applied to the local extents.
    for (int i = 0; i < 3; ++i)
        out.extents[i] = std::fabs(m[0][i]) * local.extents.x + std::fabs(m[1][i]) * local.extents.y +
                         std::fabs(m[2][i]) * local.extents.z;
    return out;
}

float distanceToBox(const Vec3& p, const Bounds& b) {
    // Inside the box, negative gaps become 0; gaps of 3 and 4 give 5.
    const Vec3 d = glm::max(glm::abs(p - b.center) - b.extents, Vec3(0));
    return glm::length(d);
}

}  // namespace eng
