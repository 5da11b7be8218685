#pragma once
// Triangles for a mesh collider: vertices in the object's own frame and three
// indices per triangle. Shared by every collider made from the same model.
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Math.h"

namespace eng {

struct CollisionMesh {
    std::vector<Vec3> vertices;
    std::vector<std::uint32_t> indices;  // 3 per triangle

    std::size_t triangleCount() const { return indices.size() / 3; }
};
using CollisionMeshPtr = std::shared_ptr<const CollisionMesh>;

}  // namespace eng
