#pragma once
// A flat grid over the triangles of a static mesh for the wheels' short,
// mostly vertical rays: each cell lists the triangles whose footprint (x, z)
// touches it, so a wheel ray tests a handful of triangles instead of walking
// the whole tree. It answers exactly what a ray test against the triangles
// would (both faces, nearest hit).
#include <cstdint>
#include <optional>
#include <vector>

#include "engine/core/Math.h"

namespace eng {

class GroundGrid {
public:
    struct Hit {
        float distance;  // along the unit direction
        Vec3 normal;     // facing the ray
        std::uint32_t triangle;
    };

    // Triangles in world space: three vertices each.
    explicit GroundGrid(std::vector<Vec3> triangleVertices);

    // Nearest hit of the segment origin + t·dir, 0 <= t <= length (dir unit).
    std::optional<Hit> raycast(const Vec3& origin, const Vec3& dir, float length) const;

    std::size_t triangleCount() const { return verts_.size() / 3; }
    float cellSize() const { return cell_; }

private:
    std::vector<Vec3> verts_;
    float minX_ = 0, minZ_ = 0, cell_ = 1, invCell_ = 1;
    int nx_ = 1, nz_ = 1;
    std::vector<std::uint32_t> cellStart_;  // nx·nz + 1 offsets into cellTris_
    std::vector<std::uint32_t> cellTris_;
};

}  // namespace eng
