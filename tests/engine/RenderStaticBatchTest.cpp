// Static batches without a window: the merged mesh keeps every triangle in its
// place and facing, and the batcher merges only what stayed put, shares its
// materials and settings, and lets a piece go as soon as it changes.
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/Engine.h"
#include "engine/core/Object.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/StaticBatch.h"

using namespace eng;

namespace {

// Here t is the position of the first corner in the index list, not the number of the triangle.
// The triangle must have some area, because a zero cross product cannot be normalised.
Vec3 faceNormal(const Mesh& m, std::size_t t) {
    const Vec3 a = m.positions[m.indices[t]], b = m.positions[m.indices[t + 1]], c = m.positions[m.indices[t + 2]];
    return glm::normalize(glm::cross(b - a, c - a));
}

TEST(RenderStaticBatchTest, MergedMeshKeepsEveryTriangleWhereAndHowItFaced) {
    const MeshPtr box = Mesh::box(Vec3(2, 1, 4));
    struct Case {
        const char* what;
        Mat4 model;
    };
    // Mirroring along one axis reverses the corner order as seen from the front, so the merge has
    // to swap it back for that piece only.
    const Case cases[] = {
        {"moved", glm::translate(Mat4(1), Vec3(10, 0, -5))},
        {"turned and stretched", glm::translate(Mat4(1), Vec3(0, 2, 30)) * glm::mat4_cast(eulerDegrees(10, 70, 0)) *
                                     glm::scale(Mat4(1), Vec3(3, 1, 0.5f))},
        {"mirrored", glm::translate(Mat4(1), Vec3(-8, 0, 0)) * glm::scale(Mat4(1), Vec3(-1, 1, 1))},
    };
    std::vector<MeshPlacement> pieces;
    // Pieces carry a plain pointer to the mesh, so box has to stay alive until the merge is done.
    for (const Case& c : cases) pieces.push_back({box.get(), c.model});
    const Mesh merged = mergeInWorld(pieces);
    // The sizes are asserted before the loops because those index straight into the merged arrays.
    ASSERT_EQ(merged.indices.size(), box->indices.size() * 3);
    ASSERT_EQ(merged.positions.size(), box->positions.size() * 3);
    ASSERT_EQ(merged.normals.size(), merged.positions.size());
    ASSERT_EQ(merged.uvs.size(), merged.positions.size());
    // Despite its name, tris counts indices, three for each triangle, which is why the loop below
    // steps by 3.
    const std::size_t n = box->positions.size(), tris = box->indices.size();
    for (std::size_t k = 0; k < 3; ++k) {
        const Mat4& m = cases[k].model;
        for (std::size_t i = 0; i < n; ++i) {
            const Vec3 want = Vec3(m * Vec4(box->positions[i], 1));
            // Pieces are laid end to end in the order given, so vertex i of piece k sits at k * n
            // + i.
            EXPECT_LT(glm::length(merged.positions[k * n + i] - want), 1e-4f) << cases[k].what << " vertex " << i;
            EXPECT_EQ(merged.uvs[k * n + i], box->uvs[i]) << cases[k].what;
        }
        // Clockwise from the front, as drawn alone: each triangle's winding agrees with its normals.
        for (std::size_t t = 0; t < tris; t += 3) {
            const std::size_t mt = k * tris + t;
            // The facing is worked out from the merged corners alone, so it is independent of the
            // stored normals it is compared with.
            const Vec3 wound = faceNormal(merged, mt);
            const Vec3 normal = glm::normalize(merged.normals[merged.indices[mt]]);
            EXPECT_GT(glm::dot(wound, normal), 0.99f) << cases[k].what << " triangle " << t / 3;
            // The stretch by 3 and 0.5 would leave normals longer or shorter than one unless the
            // merge normalises them again.
            EXPECT_NEAR(glm::length(merged.normals[merged.indices[mt]]), 1.0f, 1e-4f);
        }
    }
}

TEST(RenderStaticBatchTest, MergedMeshDropsBrokenTrianglesAndFillsWhatAPieceLacks) {
    Mesh bare;  // no normals, no uvs, one triangle pointing past the vertices
    bare.positions = {Vec3(0, 0, 0), Vec3(0, 0, 1), Vec3(1, 0, 0)};
    // Index 7 lies past the three vertices, so that triangle is dropped whole. Each piece then
    // gives 3 indices, 6 in all.
    bare.indices = {0, 1, 2, 0, 2, 7};
    const Mesh merged = mergeInWorld({{&bare, Mat4(1)}, {&bare, glm::translate(Mat4(1), Vec3(0, 5, 0))}});
    ASSERT_EQ(merged.indices.size(), 6u);
    EXPECT_EQ(merged.indices[3], 3u);  // the second piece's corners come after the first's
    // Missing normals come from the triangles themselves. This one lies flat in y, so its normal
    // must point straight up or down.
    for (const Vec3& nn : merged.normals) EXPECT_NEAR(std::abs(nn.y), 1.0f, 1e-5f);
    for (const Vec2& uv : merged.uvs) EXPECT_EQ(uv, Vec2(0));
}

// The scene has one row of six walls that should merge, a far pair that should form its own batch,
// and pieces that must stay single for different reasons. Tests advance the batcher with frames()
// and look up the result by object name with batchOf().
class StaticBatcherTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine.registerScene("s", [this](Scene& s) {
            for (int i = 0; i < 6; ++i) piece(s, "Muro", Vec3(i * 4.0f, 0, 0), wall);
            piece(s, "Letrero", Vec3(0, 3, 0), sign);                      // alone with its material
            piece(s, "Lejos", Vec3(200, 0, 0), wall);                       // another patch of the world
            piece(s, "Lejos", Vec3(204, 0, 0), wall);
            piece(s, "Cristal", Vec3(0, 0, 8), glass);                      // blended
            piece(s, "Cristal", Vec3(4, 0, 8), glass);
            // piece() returns the new renderer, so the far form is added before the batcher first
            // sees it.
            piece(s, "ConLod", Vec3(0, 0, 12), wall).lods.push_back({40, Mesh::cube(0.5f)});
            piece(s, "ConLod", Vec3(4, 0, 12), wall).lods.push_back({40, Mesh::cube(0.5f)});
        });
        ASSERT_TRUE(engine.loadSceneNow("s"));
        // Collected once after loading. The change test relies on the first entry being the first
        // wall.
        for (MeshRenderer* r : engine.scene().findComponents<MeshRenderer>()) renderers.push_back(r);
    }
    MeshRenderer& piece(Scene& s, const char* name, const Vec3& at, const MaterialPtr& mat) {
        Object& o = s.createObject(name);
        o.transform().setPosition(at);
        return o.addComponent<MeshRenderer>(cube, mat);
    }
    // One frame of the batcher seeing every drawn renderer where it stands.
    void frames(int n) {
        for (int f = 0; f < n; ++f) {
            for (MeshRenderer* r : renderers)
                if (r->drawn()) batcher.observe(*r, r->transform().localToWorld());
            batcher.endFrame();
        }
    }
    const StaticBatcher::Batch* batchOf(const char* name, int k = 0) {
        for (MeshRenderer* r : renderers)
            if (r->object().name() == name && k-- == 0) return batcher.batchOf(*r);
        return nullptr;
    }
    Engine engine;
    MeshPtr cube = Mesh::cube(1);
    MaterialPtr wall = std::make_shared<Material>("muro"), sign = std::make_shared<Material>("letrero");
    MaterialPtr glass = [] {
        auto m = std::make_shared<Material>("cristal", Color(1, 1, 1, 0.5f));
        m->transparent = true;
        return m;
    }();
    std::vector<MeshRenderer*> renderers;
    // Declared after the engine, so it is destroyed before the scene whose renderers it has been
    // shown.
    StaticBatcher batcher;
};

