#include "engine/render/MeshRenderer.h"

#include <cmath>

#include "engine/core/Object.h"

namespace eng {

void MeshRenderer::setMaterial(MaterialPtr m) {
    if (materials.empty())
        materials.push_back(std::move(m));
    else
        materials.front() = std::move(m);
}

Bounds MeshRenderer::worldBounds() const {
    if (!mesh) return Bounds{transform().position(), Vec3(0)};
    const Bounds local = mesh->bounds();
    const Mat4 m = transform().localToWorld();
    Bounds out;
    out.center = Vec3(m * Vec4(local.center, 1));
    // Extents of the transformed box: |M| applied to the local extents.
    for (int i = 0; i < 3; ++i)
        out.extents[i] = std::fabs(m[0][i]) * local.extents.x + std::fabs(m[1][i]) * local.extents.y +
                         std::fabs(m[2][i]) * local.extents.z;
    return out;
}

}  // namespace eng
