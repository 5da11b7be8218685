#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "engine/physics/GroundGrid.h"

using namespace eng;

namespace {

// Meshes shaped like a circuit's: a long road strip at an angle, a banked curve
// with kerb-like slivers, a bumpy run-off patch, a large flat apron, and a tiny
// fan of triangles around one point.
std::vector<Vec3> strip(float angleDeg, int segments, float length, float width, float y) {
    std::vector<Vec3> v;
    const float a = angleDeg * 3.14159265f / 180.0f;
    const Vec3 along(std::cos(a), 0, std::sin(a)), side(-std::sin(a), 0, std::cos(a));
    for (int i = 0; i < segments; ++i) {
        const float s0 = length * float(i) / float(segments), s1 = length * float(i + 1) / float(segments);
        const Vec3 l0 = along * s0 - side * width * 0.5f + Vec3(17.3f, y, -41.9f);
        const Vec3 r0 = along * s0 + side * width * 0.5f + Vec3(17.3f, y, -41.9f);
        const Vec3 l1 = along * s1 - side * width * 0.5f + Vec3(17.3f, y, -41.9f);
        const Vec3 r1 = along * s1 + side * width * 0.5f + Vec3(17.3f, y, -41.9f);
        v.insert(v.end(), {l0, r0, r1, l0, r1, l1});
    }
    return v;
}
std::vector<Vec3> bankedCurve(int segments) {
    std::vector<Vec3> v;
    for (int i = 0; i < segments; ++i) {
        const float a0 = 1.7f * float(i) / float(segments), a1 = 1.7f * float(i + 1) / float(segments);
        auto at = [](float a, float r, float y) { return Vec3(r * std::cos(a) - 80.0f, y, r * std::sin(a) + 5.0f); };
        // road, then a thin kerb on the outside, raised
        v.insert(v.end(), {at(a0, 60, 0), at(a0, 72, 1.2f), at(a1, 72, 1.2f), at(a0, 60, 0), at(a1, 72, 1.2f), at(a1, 60, 0)});
        v.insert(v.end(), {at(a0, 72, 1.2f), at(a0, 72.6f, 1.3f), at(a1, 72.6f, 1.3f), at(a0, 72, 1.2f), at(a1, 72.6f, 1.3f), at(a1, 72, 1.2f)});
    }
    return v;
}
std::vector<Vec3> bumpyPatch(int n, float size) {
    std::vector<Vec3> v;
    auto at = [&](int i, int j) {
        const float x = size * float(i) / float(n), z = size * float(j) / float(n);
        return Vec3(x - 3.0f, 0.3f * std::sin(x * 0.7f) * std::cos(z * 1.3f), z + 250.0f);
    };
    for (int i = 0; i < n; ++i)
        for (int j = 0; j < n; ++j) v.insert(v.end(), {at(i, j), at(i + 1, j), at(i + 1, j + 1), at(i, j), at(i + 1, j + 1), at(i, j + 1)});
    return v;
}
std::vector<Vec3> apron() {
    return {Vec3(-300, 0, -300), Vec3(300, 0, -300), Vec3(300, 0, 300), Vec3(-300, 0, -300), Vec3(300, 0, 300), Vec3(-300, 0, 300)};
}
std::vector<Vec3> fan() {
    std::vector<Vec3> v;
    for (int i = 0; i < 12; ++i) {
        const float a0 = 6.2831853f * float(i) / 12.0f, a1 = 6.2831853f * float(i + 1) / 12.0f;
        v.insert(v.end(), {Vec3(0.5f, 0.1f, 0.5f), Vec3(0.5f + 0.4f * std::cos(a0), 0, 0.5f + 0.4f * std::sin(a0)),
                           Vec3(0.5f + 0.4f * std::cos(a1), 0, 0.5f + 0.4f * std::sin(a1))});
    }
    return v;
}
std::vector<Vec3> farPads() {
    return {Vec3(0, 0, 0), Vec3(4, 0, 0), Vec3(0, 0, 4), Vec3(150000, 1, 150000), Vec3(150004, 1, 150000), Vec3(150000, 1, 150004)};
}
std::vector<Vec3> hugeTriangle() { return {Vec3(-5000, 0, -5000), Vec3(5000, 0, -5000), Vec3(0, 3, 5000)}; }

// The cell sizes the grid tries, coarsest first: 64 m divided by 1.5 k times.
float triedCell(int k) {
    float c = 64.0f;
    for (int i = 0; i < k; ++i) c /= 1.5f;
    return c;
}

// The nearest hit over every triangle on its own: a grid of that triangle tests
// exactly it with the grid's own arithmetic. A flat sliver (never hit) from
// corner to corner of the mesh's bounds gives each such grid the mesh's
// bounds, so that a ray grazing a triangle's edge is not passed over by a
// narrower bounds test than the whole mesh's grid makes.
struct BruteForce {
    std::vector<GroundGrid> single;
    explicit BruteForce(const std::vector<Vec3>& v) {
        Vec3 lo = v[0], hi = v[0];
        for (const Vec3& p : v) {
            lo = glm::min(lo, p);
            hi = glm::max(hi, p);
        }
        for (std::size_t t = 0; t + 2 < v.size(); t += 3)
            single.emplace_back(std::vector<Vec3>{v[t], v[t + 1], v[t + 2], lo - Vec3(1), hi + Vec3(1), lo - Vec3(1)});
    }
    // Ties keep the first triangle; the grid may answer either of them.
    std::optional<GroundGrid::Hit> raycast(const Vec3& o, const Vec3& d, float length) const {
        std::optional<GroundGrid::Hit> best;
        for (std::size_t t = 0; t < single.size(); ++t) {
            auto h = single[t].raycast(o, d, length);
            if (h && (!best || h->distance < best->distance)) {
                best = h;
                best->triangle = std::uint32_t(t);
            }
        }
        return best;
    }
};

struct Mesh {
    std::string name;
    std::vector<Vec3> vertices;
    float cell;  // the size the search settles on
};

std::vector<Mesh> meshes() {
    return {
        {"strip at 30 degrees", strip(30, 200, 900, 14, 0), triedCell(10)},
        {"strip along x", strip(0, 120, 600, 12, 2), triedCell(10)},
        {"strip at -63 degrees", strip(-63.4f, 300, 1200, 16, -1), triedCell(10)},
        {"banked curve with kerb", bankedCurve(80), triedCell(12)},
        {"bumpy patch", bumpyPatch(24, 48), triedCell(13)},
        {"flat apron", apron(), triedCell(3)},
        {"fan around a point", fan(), triedCell(0)},
        // Too wide for even 64 m cells within the cell bound: the cells grow.
        {"two pads 200 km apart", farPads(), 96.0f},
        // Past the entry bound at 64 m already: the coarsest size stays.
        {"one huge triangle", hugeTriangle(), 64.0f},
    };
}

// Rays over the mesh's bounds and a little past them: straight down as the
// wheels cast them, and short slanted ones.
template <class F>
void forEachRay(const std::vector<Vec3>& v, F&& f) {
    Vec3 lo = v[0], hi = v[0];
    for (const Vec3& p : v) {
        lo = glm::min(lo, p);
        hi = glm::max(hi, p);
    }
    const Vec3 pad = (hi - lo) * 0.05f + Vec3(1.0f);
    lo -= pad;
    hi += pad;
    // Down through every triangle's middle: each must be listed in its cell.
    for (std::size_t t = 0; t + 2 < v.size(); t += 3) {
        const Vec3 mid = (v[t] + v[t + 1] + v[t + 2]) / 3.0f;
        f(Vec3(mid.x, hi.y + 1.0f, mid.z), Vec3(0, -1, 0), hi.y - lo.y + 2.0f);
    }
    const int n = 28;
    for (int i = 0; i <= n; ++i)
        for (int j = 0; j <= n; ++j) {
            const float x = lo.x + (hi.x - lo.x) * (float(i) + 0.37f * float(j % 3)) / float(n);
            const float z = lo.z + (hi.z - lo.z) * (float(j) + 0.29f * float(i % 5)) / float(n);
            f(Vec3(x, hi.y + 2.0f, z), Vec3(0, -1, 0), hi.y - lo.y + 4.0f);
            f(Vec3(x, hi.y + 0.5f, z), glm::normalize(Vec3(0.6f, -1.0f, -0.3f)), 2.0f * (hi.y - lo.y) + 3.0f);
        }
}

}  // namespace

