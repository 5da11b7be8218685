/*
 * Picks the mesh to draw by distance and works out world bounds, which come from the full mesh
 * whichever lod is drawn.
 */
#include "engine/render/MeshRenderer.h"

#include "engine/core/Object.h"
#include "engine/render/Culling.h"

namespace eng {

void MeshRenderer::setMaterial(MaterialPtr m) {
    if (materials.empty())
        materials.push_back(std::move(m));
    else
        materials.front() = std::move(m);
}

const MeshPtr& MeshRenderer::meshAt(float distance) const {
    const MeshPtr* m = &mesh;
    for (const MeshLod& l : lods) {
        // Stops at the first lod not yet reached, so the list must be sorted. With lods at 20 and
        // 50, a distance of 20 or 30 gives the first lod.
        if (distance < l.distance) break;
        m = &l.mesh;
    }
    return *m;
}

Bounds MeshRenderer::worldBounds() const {
    if (!mesh) return Bounds{transform().position(), Vec3(0)};
    return transformBounds(mesh->bounds(), transform().localToWorld());
}

}  // namespace eng
