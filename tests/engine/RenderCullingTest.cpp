// What the renderer keeps and in what order it draws, without a window: the
// frustum test against a real camera, world boxes and the nearest-first order.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/Engine.h"
#include "engine/core/Object.h"
#include "engine/render/Camera.h"
#include "engine/render/Culling.h"
#include "engine/render/MeshRenderer.h"

using namespace eng;

namespace {

struct SphereCase {
    const char* what;
    Vec3 centre;
    float radius;
    bool visible;
};

// A camera at the origin looking along +z, 60 degrees high, 16:9, clipping at 0.3 and 100 m.
TEST(RenderCullingTest, FrustumKeepsWhatTheCameraSeesAndDropsTheRest) {
    Engine engine;
    engine.registerScene("s", [](Scene& s) { s.createObject("Camara").addComponent<Camera>().farClipPlane = 100; });
    ASSERT_TRUE(engine.loadSceneNow("s"));
    const Camera& cam = *engine.scene().findComponent<Camera>();
    const Frustum f(cam.projectionMatrix(16.0f / 9.0f) * cam.worldToCameraMatrix());
    // Half the view is tan(30 deg) = 0.577 high and 1.03 wide a metre ahead.
    const SphereCase cases[] = {
        {"straight ahead", {0, 0, 10}, 0.5f, true},
        {"behind the camera", {0, 0, -10}, 0.5f, false},
        {"behind, but reaching past the camera", {0, 0, -1}, 2.0f, true},
        {"beyond the far plane", {0, 0, 120}, 5.0f, false},
        {"across the far plane", {0, 0, 103}, 5.0f, true},
        {"in the right-hand corner", {9.5f, 5.3f, 10}, 0.2f, true},
        {"just off the right-hand edge", {11.5f, 0, 10}, 0.5f, false},
        {"off the edge, reaching into view", {11.5f, 0, 10}, 1.5f, true},
        {"above the top edge", {0, 7.5f, 10}, 1.0f, false},
        {"a long wall beside the camera", {12, 0, 0}, 20.0f, true},
    };
    for (const SphereCase& c : cases) EXPECT_EQ(f.sphereVisible(c.centre, c.radius), c.visible) << c.what;
}

TEST(RenderCullingTest, WorldBoxHoldsEveryCornerAndTouchesEachSide) {
    const Bounds local{Vec3(0.5f, 1, -2), Vec3(1, 0.5f, 3)};
    const Mat4 m = glm::translate(Mat4(1), Vec3(5, -2, 40)) * glm::mat4_cast(eulerDegrees(20, 35, -10)) *
                   glm::scale(Mat4(1), Vec3(2, 1, 0.5f));
    const Bounds b = transformBounds(local, m);
    Vec3 lo(1e9f), hi(-1e9f);
    for (int i = 0; i < 8; ++i) {
        const Vec3 corner = local.center + local.extents * Vec3(i & 1 ? 1 : -1, i & 2 ? 1 : -1, i & 4 ? 1 : -1);
        const Vec3 w = Vec3(m * Vec4(corner, 1));
        lo = glm::min(lo, w);
        hi = glm::max(hi, w);
    }
    for (int k = 0; k < 3; ++k) {
        EXPECT_NEAR(b.min()[k], lo[k], 1e-4f) << "axis " << k;
        EXPECT_NEAR(b.max()[k], hi[k], 1e-4f) << "axis " << k;
    }
}

TEST(RenderCullingTest, NearestFirstPutsTheGroundUnderTheCameraBeforeACarAhead) {
    const Vec3 eye(0, 1.2f, 0);
    struct Named {
        const char* name;
        Bounds box;
    };
    // The road's centre is 200 m away but the camera is over it; the wall runs beside the camera.
    std::vector<Named> things = {
        {"car 30 m ahead", {Vec3(0, 0.5f, 30), Vec3(0.9f, 0.5f, 2.3f)}},
        {"road", {Vec3(0, 0, 200), Vec3(8, 0.01f, 220)}},
        {"car 8 m ahead", {Vec3(1, 0.5f, 8), Vec3(0.9f, 0.5f, 2.3f)}},
        {"wall 6 m to the side", {Vec3(-6.5f, 1, 100), Vec3(0.5f, 1, 150)}},
    };
    EXPECT_FLOAT_EQ(distanceToBox(eye, {Vec3(0, 1, 0), Vec3(1)}), 0.0f);  // inside
    EXPECT_NEAR(distanceToBox(Vec3(3, 4, 0), {Vec3(0), Vec3(0)}), 5.0f, 1e-5f);
    std::stable_sort(things.begin(), things.end(), [&](const Named& a, const Named& b) {
        return distanceToBox(eye, a.box) < distanceToBox(eye, b.box);
    });
    const char* order[] = {"road", "car 8 m ahead" /* 5.7 m to its rear */, "wall 6 m to the side", "car 30 m ahead"};
    for (int i = 0; i < 4; ++i) EXPECT_STREQ(things[i].name, order[i]);
}

TEST(RenderCullingTest, MeshAtADistanceTakesTheLastFormItHasReached) {
    MeshRenderer r;
    r.mesh = Mesh::sphere(1, 24);
    EXPECT_EQ(r.meshAt(500), r.mesh);  // no lighter forms: always the mesh
    const MeshPtr medium = Mesh::sphere(1, 12), coarse = Mesh::sphere(1, 6);
    r.lods = {{20, medium}, {60, coarse}, {300, nullptr}};
    const std::pair<float, MeshPtr> cases[] = {{0, r.mesh},   {19.9f, r.mesh}, {20, medium},
                                               {59, medium},  {60, coarse},    {299, coarse},
                                               {300, nullptr}, {5000, nullptr}};
    for (const auto& [distance, want] : cases) EXPECT_EQ(r.meshAt(distance), want) << distance << " m";
}

}  // namespace