TEST_F(StaticBatcherTest, MergesWhatStayedPutWithItsLikeOnly) {
    // One frame short of the steady count, so even pieces that never moved must still be drawn
    // alone.
    frames(StaticBatcher::kSteadyFrames - 1);
    EXPECT_TRUE(batcher.batches().empty()) << "nothing merged before the pieces have stayed put a while";
    // Completes the steady count and then runs a full build interval, so a build falls inside it
    // wherever the interval happens to start.
    frames(StaticBatcher::kBuildEvery + 1);
    const StaticBatcher::Batch* walls = batchOf("Muro");
    ASSERT_NE(walls, nullptr);
    for (int k = 1; k < 6; ++k) EXPECT_EQ(batchOf("Muro", k), walls);
    EXPECT_EQ(walls->members.size(), 6u);
    EXPECT_EQ(walls->mesh->indices.size(), cube->indices.size() * 6);
    EXPECT_EQ(walls->materials.front(), wall);
    const StaticBatcher::Batch* far = batchOf("Lejos");
    ASSERT_NE(far, nullptr);
    EXPECT_NE(far, walls) << "another patch of the world, another batch";
    EXPECT_EQ(batchOf("Letrero"), nullptr) << "a material of its own: nothing to merge with";
    EXPECT_EQ(batchOf("Cristal"), nullptr) << "blended pieces keep their own order";
    EXPECT_EQ(batchOf("ConLod"), nullptr) << "far forms are picked by each piece's distance";
    // The walls and the far pair make up the two. A third would mean that one of the excluded
    // pieces was merged after all.
    EXPECT_EQ(batcher.batches().size(), 2u);
}

