#pragma once
// Triangle meshes in the object's local space. The renderer uploads a mesh on
// first use and again whenever `version` changes.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Math.h"

namespace eng {

struct Bounds {
    Vec3 center{0, 0, 0};
    Vec3 extents{0, 0, 0};  // half sizes
    Vec3 min() const { return center - extents; }
    Vec3 max() const { return center + extents; }
};

struct Mesh {
    std::string name;
    std::vector<Vec3> positions;
    std::vector<Vec3> normals;       // one per position, or empty (computed flat on upload)
    std::vector<Vec2> uvs;           // one per position, or empty (all 0)
    std::vector<std::uint32_t> indices;  // triangles, clockwise seen from the front
    std::uint64_t version = 1;

    Bounds bounds() const;
    // Smooth normals from the triangles.
    void recalculateNormals();

    // Primitive shapes, centred on the origin.
    static std::shared_ptr<Mesh> cube(float size = 1.0f);
    static std::shared_ptr<Mesh> box(const Vec3& size);
    static std::shared_ptr<Mesh> plane(float width = 10.0f, float depth = 10.0f);  // xz, facing +y
    static std::shared_ptr<Mesh> quad(float width = 1.0f, float height = 1.0f);    // xy, facing -z
    static std::shared_ptr<Mesh> sphere(float radius = 0.5f, int segments = 16);
    static std::shared_ptr<Mesh> cylinder(float radius = 0.5f, float height = 1.0f, int segments = 16);  // along y
};

using MeshPtr = std::shared_ptr<Mesh>;

}  // namespace eng
