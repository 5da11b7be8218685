// Camera maths: projection to screen pixels, rays from screen points, viewports.
#include <gtest/gtest.h>

#include "engine/core/Object.h"
#include "engine/render/Camera.h"
#include "support/EngineFixture.h"

using namespace eng;

namespace {

// Each test begins with a newly loaded scene holding one camera and a screen of 1280 by 720. The
// tests overwrite fields on that camera and compare its answers with pixels worked out by hand,
// measured from the lower left corner.
class CameraTest : public testsupport::EngineTest {
protected:
    void SetUp() override {
        loadScene("camara", [this](Scene& s) {
            Object& o = s.createObject("Camara");
            cam = &o.addComponent<Camera>();
        });
        engine.setScreenSize(1280, 720);
    }
    // Filled by the callback given to loadScene and not owned here, since the component belongs to
    // its object.
    Camera* cam = nullptr;
};

// The tolerance applies to each component by itself, so by default x and y may be off by a
// hundredth of a pixel and z by a hundredth of a unit.
void expectNear(const Vec3& a, const Vec3& b, float tol = 1e-2f) {
    EXPECT_NEAR(a.x, b.x, tol);
    EXPECT_NEAR(a.y, b.y, tol);
    EXPECT_NEAR(a.z, b.z, tol);
}

TEST_F(CameraTest, PerspectiveProjectsAxesTheGameWay) {
    // x right and y up on the screen, z is the distance in front of the camera.
    expectNear(cam->worldToScreenPoint(Vec3(0, 0, 10)), Vec3(640, 360, 10));
    const Vec3 right = cam->worldToScreenPoint(Vec3(1, 0, 10));
    const Vec3 up = cam->worldToScreenPoint(Vec3(0, 1, 10));
    EXPECT_GT(right.x, 640);
    EXPECT_NEAR(right.y, 360, 1e-3);
    EXPECT_GT(up.y, 360);
    // Half the vertical field of view reaches the top edge.
    const float t = std::tan(30.0f * kDeg2Rad);
    // With t about 0.577 the point is 5.77 up at depth 10, which is the top edge, y = 720.
    // Sideways the half width is also multiplied by the aspect, so 10.26 to the left gives x = 0.
    expectNear(cam->worldToScreenPoint(Vec3(0, 10 * t, 10)), Vec3(640, 720, 10));
    expectNear(cam->worldToScreenPoint(Vec3(-10 * t * 1280.0f / 720.0f, 0, 10)), Vec3(0, 360, 10));
}

TEST_F(CameraTest, PointBehindTheCameraComesOutMirrored) {
    const Vec3 front = cam->worldToScreenPoint(Vec3(-1, -2, 10));
    // This is the first point negated through the camera. Dividing by the signed depth gives the
    // same ratios, -1/10 and 1/-10, so both share a pixel and only the sign of z tells them apart.
    const Vec3 behind = cam->worldToScreenPoint(Vec3(1, 2, -10));
    expectNear(behind, Vec3(front.x, front.y, -10));
    EXPECT_LT(behind.x, 640);  // a point up and right behind the camera lands low and left
    EXPECT_LT(behind.y, 360);
}

TEST_F(CameraTest, ViewportOffsetIsPartOfTheScreenPoint) {
    cam->rect = Rect{0.5f, 0.25f, 0.5f, 0.5f};
    // The viewport starts at (640, 180) and measures 640 by 360 pixels, so its centre is (960,
    // 360).
    expectNear(cam->worldToScreenPoint(Vec3(0, 0, 5)), Vec3(960, 360, 5));
    EXPECT_FLOAT_EQ(cam->aspect(), 640.0f / 360.0f);
}

TEST_F(CameraTest, PixelRectRoundTripsThroughFractions) {
    engine.setScreenSize(1920, 1080);
    // The fractions depend on the screen size, here 816/1920 = 0.425 across and 734.4/1080 = 0.68
    // up, so the size has to be set first.
    cam->setPixelRect(Rect{816, 734.4f, 288, 192});
    const Rect r = cam->pixelRect();
    EXPECT_NEAR(r.x, 816, 1e-3);
    EXPECT_NEAR(r.y, 734.4, 1e-3);
    EXPECT_NEAR(r.w, 288, 1e-3);
    EXPECT_NEAR(r.h, 192, 1e-3);
    // A viewport reaching past the screen is cut to it.
    cam->rect = Rect{-0.25f, 0.5f, 0.5f, 1.0f};
    // Across, -0.25 to 0.25 keeps only 0 to 0.25, or 480 pixels. Upwards, 0.5 to 1.5 stops at 1,
    // which leaves 540.
    const Rect cut = cam->pixelRect();
    EXPECT_FLOAT_EQ(cut.x, 0);
    EXPECT_FLOAT_EQ(cut.w, 480);
    EXPECT_FLOAT_EQ(cut.h, 540);
}

TEST_F(CameraTest, OrthographicSizeIsHalfTheViewportHeight) {
    cam->orthographic = true;
    cam->orthographicSize = 150;
    cam->nearClipPlane = 0.2f;
    cam->farClipPlane = 500;
    cam->transform().setPosition(Vec3(0, 300, 0));
    cam->transform().setEulerAngles(Vec3(90, 0, 0));  // looking straight down, +z at the top
    const float a = 1280.0f / 720.0f;
    expectNear(cam->worldToScreenPoint(Vec3(0, 0, 0)), Vec3(640, 360, 300));
    // Half the height, 150 units, covers 360 pixels, and 150 * 16/9 = 266.7 units cover 640, so
    // this point is the top right corner. Depth is the camera's height, 300.
    expectNear(cam->worldToScreenPoint(Vec3(150 * a, 0, 150)), Vec3(1280, 720, 300), 0.05f);
}

TEST_F(CameraTest, TurnedCameraLooksAlongItsForward) {
    cam->transform().setPosition(Vec3(5, 1, 5));
    cam->transform().setEulerAngles(Vec3(0, 90, 0));  // heading +x
    expectNear(cam->worldToScreenPoint(Vec3(15, 1, 5)), Vec3(640, 360, 10));
    // Seen heading +x, world -z is on the right.
    EXPECT_GT(cam->worldToScreenPoint(Vec3(15, 1, 4)).x, 640);
}

TEST_F(CameraTest, ScreenPointToRayPassesThroughTheProjectedPoint) {
    cam->transform().setPosition(Vec3(2, 3, -4));
    cam->transform().setEulerAngles(Vec3(15, 30, 0));
    cam->rect = Rect{0.1f, 0.2f, 0.7f, 0.6f};
    for (bool ortho : {false, true}) {
        cam->orthographic = ortho;
        for (Vec3 p : {Vec3(4, 2, 8), Vec3(-3, 0, 12), Vec3(10, 5, 20)}) {
            const Vec3 s = cam->worldToScreenPoint(p);
            const Ray ray = cam->screenPointToRay(Vec2(s));
            // For a direction of length one this is the distance along the ray to the spot nearest
            // p, so a ray through p gives back p itself.
            const float along = glm::dot(p - ray.origin, ray.direction);
            // The allowance grows with distance because a small error in direction spreads further
            // from the origin.
            expectNear(ray.point(along), p, 2e-3f * glm::length(p - ray.origin) + 1e-3f);
            expectNear(cam->screenToWorldPoint(s), p, 1e-2f);
        }
    }
    cam->orthographic = false;
    const Rect r = cam->pixelRect();
    const Ray centre = cam->screenPointToRay(Vec2(r.x + r.w / 2, r.y + r.h / 2));
    expectNear(centre.direction, cam->transform().forward(), 1e-4f);
}

TEST_F(CameraTest, MainCameraAndDrawingOrder) {
    Object& b = scene().createObject("B");
    Camera& second = b.addComponent<Camera>();
    second.depth = -1;
    Object& c = scene().createObject("C");
    Camera& tagged = c.addComponent<Camera>();
    tagged.depth = 5;
    EXPECT_EQ(Camera::main(), cam);  // no tag: the first enabled camera
    c.setTag("MainCamera");
    EXPECT_EQ(Camera::main(), &tagged);
    // A disabled camera loses its claim even with the tag, and the choice falls back to the first
    // enabled one.
    tagged.setEnabled(false);
    EXPECT_EQ(Camera::main(), cam);
    tagged.setEnabled(true);
    // The order is by rising depth, not by creation: cam was made first but comes after the camera
    // at -1.
    EXPECT_EQ(Camera::allCameras(), (std::vector<Camera*>{&second, cam, &tagged}));
    cam->cullingMask = (1u << 8) | (1u << 9);
    EXPECT_TRUE(cam->seesLayer(8));
    EXPECT_FALSE(cam->seesLayer(0));
    // Layer 32 has no bit in a 32-bit mask, and shifting by the full width is undefined in C++, so
    // the answer must be a plain false.
    EXPECT_FALSE(cam->seesLayer(32));
}

}  // namespace
