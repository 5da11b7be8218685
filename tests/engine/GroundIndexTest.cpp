#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/physics/GroundIndex.h"
#include "engine/physics/PhysicsInternal.h"

using namespace eng;

namespace {

// A strip of road along x at height y, from x0 to x1, w wide around z = zc.
std::vector<Vec3> road(float x0, float x1, float zc, float w, float y, int segments) {
    std::vector<Vec3> v;
    for (int i = 0; i < segments; ++i) {
        const float a = x0 + (x1 - x0) * float(i) / float(segments), b = x0 + (x1 - x0) * float(i + 1) / float(segments);
        v.insert(v.end(), {Vec3(a, y, zc - w / 2), Vec3(b, y, zc - w / 2), Vec3(b, y, zc + w / 2), Vec3(a, y, zc - w / 2),
                           Vec3(b, y, zc + w / 2), Vec3(a, y, zc + w / 2)});
    }
    return v;
}
// A roof along z: two slopes meeting at x = 0, so rays down its ridge meet both faces.
std::vector<Vec3> roof() {
    return {Vec3(-4, 0, -8), Vec3(0, 1, -8), Vec3(0, 1, 8), Vec3(-4, 0, -8), Vec3(0, 1, 8), Vec3(-4, 0, 8),
            Vec3(0, 1, -8), Vec3(4, 0, -8),  Vec3(4, 0, 8), Vec3(0, 1, -8),  Vec3(4, 0, 8), Vec3(0, 1, 8)};
}
// A bumpy verge overlapping the road's edge.
std::vector<Vec3> verge() {
    std::vector<Vec3> v;
    auto at = [](int i, int j) {
        const float x = -30.0f + 2.5f * float(i), z = 4.0f + 1.5f * float(j);
        return Vec3(x, 0.2f * std::sin(x * 0.9f) - 0.05f, z);
    };
    for (int i = 0; i < 24; ++i)
        for (int j = 0; j < 6; ++j) v.insert(v.end(), {at(i, j), at(i + 1, j), at(i + 1, j + 1), at(i, j), at(i + 1, j + 1), at(i, j + 1)});
    return v;
}

struct World {
    std::vector<std::unique_ptr<ColliderState>> all;
    ColliderState& add(std::vector<Vec3> tris, int layer = 0) {
        all.push_back(std::make_unique<ColliderState>());
        all.back()->groundTriangles = std::move(tris);
        all.back()->layer = layer;
        return *all.back();
    }
    std::vector<const ColliderState*> list(std::initializer_list<int> order) const {
        std::vector<const ColliderState*> out;
        for (int i : order) out.push_back(all[std::size_t(i)].get());
        return out;
    }
};

// Every ray over [-35, 35] x [-12, 12]: straight down as the wheels cast them,
// some slanted, and some down the roof's ridge and along the road's seams.
template <class F>
void forEachRay(F&& f) {
    for (float x = -35.0f; x <= 35.0f; x += 0.37f)
        for (float z = -12.0f; z <= 12.0f; z += 0.41f) {
            f(Vec3(x, 2.0f, z), Vec3(0, -1, 0), 3.0f);
            f(Vec3(x, 1.5f, z), glm::normalize(Vec3(0.2f, -1.0f, 0.1f)), 2.5f);
        }
    for (float z = -7.5f; z <= 7.5f; z += 0.5f) f(Vec3(0, 2.0f, z), Vec3(0, -1, 0), 3.0f);
    for (float x = -30.0f; x <= 30.0f; x += 2.5f) f(Vec3(x, 2.0f, 0.3f), Vec3(0, -1, 0), 3.0f);
}

// Compares the index with the meshes' own grids one by one, for one list order
// and mask; answers how many rays hit, and how many hit the later of two
// meshes tied at the same distance.
void expectSameAnswers(GroundIndex& index, const World& w, const std::vector<const ColliderState*>& list, int mask,
                       const std::string& what, int* hits = nullptr) {
    int n = 0;
    forEachRay([&](const Vec3& o, const Vec3& d, float length) {
        const auto got = index.raycast(index.select(w.all, list, mask), o, d, length);
        const auto want = GroundIndex::raycastEach(list, mask, o, d, length);
        ASSERT_EQ(got.has_value(), want.has_value()) << what << " ray from " << o.x << ", " << o.z;
        if (!got) return;
        ++n;
        EXPECT_EQ(got->distance, want->distance) << what;
        EXPECT_EQ(got->normal, want->normal) << what << " ray from " << o.x << ", " << o.z;
        EXPECT_EQ(got->collider, want->collider) << what << " ray from " << o.x << ", " << o.z;
    });
    if (hits) *hits = n;
}

}  // namespace

