/*
 * Builds the primitive shapes and derives bounds and smooth normals from vertex data. The flat
 * shapes and the box are put together from quads whose winding is right by construction. The
 * sphere and cylinder write their vertices in rows or columns, index them by arithmetic, and
 * finish with a pass that turns any triangle facing inwards. Front faces are clockwise, which here
 * means that cross(b - a, c - a) points out of the surface.
 */
#include "engine/render/Mesh.h"

#include <algorithm>
#include <cmath>

namespace eng {
namespace {

// A face seen from outside: `u` points right and `v` up for a viewer looking at it.
void addQuad(Mesh& m, const Vec3& c, const Vec3& u, const Vec3& v, const Vec3& n) {
    // Taken before the pushes, so the indices are relative to this quad's own four vertices. Quads
    // share no vertices, which keeps a box's edges hard: six faces give 24 vertices and 36
    // indices.
    const auto base = static_cast<std::uint32_t>(m.positions.size());
    const Vec3 corners[4] = {c - u - v, c - u + v, c + u + v, c + u - v};
    const Vec2 uv[4] = {{0, 0}, {0, 1}, {1, 1}, {1, 0}};
    for (int i = 0; i < 4; ++i) {
        m.positions.push_back(corners[i]);
        m.normals.push_back(n);
        m.uvs.push_back(uv[i]);
    }
    // The corners run bottom-left, top-left, top-right, bottom-right, so both triangles are
    // clockwise for the viewer and share the diagonal 0-2.
    for (std::uint32_t i : {0u, 1u, 2u, 0u, 2u, 3u}) m.indices.push_back(base + i);
}

// The viewer looks along -n. For n = (0, 0, -1) and up = (0, 1, 0) this gives (1, 0, 0), the same
// right-hand direction quad() uses.
Vec3 rightOf(const Vec3& n, const Vec3& up) { return glm::cross(up, -n); }

// Makes every triangle clockwise seen from outside (its cross product outwards).
void orientOutwards(Mesh& m, const Vec3& centre, bool alongY = false) {
    for (std::size_t t = 0; t + 2 < m.indices.size(); t += 3) {
        const Vec3& a = m.positions[m.indices[t]];
        const Vec3& b = m.positions[m.indices[t + 1]];
        const Vec3& c = m.positions[m.indices[t + 2]];
        Vec3 mid = (a + b + c) / 3.0f;
        Vec3 out = mid - centre;
        // With alongY the reference is the stored normal of the triangle's first vertex instead of
        // the direction from the centre. On a three-sided cylinder that normal is 60 degrees off
        // the face's, so the dot product is still positive for an outward face.
        if (alongY) out = m.normals.empty() ? out : m.normals[m.indices[t]];
        if (glm::dot(glm::cross(b - a, c - a), out) < 0) std::swap(m.indices[t + 1], m.indices[t + 2]);
    }
}

}  // namespace

Bounds Mesh::bounds() const {
    // Without this, front() would be read from an empty vector; an empty mesh gets zero-sized
    // bounds at the origin.
    if (positions.empty()) return {};
    Vec3 lo = positions.front(), hi = positions.front();
    for (const Vec3& p : positions) {
        lo = glm::min(lo, p);
        hi = glm::max(hi, p);
    }
    return Bounds{(lo + hi) * 0.5f, (hi - lo) * 0.5f};
}

void Mesh::recalculateNormals() {
    normals.assign(positions.size(), Vec3(0));
    for (std::size_t t = 0; t + 2 < indices.size(); t += 3) {
        const std::uint32_t i0 = indices[t], i1 = indices[t + 1], i2 = indices[t + 2];
        // A triangle with an index past the positions is left out of the sums; its valid corners
        // still collect from their other triangles.
        if (i0 >= positions.size() || i1 >= positions.size() || i2 >= positions.size()) continue;
        // Left unnormalised on purpose of the sum: its length is twice the triangle's area, so
        // larger triangles weigh more and degenerate ones add nothing.
        const Vec3 n = glm::cross(positions[i1] - positions[i0], positions[i2] - positions[i0]);
        normals[i0] += n;
        normals[i1] += n;
        normals[i2] += n;
    }
    for (Vec3& n : normals) {
        const float len = glm::length(n);
        // A vertex that no triangle uses, or whose normals cancel out, gets straight up instead of
        // a division by zero.
        n = len > 0 ? n / len : Vec3(0, 1, 0);
    }
    ++version;
}

std::shared_ptr<Mesh> Mesh::box(const Vec3& size) {
    auto m = std::make_shared<Mesh>();
    m->name = "box";
    const Vec3 h = size * 0.5f;
    const Vec3 axes[6] = {{1, 0, 0}, {-1, 0, 0}, {0, 1, 0}, {0, -1, 0}, {0, 0, 1}, {0, 0, -1}};
    for (const Vec3& n : axes) {
        // The up vector must not be parallel to n, or the cross product in rightOf would be zero;
        // the top and bottom faces therefore use z.
        const Vec3 up = std::fabs(n.y) > 0.5f ? Vec3(0, 0, 1) : Vec3(0, 1, 0);
        const Vec3 r = rightOf(n, up);
        addQuad(*m, n * h, r * h, up * h, n);
    }
    return m;
}

std::shared_ptr<Mesh> Mesh::cube(float size) {
    auto m = box(Vec3(size));
    m->name = "cube";
    return m;
}

std::shared_ptr<Mesh> Mesh::plane(float width, float depth) {
    auto m = std::make_shared<Mesh>();
    m->name = "plane";
    addQuad(*m, Vec3(0), Vec3(width * 0.5f, 0, 0), Vec3(0, 0, depth * 0.5f), Vec3(0, 1, 0));
    return m;
}

std::shared_ptr<Mesh> Mesh::quad(float width, float height) {
    auto m = std::make_shared<Mesh>();
    m->name = "quad";
    addQuad(*m, Vec3(0), Vec3(width * 0.5f, 0, 0), Vec3(0, height * 0.5f, 0), Vec3(0, 0, -1));
    return m;
}

std::shared_ptr<Mesh> Mesh::sphere(float radius, int segments) {
    auto m = std::make_shared<Mesh>();
    m->name = "sphere";
    const int seg = std::max(segments, 3);
    // The minimums keep the shape solid. The default 16 segments give 8 rings, so 9 rows of 17
    // vertices, 153 in all.
    const int rings = std::max(seg / 2, 2);
    for (int r = 0; r <= rings; ++r) {
        const float phi = 3.14159265f * static_cast<float>(r) / rings;  // from the top
        // The last column repeats the first one's positions with u = 1 instead of 0; sharing them
        // would squeeze the whole texture backwards into the last segment.
        for (int s = 0; s <= seg; ++s) {
            const float theta = 6.2831853f * static_cast<float>(s) / seg;
            Vec3 n(std::sin(phi) * std::sin(theta), std::cos(phi), std::sin(phi) * std::cos(theta));
            m->positions.push_back(n * radius);
            m->normals.push_back(n);
            m->uvs.emplace_back(static_cast<float>(s) / seg, 1.0f - static_cast<float>(r) / rings);
        }
    }
    for (int r = 0; r < rings; ++r)
        for (int s = 0; s < seg; ++s) {
            // Each row holds seg + 1 vertices. With 16 segments, r = 1 and s = 2 give a = 19 and b
            // = 36, the vertex right below it.
            const auto a = static_cast<std::uint32_t>(r * (seg + 1) + s);
            const auto b = a + static_cast<std::uint32_t>(seg + 1);
            // At the poles a whole row falls on one point, so one triangle of each cell there
            // would have no area and is skipped.
            if (r > 0) m->indices.insert(m->indices.end(), {a, b, a + 1});
            if (r < rings - 1) m->indices.insert(m->indices.end(), {a + 1, b, b + 1});
        }
    orientOutwards(*m, Vec3(0));
    return m;
}

std::shared_ptr<Mesh> Mesh::cylinder(float radius, float height, int segments) {
    auto m = std::make_shared<Mesh>();
    m->name = "cylinder";
    const int seg = std::max(segments, 3);
    const float h = height * 0.5f;
    for (int s = 0; s <= seg; ++s) {  // side
        const float theta = 6.2831853f * static_cast<float>(s) / seg;
        Vec3 n(std::sin(theta), 0, std::cos(theta));
        for (float y : {-h, h}) {
            m->positions.push_back(Vec3(n.x * radius, y, n.z * radius));
            m->normals.push_back(n);
            m->uvs.emplace_back(static_cast<float>(s) / seg, y > 0 ? 1.0f : 0.0f);
        }
    }
    for (int s = 0; s < seg; ++s) {
        // Each column adds its bottom vertex, then its top one, so even indices are bottom and odd
        // ones top. The triangles as listed wind inwards; orientOutwards turns them.
        const auto a = static_cast<std::uint32_t>(s * 2);
        m->indices.insert(m->indices.end(), {a, a + 1, a + 3, a, a + 3, a + 2});
    }
    // The caps need vertices of their own because their normals point along y while the side's
    // point outwards. Both use the same index order, so the bottom one is turned by
    // orientOutwards.
    for (float sign : {-1.0f, 1.0f}) {  // caps
        const auto centre = static_cast<std::uint32_t>(m->positions.size());
        m->positions.push_back(Vec3(0, sign * h, 0));
        m->normals.push_back(Vec3(0, sign, 0));
        m->uvs.emplace_back(0.5f, 0.5f);
        for (int s = 0; s <= seg; ++s) {
            const float theta = 6.2831853f * static_cast<float>(s) / seg;
            m->positions.push_back(Vec3(std::sin(theta) * radius, sign * h, std::cos(theta) * radius));
            m->normals.push_back(Vec3(0, sign, 0));
            m->uvs.emplace_back(0.5f + 0.5f * std::sin(theta), 0.5f + 0.5f * std::cos(theta));
        }
        for (int s = 0; s < seg; ++s)
            m->indices.insert(m->indices.end(), {centre, centre + 1 + static_cast<std::uint32_t>(s),
                                                 centre + 2 + static_cast<std::uint32_t>(s)});
    }
    orientOutwards(*m, Vec3(0), true);
    return m;
}

}  // namespace eng
