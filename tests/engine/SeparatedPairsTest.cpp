#include <btBulletCollisionCommon.h>
#include <BulletCollision/CollisionDispatch/btCollisionObjectWrapper.h>
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "engine/PhysicsTestScenes.h"
#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/RigidBody.h"
#include "engine/physics/SeparatedPairs.h"
#include "support/EngineFixture.h"

using namespace eng;

namespace {

// A car-sized hull: eight corners of a 2 x 1 x 5 m box.
std::unique_ptr<btConvexHullShape> carHull() {
    auto hull = std::make_unique<btConvexHullShape>();
    for (int i = 0; i < 8; ++i) hull->addPoint(btVector3(i & 1 ? 1 : -1, i & 2 ? 0.5f : -0.5f, i & 4 ? 2.5f : -2.5f));
    hull->setMargin(0.01f);
    return hull;
}

btTransform turnedAt(float yawDegrees, const btVector3& at) {
    return btTransform(btQuaternion(btVector3(0, 1, 0), yawDegrees * 3.14159265f / 180.0f), at);
}

TEST(SeparatedPairs, BoundsAreApartOnlyAlongAFaceAndByMoreThanTheGap) {
    auto hull = carHull();
    btBoxShape box(btVector3(1, 0.5f, 2.5f));  // the same solid as a box
    btCollisionObject objA, objB;
    const float s = std::sqrt(0.5f);  // along a 45° heading
    struct Case {
        const char* what;
        btTransform a, b;
        float gap;
        bool apart;
    };
    const Case cases[] = {
        // Both turned 45°, nose to tail 0.3 m apart: their world bounds overlap by metres.
        {"nose to tail, turned", turnedAt(45, {0, 0, 0}), turnedAt(45, btVector3(s, 0, s) * 5.3f), 0.1f, true},
        {"nose to tail, closer than the gap", turnedAt(45, {0, 0, 0}), turnedAt(45, btVector3(s, 0, s) * 5.05f), 0.1f,
         false},
        {"overlapping", turnedAt(45, {0, 0, 0}), turnedAt(45, btVector3(s, 0, s) * 4.0f), 0.1f, false},
        // Beside it and turned: only the straight one's side parts them.
        {"beside, turned differently", turnedAt(0, {0, 0, 0}), turnedAt(30, {3.4f, 0, 0}), 0.05f, true},
        {"beside, turned into it", turnedAt(0, {0, 0, 0}), turnedAt(30, {2.6f, 0, 0}), 0.05f, false},
        {"one above the other", turnedAt(10, {0, 0, 0}), turnedAt(50, {0, 1.3f, 0}), 0.1f, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        for (const btCollisionShape* shapeB : {static_cast<const btCollisionShape*>(hull.get()),
                                               static_cast<const btCollisionShape*>(&box)}) {
            const btCollisionObjectWrapper a(nullptr, hull.get(), &objA, c.a, -1, -1);
            const btCollisionObjectWrapper b(nullptr, shapeB, &objB, c.b, -1, -1);
            EXPECT_EQ(boundsApart(a, b, c.gap), c.apart);
            EXPECT_EQ(boundsApart(b, a, c.gap), c.apart);
        }
    }
}

class ContactCount : public Component {
public:
    void onCollisionEnter(const Collision&) override { ++enters; }
    void onCollisionExit(const Collision&) override { ++exits; }
    int enters = 0, exits = 0;
};

class SeparatedPairsWorld : public testsupport::EngineTest {
protected:
    static CollisionMeshPtr carMesh() {
        auto m = std::make_shared<CollisionMesh>();
        for (int i = 0; i < 8; ++i) m->vertices.push_back({i & 1 ? 1.0f : -1.0f, i & 2 ? 0.5f : -0.5f, i & 4 ? 2.5f : -2.5f});
        m->indices = {0, 1, 2};
        return m;
    }
    // A car hull turned to `yaw`, gliding at v with height and heading held.
    static Object& glidingCar(Scene& s, const std::string& name, const Vec3& at, float yaw, const Vec3& v) {
        Object& o = s.createObject(name);
        o.transform().setPosition(at);
        o.transform().setRotation(angleAxisDegrees(yaw, {0, 1, 0}));
        auto& b = o.addComponent<RigidBody>();
        b.setMass(600);
        b.setConstraints(RigidBodyConstraints::FreezePositionY | RigidBodyConstraints::FreezeRotation);
        b.setVelocity(v);
        o.addComponent<MeshCollider>(carMesh(), true);
        return o;
    }
    static Object& wall(Scene& s, const Vec3& at, float yaw) {
        Object& o = s.createObject("Muro");
        o.transform().setPosition(at);
        o.transform().setRotation(angleAxisDegrees(yaw, {0, 1, 0}));
        o.addComponent<BoxCollider>(Vec3(1, 2, 40));
        return o;
    }
};

// Along a wall at an angle the bounds of car and wall overlap the whole way:
// a car passing 30 cm from it touches nothing, one steered into it is
// stopped at its face, and two cars closing nose to tail meet once.
TEST_F(SeparatedPairsWorld, CarsMeetWallsAndEachOtherOnlyWhenTheyTouch) {
    const float s = std::sqrt(0.5f);
    const Vec3 along(s, 0, s), across(s, 0, -s);  // the 45° wall's length and its normal
    Object *passing = nullptr, *hitting = nullptr, *front = nullptr, *behind = nullptr;
    loadScene("s", [&](Scene& sc) {
        wall(sc, Vec3(0), 45);
        // Wall face at 0.5 m from its centre line; the car's side 1 m from its own.
        passing = &glidingCar(sc, "Pasa", across * 1.8f - along * 15.0f, 45, along * 20.0f);
        hitting = &glidingCar(sc, "Choca", -across * 2.5f - along * 10.0f, 45, along * 10.0f + across * 2.0f);
        front = &glidingCar(sc, "Delante", Vec3(40, 0, 0), 0, Vec3(0, 0, 5));
        behind = &glidingCar(sc, "Detras", Vec3(40, 0, -6), 0, Vec3(0, 0, 15));
        for (Object* o : {passing, hitting, front, behind}) o->addComponent<ContactCount>();
    });
    frames(60, 0.02f);
    EXPECT_EQ(passing->getComponent<ContactCount>()->enters, 0);
    EXPECT_EQ(hitting->getComponent<ContactCount>()->enters, 1);
    const float fromWall = glm::dot(hitting->transform().position(), -across);
    EXPECT_NEAR(fromWall, 1.5f, 0.05f);  // pressed against the face, not through it
    EXPECT_GE(front->getComponent<ContactCount>()->enters, 1);
    EXPECT_GE(behind->getComponent<ContactCount>()->enters, 1);
    EXPECT_GT(front->getComponent<RigidBody>()->velocity().z, 6.0f);  // it was pushed
}

// Lifted by code a few centimetres off the road, a resting box is out of
// reach of it while the broadphase, with its margins, still pairs the two: the
// contact ends at the next step, not when the box lands again.
TEST_F(SeparatedPairsWorld, ContactEndsTheStepAfterCodeLiftsABodyJustClear) {
    Object* crate = nullptr;
    loadScene("s", [&](Scene& sc) {
        physicstest::ground(sc, physicstest::flatMesh(-10, -10, 10, 10, 2));
        crate = &sc.createObject("Caja");
        crate->transform().setPosition({0.3f, 0.6f, 0.2f});
        crate->addComponent<RigidBody>().setMass(10);
        crate->addComponent<BoxCollider>(Vec3(1));
        crate->addComponent<ContactCount>();
    });
    frames(50, 0.02f);
    auto* count = crate->getComponent<ContactCount>();
    ASSERT_EQ(count->enters, 1);
    ASSERT_EQ(count->exits, 0);
    crate->transform().setPosition(crate->transform().position() + Vec3(0, 0.08f, 0));
    frames(1, 0.02f);
    EXPECT_EQ(count->exits, 1);
}

}  // namespace