TEST(GroundGrid, SettlesOnTheSameCellSizeForTrackShapedMeshes) {
    for (const Mesh& m : meshes()) {
        GroundGrid grid(m.vertices);
        EXPECT_EQ(grid.cellSize(), m.cell) << m.name;
        EXPECT_EQ(grid.triangleCount(), m.vertices.size() / 3) << m.name;
    }
}

TEST(GroundGrid, AnswersEveryRayAsTestingEveryTriangle) {
    for (const Mesh& m : meshes()) {
        GroundGrid grid(m.vertices);
        BruteForce all(m.vertices);
        int hits = 0;
        forEachRay(m.vertices, [&](const Vec3& o, const Vec3& d, float length) {
            const auto got = grid.raycast(o, d, length);
            const auto want = all.raycast(o, d, length);
            ASSERT_EQ(got.has_value(), want.has_value()) << m.name << " ray from " << o.x << ", " << o.z;
            if (!got) return;
            ++hits;
            EXPECT_EQ(got->distance, want->distance) << m.name;
            // The same triangle unless two lie at exactly that distance.
            const auto tied = all.single[got->triangle].raycast(o, d, length);
            ASSERT_TRUE(tied.has_value()) << m.name;
            EXPECT_TRUE(got->triangle == want->triangle || tied->distance == want->distance) << m.name;
        });
        EXPECT_GT(hits, 0) << m.name;
    }
}

TEST(GroundGrid, EmptyAndDegenerateMeshesAnswerNothing) {
    GroundGrid empty(std::vector<Vec3>{});
    EXPECT_FALSE(empty.raycast(Vec3(0, 1, 0), Vec3(0, -1, 0), 5).has_value());
    // A sliver with all three corners on a line, and a dangling vertex.
    GroundGrid sliver(std::vector<Vec3>{Vec3(0, 0, 0), Vec3(1, 0, 1), Vec3(2, 0, 2), Vec3(5, 0, 5)});
    EXPECT_EQ(sliver.triangleCount(), 1u);
    EXPECT_FALSE(sliver.raycast(Vec3(1, 1, 1), Vec3(0, -1, 0), 5).has_value());
}
