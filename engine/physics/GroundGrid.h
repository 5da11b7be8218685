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
        unsigned source = 0;  // the mesh it is part of, in a grid over several
        // Another triangle, of another mesh or facing another way, is hit at
        // the same distance: which one testing the meshes one by one would
        // keep depends on their order and layout.
        bool tie = false;
    };
    static constexpr unsigned kMaxSources = 64;

    // Triangles in world space: three vertices each.
    explicit GroundGrid(std::vector<Vec3> triangleVertices);
    // Triangles of several meshes in one grid: triangle t is part of mesh
    // sources[t] (below kMaxSources). Such a grid answers the second raycast.
    GroundGrid(std::vector<Vec3> triangleVertices, const std::vector<std::uint8_t>& sources);

    // Nearest hit of the segment origin + t·dir, 0 <= t <= length (dir unit).
    std::optional<Hit> raycast(const Vec3& origin, const Vec3& dir, float length) const;
    // The same among the triangles of the meshes whose bit is set in
    // `sources`, with the same arithmetic for each triangle, four at a time.
    std::optional<Hit> raycast(const Vec3& origin, const Vec3& dir, float length, std::uint64_t sources) const;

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
        std::uint8_t source;    // its mesh
        std::uint32_t index;    // the triangle's number
    };
    static Prepared prepare(const Vec3& a, const Vec3& b, const Vec3& c);
    void setCell(float cell, float width, float depth);
    // The cells a segment's box covers, clamped to the grid; false when the
    // box lies outside the grid's bounds.
    struct CellRange {
        int x0, x1, z0, z1;
    };
    bool cellsUnder(const Vec3& origin, const Vec3& end, CellRange& r) const;

    std::vector<Vec3> verts_;  // only while building
    float minX_ = 0, minZ_ = 0, maxX_ = 0, maxZ_ = 0, cell_ = 1, invCell_ = 1;
    int nx_ = 1, nz_ = 1;
    std::vector<std::uint32_t> cellStart_;  // nx·nz + 1 offsets into cellTris_
    std::vector<Prepared> cellTris_;        // the triangles, cell by cell
    std::size_t triangles_ = 0;

    // A grid over several meshes keeps each cell's triangles as blocks of four
    // sharing their main axis, the values side by side (a short block is
    // filled with triangles that are never hit), and the triangles themselves.
    struct Block {
        float nd[4], nu[4], nv[4], bu[4], bv[4], bd[4], cu[4], cv[4], cd[4];
        std::uint32_t triangle[4];
        std::uint8_t k;
    };
    void makeBlocks(std::vector<Prepared> prepared);
    std::vector<std::uint32_t> cellBlockStart_;  // nx·nz + 1 offsets into blocks_
    std::vector<Block> blocks_;
    std::vector<Prepared> byIndex_;  // the triangles by number
};

}  // namespace eng
