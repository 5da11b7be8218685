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

    std::size_t triangleCount() const { return triangles_; }
    float cellSize() const { return cell_; }

private:
    // A triangle prepared for the ray test: its plane divided by the normal's
    // largest component k, and the barycentric coordinates as linear functions of
    // the hit point's two other coordinates (u, v).
    struct Prepared {
        float nu, nv, nd;       // plane: p_k + nu·p_u + nv·p_v = nd
        float bu, bv, bd;       // β = bu·p_u + bv·p_v + bd
        float cu, cv, cd;       // γ = cu·p_u + cv·p_v + cd
        Vec3 normal;            // unit, on the side of +axis k
        std::uint8_t k, u, v;   // axis indices; a degenerate triangle has nd = NaN
        std::uint32_t index;    // the triangle's number
    };
    static Prepared prepare(const Vec3& a, const Vec3& b, const Vec3& c);
    void setCell(float cell, float width, float depth);

    std::vector<Vec3> verts_;  // only while building
    float minX_ = 0, minZ_ = 0, maxX_ = 0, maxZ_ = 0, cell_ = 1, invCell_ = 1;
    int nx_ = 1, nz_ = 1;
    std::vector<std::uint32_t> cellStart_;  // nx·nz + 1 offsets into cellTris_
    std::vector<Prepared> cellTris_;        // the triangles, cell by cell
    std::size_t triangles_ = 0;
};

}  // namespace eng