TEST(GroundIndex, AnswersAsEachMeshInTurnWithTiesToTheLaterOne) {
    World w;
    w.add(road(-32, 32, 0, 10, 0, 16));    // 0: the road
    w.add(road(-34, 34, 0, 22, 0, 3));     // 1: a run-off apron level with it: every ray on the road ties
    w.add(roof());                          // 2: a ridge, two faces tied along it
    w.add(verge());                         // 3: overlapping the road's edge
    w.add(road(-10, 10, -6, 4, 0.4f, 2));  // 4: a raised kerb strip above the road
    GroundIndex index;
    for (const auto& order : {w.list({0, 1, 2, 3, 4}), w.list({4, 3, 2, 1, 0}), w.list({1, 4, 0, 3, 2})}) {
        int hits = 0;
        expectSameAnswers(index, w, order, ~0, "every layer", &hits);
        EXPECT_GT(hits, 1000);
    }
    // The later of the two level meshes is the ground, whichever it is.
    for (const auto& [order, later] : {std::pair{w.list({0, 1}), 1}, std::pair{w.list({1, 0}), 0}}) {
        const auto hit = index.raycast(index.select(w.all, order, ~0), Vec3(20.3f, 2, 1.1f), Vec3(0, -1, 0), 3);
        ASSERT_TRUE(hit.has_value());
        EXPECT_EQ(hit->collider, w.all[std::size_t(later)].get());
        EXPECT_EQ(hit->distance, 2.0f);
    }
}

TEST(GroundIndex, AsksOnlyTheListedMeshesOnTheMasksLayers) {
    World w;
    w.add(road(-32, 32, 0, 10, 0, 16), 0);
    w.add(road(-10, 10, -6, 4, 0.4f, 2), 3);  // a kerb on layer 3
    w.add(verge(), 0);
    GroundIndex index;
    expectSameAnswers(index, w, w.list({0, 1, 2}), ~(1 << 3), "kerb's layer masked out");
    expectSameAnswers(index, w, w.list({1, 2}), ~0, "road left out of the list");
    // The road under the kerb answers, not the kerb.
    const auto hit = index.raycast(index.select(w.all, w.list({0, 1}), ~(1 << 3)), Vec3(0, 2, -4.5f), Vec3(0, -1, 0), 3);
    ASSERT_TRUE(hit.has_value());
    EXPECT_EQ(hit->collider, w.all[0].get());
    EXPECT_FALSE(index.raycast(index.select(w.all, w.list({1}), ~(1 << 3)), Vec3(0, 2, -4.5f), Vec3(0, -1, 0), 3).has_value());
}

TEST(GroundIndex, FollowsChangedMeshesAndWorldsWithMoreMeshesThanOneGridHolds) {
    World w;
    w.add(road(-32, 32, 0, 10, 0, 16));
    w.add(verge());
    GroundIndex index;
    expectSameAnswers(index, w, w.list({0, 1}), ~0, "before the change");
    // The road rises by a metre and a new mesh comes: the index is told.
    w.all[0]->groundTriangles = road(-32, 32, 0, 10, 1, 16);
    w.all[0]->grid.reset();
    w.add(roof());
    index.invalidate();
    int hits = 0;
    expectSameAnswers(index, w, w.list({0, 1, 2}), ~0, "after the change", &hits);
    EXPECT_GT(hits, 1000);
    // Seventy small pads along the road, past what one grid numbers.
    for (int i = 0; i < 70; ++i) w.add(road(-35.0f + float(i), -34.5f + float(i), 8, 1, 0.1f * float(i % 3), 1));
    index.invalidate();
    std::vector<const ColliderState*> everything;
    for (const auto& c : w.all) everything.push_back(c.get());
    expectSameAnswers(index, w, everything, ~0, "seventy-three meshes");
}