TEST_F(StaticBatcherTest, LetsThePiecesGoWhenOneMovesChangesOrLeaves) {
    frames(StaticBatcher::kSteadyFrames + StaticBatcher::kBuildEvery);
    ASSERT_NE(batchOf("Muro"), nullptr);
    struct Change {
        const char* what;
        // std::function lets entries that capture the fixture share a list with those that capture
        // nothing.
        std::function<void(MeshRenderer&)> apply;
    };
    // Each entry alters something the merged mesh has baked in or that all members must have in
    // common. The version bump touches the cube shared by all the pieces, not just the first.
    const std::vector<Change> changes = {
        {"moved", [](MeshRenderer& r) { r.transform().setPosition(r.transform().position() + Vec3(0, 0.5f, 0)); }},
        {"another material", [this](MeshRenderer& r) { r.setMaterial(sign); }},
        {"mesh rebuilt", [](MeshRenderer& r) { ++r.mesh->version; }},
        {"no longer drawn", [](MeshRenderer& r) { r.setEnabled(false); }},
        {"stops casting shadows", [](MeshRenderer& r) { r.castShadows = false; }},
        {"given a far form", [this](MeshRenderer& r) { r.lods.push_back({30, cube}); }},
    };
    for (const Change& c : changes) {
        MeshRenderer& first = *renderers.front();
        ASSERT_EQ(first.object().name(), "Muro");
        ASSERT_NE(batcher.batchOf(first), nullptr) << c.what;
        c.apply(first);
        // A single frame must be enough, otherwise the old merged shape would still be drawn
        // beside the changed piece.
        frames(1);
        // All six are checked because one changed member dissolves the whole batch, not just its
        // own part.
        for (int k = 0; k < 6; ++k) EXPECT_EQ(batchOf("Muro", k), nullptr) << c.what << ": drawn alone at once";
        // The others merge again once they have stayed put; the changed one too, if it still can.
        frames(StaticBatcher::kSteadyFrames + StaticBatcher::kBuildEvery);
        // Piece 1 stands for the untouched walls. Piece 0 is left out, since a disabled renderer
        // or one with a far form cannot rejoin.
        EXPECT_NE(batchOf("Muro", 1), nullptr) << c.what;
        // Put back as it was for the next change.
        first.setEnabled(true);
        first.setMaterial(wall);
        first.castShadows = true;
        first.lods.clear();
        first.transform().setPosition(Vec3(0));
        // The restored piece has to stay put for the full count again, or the assertion at the top
        // of the next round would find no batch.
        frames(StaticBatcher::kSteadyFrames + StaticBatcher::kBuildEvery);
    }
}

}  // namespace
