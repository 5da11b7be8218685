/*
 * Runs small physics scenes through the engine's frame loop and checks what the simulation leaves
 * behind: positions, velocities, contact callbacks and ray hits. A test builds its scene in the
 * loadScene callback, keeps raw pointers to the objects it needs, advances time in 0.02 s frames
 * and then reads the results. Contact events reach the tests through a logging component placed on
 * the objects under test. Those pointers belong to the scene, so tests that load several scenes
 * fetch them afresh for each one. Expected numbers follow from the sizes, speeds and step counts
 * set up in the same test.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/PhysicsTestScenes.h"
#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/RigidBody.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/SphereCollider.h"
#include "support/EngineFixture.h"

using namespace eng;

namespace {

// Copies what each callback receives, so a test can look at contacts long after the step that
// raised them. The lists grow for as long as the component lives; a test interested in a later
// span clears them or compares sizes.
class ContactLog : public Component {
public:
    void onTriggerEnter(Object& o) override { triggerEnters.push_back(o.name()); }
    void onTriggerExit(Object& o) override { triggerExits.push_back(o.name()); }
    void onCollisionEnter(const Collision& c) override { enters.push_back(c); }
    void onCollisionStay(const Collision& c) override { stays.push_back(c); }
    void onCollisionExit(const Collision& c) override { exits.push_back(c); }
    std::vector<std::string> triggerEnters, triggerExits;
    std::vector<Collision> enters, stays, exits;
};

class PhysicsWorldTest : public testsupport::EngineTest {
protected:
    void steps(int n) { frames(n, 0.02f); }
    PhysicsWorld& world() { return scene().service<PhysicsWorld>(); }

    // A body that keeps its height and heading (no gravity drop), moving at v.
    static RigidBody& glider(Object& o, const Vec3& v) {
        // Adds the rigid body itself, so the object must not have one yet. With Y frozen gravity
        // cannot pull it down, and with rotation frozen a hit cannot turn it, which leaves the
        // speed along v easy to predict.
        auto& b = o.addComponent<RigidBody>();
        b.setMass(100);
        b.setConstraints(RigidBodyConstraints::FreezePositionY | RigidBodyConstraints::FreezeRotation);
        b.setVelocity(v);
        return b;
    }
    static Object& box(Scene& s, const std::string& name, const Vec3& at, const Vec3& size, float mass = 10) {
        Object& o = s.createObject(name);
        o.transform().setPosition(at);
        // A mass of 0 adds no body: the box is then static, or ready for glider() to give it a
        // body of its own.
        if (mass > 0) o.addComponent<RigidBody>().setMass(mass);
        o.addComponent<BoxCollider>(size);
        return o;
    }
};

TEST_F(PhysicsWorldTest, FallingBoxLandsAndRestsWhereItFell) {
    Object* b = nullptr;
    loadScene("s", [&](Scene& s) {
        physicstest::ground(s, physicstest::flatMesh(-20, -20, 20, 20, 2));
        b = &box(s, "Caja", {0.3f, 5, -0.2f}, Vec3(1));
    });
    // Falling 4.5 m takes a little under a second, so of these 3 s about two are left for
    // settling.
    steps(150);
    const Vec3 p = b->transform().position();
    // Half the height of the unit box. X and Z must match the drop point, so the landing may not
    // nudge it sideways.
    EXPECT_NEAR(p.y, 0.5f, 0.02f);
    EXPECT_NEAR(p.x, 0.3f, 5e-3f);
    EXPECT_NEAR(p.z, -0.2f, 5e-3f);
    EXPECT_LT(glm::length(b->getComponent<RigidBody>()->velocity()), 0.01f);
    steps(250);  // and it stays there, asleep
    EXPECT_LT(glm::length(b->transform().position() - p), 1e-4f);
    EXPECT_TRUE(b->getComponent<RigidBody>()->isSleeping());
}

TEST_F(PhysicsWorldTest, EveryShapeRestsOnTheTrackAtItsOwnHeight) {
    auto cube = std::make_shared<CollisionMesh>();
    // The bits of i pick the corner: bit 0 chooses x, bit 1 y and bit 2 z. For i = 5 that gives
    // (2.5, 0, 0.5). The cube lies 1.5 to 2.5 to the side of the object's origin, with its base
    // level with it.
    for (int i = 0; i < 8; ++i) cube->vertices.push_back({i & 1 ? 2.5f : 1.5f, i & 2 ? 1.0f : 0.0f, i & 4 ? 0.5f : -0.5f});
    cube->indices = {0, 1, 2};  // a hull needs only the points
    struct Case {
        const char* what;
        std::function<void(Object&)> add;
        Vec3 scale;
        float restY;  // of the object's origin
        float rayX = 0.2f;
    };
    // The rest height is the distance from the origin down to the lowest point of the shape. The
    // scaled box is 1 · 3 high and rests at 1.5. The offset sphere has its centre 1 above the
    // origin, so the origin ends at 0.3 - 1 = -0.7, below the ground. The standing capsule's 2.0
    // includes its round ends, hence 1.0.
    const Case cases[] = {
        {"box", [](Object& o) { o.addComponent<BoxCollider>(Vec3(1, 0.4f, 2)); }, Vec3(1), 0.2f},
        {"scaled box", [](Object& o) { o.addComponent<BoxCollider>(Vec3(1)); }, Vec3(2, 3, 2), 1.5f},
        {"sphere", [](Object& o) { o.addComponent<SphereCollider>(0.3f); }, Vec3(1), 0.3f},
        {"offset sphere", [](Object& o) { o.addComponent<SphereCollider>(0.3f, Vec3(0, 1, 0)); }, Vec3(1), -0.7f},
        {"lying capsule",
         [](Object& o) { o.addComponent<CapsuleCollider>(0.25f, 2.0f, CapsuleCollider::X); }, Vec3(1), 0.25f},
        {"standing capsule", [](Object& o) { o.addComponent<CapsuleCollider>(0.25f, 2.0f); }, Vec3(1), 1.0f},
        {"convex mesh", [cube](Object& o) { o.addComponent<MeshCollider>(cube, true); }, Vec3(1), 0.0f, 2.2f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Object* o = nullptr;
        loadScene("s", [&](Scene& s) {
            physicstest::ground(s, physicstest::flatMesh(-10, -10, 10, 10, 2));
            o = &s.createObject("Pieza");
            o->transform().setPosition({0.2f, 3, 0.1f});
            o->transform().setLocalScale(c.scale);
            RigidBody& b = o->addComponent<RigidBody>();
            b.setConstraints(RigidBodyConstraints::FreezeRotation);  // the standing capsule stays up
            c.add(*o);
        });
        steps(150);
        EXPECT_NEAR(o->transform().position().y, c.restY, 0.03f);
        // The ray goes through the shape and not the origin: the hull sits at x from 1.7 to 2.7
        // once the object is at 0.2, so its case aims at 2.2.
        auto hit = Physics::raycast({c.rayX, 10, 0.1f}, {0, -1, 0}, 20);
        ASSERT_TRUE(hit);
        EXPECT_EQ(hit->object(), o);
    }
}

TEST_F(PhysicsWorldTest, KinematicBodyFollowsItsTransformAndPushesWithoutBeingPushed) {
    Object *pusher = nullptr, *crate = nullptr;
    ContactLog* log = nullptr;
    loadScene("s", [&](Scene& s) {
        physicstest::ground(s, physicstest::flatMesh(-20, -20, 20, 20, 2));
        // The blade is 1.6 high and centred at y = 1, so its lower edge hangs 0.2 above the ground
        // and it meets the crate alone.
        pusher = &box(s, "Pala", {0, 1.0f, -3}, {4, 1.6f, 0.5f});
        pusher->getComponent<RigidBody>()->setKinematic(true);
        crate = &box(s, "Caja", {0, 0.5f, 0}, Vec3(1), 5);
        log = &crate->addComponent<ContactLog>();
    });
    steps(10);
    for (int i = 0; i < 100; ++i) {
        // Moved through the transform, one push per step. A hundred pushes of 0.05 carry it from z
        // = -3 to exactly 2, unless something holds it back.
        pusher->transform().translate({0, 0, 0.05f});  // 2.5 m/s
        steps(1);
    }
    EXPECT_NEAR(pusher->transform().position().z, 2.0f, 1e-4f);
    EXPECT_NEAR(pusher->transform().position().y, 1.0f, 1e-4f);  // no gravity, no push back
    EXPECT_GT(crate->transform().position().z, 2.0f);              // shoved ahead of it
    bool hitByPusher = false;
    // The crate also logs its contact with the ground, so the list is searched instead of checking
    // the first entry.
    for (const Collision& c : log->enters) hitByPusher |= c.object() == pusher;
    EXPECT_TRUE(hitByPusher);
}

TEST_F(PhysicsWorldTest, BodyPassingATriggerEntersAndLeavesOnce) {
    struct Case {
        float speed;
        bool twoColliders;  // one object made of two boxes still enters once
    };
    // At 95 m/s the car covers 1.9 m per step while the gate is 4 m deep, so few steps see it
    // inside.
    for (const Case& c : {Case{5, false}, Case{30, false}, Case{95, false}, Case{95, true}, Case{20, true}}) {
        SCOPED_TRACE(testing::Message() << "speed " << c.speed << (c.twoColliders ? " two colliders" : ""));
        ContactLog *gateLog = nullptr, *carLog = nullptr;
        RigidBody* body = nullptr;
        loadScene("s", [&](Scene& s) {
            Object& gate = s.createObject("Meta");
            gate.transform().setPosition({0, 5, 40});
            gate.addComponent<BoxCollider>(Vec3(10, 10, 4)).setTrigger(true);
            gateLog = &gate.addComponent<ContactLog>();
            Object& car = s.createObject("Coche");
            car.transform().setPosition({0, 5, 0});
            body = &glider(car, {0, 0, c.speed});
            if (c.twoColliders) {
                // The boxes cover z from 0.5 to 1.5 and from -1.5 to -0.5 and reach the gate at
                // different times. Enter and exit are counted per object: the first box in raises
                // the enter and the last one out the exit.
                s.createObject("Delante", &car).addComponent<BoxCollider>(Vec3(1, 0.5f, 1), Vec3(0, 0, 1));
                s.createObject("Detras", &car).addComponent<BoxCollider>(Vec3(1, 0.5f, 1), Vec3(0, 0, -1));
            } else {
                car.addComponent<SphereCollider>(0.5f);
            }
            carLog = &car.addComponent<ContactLog>();
        });
        // Time to travel 60 m plus half a second, in steps: about 625 at 5 m/s and 56 at 95 m/s.
        // The gate ends at z = 42, so even the slowest car has left it.
        steps(int((60.0f / c.speed + 0.5f) / 0.02f));
        // Comparing whole lists checks the name and the count together, so a repeated enter fails
        // as well.
        EXPECT_EQ(gateLog->triggerEnters, std::vector<std::string>{"Coche"});
        EXPECT_EQ(gateLog->triggerExits, std::vector<std::string>{"Coche"});
        EXPECT_EQ(carLog->triggerEnters, std::vector<std::string>{"Meta"});
        EXPECT_EQ(carLog->triggerExits, std::vector<std::string>{"Meta"});
        EXPECT_TRUE(carLog->enters.empty());
        EXPECT_NEAR(body->velocity().z, c.speed, 1e-3f);  // the gate never blocks
    }
}

// A gate of one car's own: the cars of other tags drive through it unheard,
// whatever their shape, and its own car is reported as usual.
TEST_F(PhysicsWorldTest, TaggedTriggerHearsOnlyItsOwnCar) {
    enum Shape { Box, Hull, Sphere };
    struct Case {
        Shape own, stranger;
    };
    // The pairs put each shape on both sides where it matters, since a filter that worked for one
    // kind of shape might let another be heard.
    for (const Case& c : {Case{Box, Hull}, Case{Hull, Box}, Case{Hull, Hull}, Case{Box, Sphere}}) {
        SCOPED_TRACE(testing::Message() << "own " << c.own << " stranger " << c.stranger);
        ContactLog *gateLog = nullptr, *ownLog = nullptr, *strangerLog = nullptr;
        RigidBody *own = nullptr, *stranger = nullptr;
        loadScene("s", [&](Scene& s) {
            Object& gate = s.createObject("Puerta");
            gate.transform().setPosition({0, 5, 20});
            auto& box = gate.addComponent<BoxCollider>(Vec3(20, 10, 4));
            box.setTrigger(true);
            // The trigger now reports just objects tagged Rojo. The stranger carries the tag Azul
            // and takes the same path 8 m to the side, still within the gate's width of 20.
            box.setTriggerTag("Rojo");
            gateLog = &gate.addComponent<ContactLog>();
            auto make = [&](const char* name, const char* tag, float x, Shape shape) -> RigidBody& {
                Object& car = s.createObject(name);
                car.setTag(tag);
                car.transform().setPosition({x, 5, 0});
                RigidBody& b = glider(car, {0, 0, 20});
                if (shape == Box) car.addComponent<BoxCollider>(Vec3(1.8f, 0.5f, 4));
                if (shape == Sphere) car.addComponent<SphereCollider>(0.5f);
                if (shape == Hull) {
                    // The grid gives six points at y = -0.25. Raising a copy of them by 0.5 closes
                    // the hull to 1.8 by 0.5 by 4, the same size as the Box shape.
                    auto mesh = std::make_shared<CollisionMesh>(*physicstest::flatMesh(-0.9f, -2, 0.9f, 2, 1.8f, -0.25f));
                    // A separate copy, because appending to the vector while looping over it would
                    // invalidate the loop's iterators.
                    const std::vector<Vec3> bottom = mesh->vertices;
                    for (const Vec3& v : bottom) mesh->vertices.push_back(v + Vec3(0, 0.5f, 0));
                    car.addComponent<MeshCollider>(std::move(mesh), true);
                }
                return b;
            };
            own = &make("Rojo", "Rojo", -4, c.own);
            ownLog = &own->object().addComponent<ContactLog>();
            stranger = &make("Azul", "Azul", 4, c.stranger);
            strangerLog = &stranger->object().addComponent<ContactLog>();
        });
        // Two seconds at 20 m/s reach z = 40, well past the gate's far side at 22.
        steps(100);
        EXPECT_EQ(gateLog->triggerEnters, std::vector<std::string>{"Rojo"});
        EXPECT_EQ(gateLog->triggerExits, std::vector<std::string>{"Rojo"});
        EXPECT_EQ(ownLog->triggerEnters, std::vector<std::string>{"Puerta"});
        // The filter works both ways: the stranger is not told about the gate either.
        EXPECT_TRUE(strangerLog->triggerEnters.empty());
        EXPECT_TRUE(strangerLog->triggerExits.empty());
        EXPECT_NEAR(stranger->velocity().z, 20, 1e-3f);  // passes through like the gate's own car
        EXPECT_NEAR(own->velocity().z, 20, 1e-3f);
    }
}

TEST_F(PhysicsWorldTest, SwitchedOffTriggerIsSilentAndSwitchedOnAroundABodyReportsItEntering) {
    ContactLog* log = nullptr;
    BoxCollider* gate = nullptr;
    loadScene("s", [&](Scene& s) {
        Object& g = s.createObject("Box");
        gate = &g.addComponent<BoxCollider>(Vec3(4));
        gate->setTrigger(true);
        log = &g.addComponent<ContactLog>();
        Object& car = s.createObject("Coche");
        // Held in place inside the gate, so whatever is reported comes from the switch and not
        // from movement.
        car.addComponent<RigidBody>().setConstraints(RigidBodyConstraints::All);
        car.addComponent<BoxCollider>(Vec3(1));
    });
    steps(3);
    EXPECT_EQ(log->triggerEnters.size(), 1u);
    gate->setEnabled(false);
    steps(5);
    // Switching the trigger off ends the overlap without an exit, and none turns up late after it
    // is back on. Code that pairs enters with exits cannot rely on one here.
    EXPECT_TRUE(log->triggerExits.empty());
    gate->setEnabled(true);
    steps(3);
    // The overlap counts as new once the trigger returns, although the body has not moved since
    // the first enter.
    EXPECT_EQ(log->triggerEnters.size(), 2u);
    EXPECT_TRUE(log->triggerExits.empty());
}

TEST_F(PhysicsWorldTest, WallHitReportsTheSpeedBeforeTheSolverToBothSides) {
    ContactLog *carLog = nullptr, *wallLog = nullptr;
    RigidBody* body = nullptr;
    Object* car = nullptr;
    loadScene("s", [&](Scene& s) {
        Object& wall = box(s, "Pared", {0, 0, 10}, {20, 5, 1}, 0);
        wall.setTag("Muro");
        wallLog = &wall.addComponent<ContactLog>();
        // Mass 0 keeps box() from adding a body, since glider() adds it on the next line.
        car = &box(s, "Coche", {0, 0, 0}, Vec3(1), 0);
        body = &glider(*car, {3, 0, 30});
        carLog = &car->addComponent<ContactLog>();
    });
    steps(30);
    ASSERT_EQ(carLog->enters.size(), 1u);
    const Collision& hit = carLog->enters[0];
    ASSERT_TRUE(hit.object());
    EXPECT_EQ(hit.object()->tag(), "Muro");
    // The wall has no rigid body, so there is just an object to report and no other body.
    EXPECT_FALSE(hit.otherBody);
    // The relative velocity is the receiver's own minus the other's: 30 - 0 for the car, and 0 -
    // 30 for the wall below.
    EXPECT_NEAR(hit.relativeVelocity.z, 30.0f, 0.05f);
    EXPECT_NEAR(hit.relativeVelocity.x, 3.0f, 0.05f);  // a grazing hit counts its full speed
    ASSERT_FALSE(hit.contacts.empty());
    // The normal points from the other object towards the receiver: back along -z for the car,
    // along +z for the wall. The contact lies on the wall's near face, 10 - 0.5 = 9.5.
    EXPECT_NEAR(hit.contacts[0].normal.z, -1.0f, 1e-3f);
    EXPECT_NEAR(hit.contacts[0].point.z, 9.5f, 0.1f);

    ASSERT_EQ(wallLog->enters.size(), 1u);
    EXPECT_EQ(wallLog->enters[0].object(), car);
    EXPECT_EQ(wallLog->enters[0].otherBody.get(), body);
    EXPECT_NEAR(wallLog->enters[0].relativeVelocity.z, -30.0f, 0.05f);
    EXPECT_NEAR(wallLog->enters[0].contacts[0].normal.z, 1.0f, 1e-3f);
    // After the step the solver has stopped the body: a speed taken then would read ~0.
    EXPECT_LT(std::fabs(body->velocity().z), 1.0f);
}

TEST_F(PhysicsWorldTest, TwoBodiesMeetingHeadOnSeeTheirClosingSpeed) {
    ContactLog *aLog = nullptr, *bLog = nullptr;
    loadScene("s", [&](Scene& s) {
        Object& a = box(s, "A", {0, 0, 0}, Vec3(1), 0);
        glider(a, {0, 0, 20});
        aLog = &a.addComponent<ContactLog>();
        Object& b = box(s, "B", {0, 0, 20}, Vec3(1), 0);
        glider(b, {0, 0, -20});
        bLog = &b.addComponent<ContactLog>();
    });
    // The facing sides start 19 m apart and close at 40 m/s, so they meet after about 24 of these
    // steps.
    steps(40);
    ASSERT_EQ(aLog->enters.size(), 1u);
    ASSERT_EQ(bLog->enters.size(), 1u);
    // For A this is 20 - (-20) = 40, and for B the same with the sign turned.
    EXPECT_NEAR(aLog->enters[0].relativeVelocity.z, 40.0f, 0.1f);
    EXPECT_NEAR(bLog->enters[0].relativeVelocity.z, -40.0f, 0.1f);
    EXPECT_EQ(bLog->enters[0].object()->name(), "A");
}

TEST_F(PhysicsWorldTest, RestingContactStaysAndEndsOnceWhenCodeLiftsTheBody) {
    ContactLog* log = nullptr;
    Object* b = nullptr;
    loadScene("s", [&](Scene& s) {
        physicstest::ground(s, physicstest::flatMesh(-10, -10, 10, 10, 2));
        // Starts 0.1 above its rest height, so the contact begins within the first steps and the
        // enter is seen by the log.
        b = &box(s, "Caja", {0, 0.6f, 0}, Vec3(1));
        log = &b->addComponent<ContactLog>();
    });
    steps(50);
    EXPECT_EQ(log->enters.size(), 1u);
    EXPECT_GT(log->stays.size(), 30u);
    EXPECT_TRUE(log->exits.empty());
    // Taken before the lift, because moving the transform must leave the velocity alone. One step
    // of gravity, 9.81 · 0.02, is the whole difference expected below.
    const Vec3 v = b->getComponent<RigidBody>()->velocity();
    b->transform().setPosition({0, 5, 0});
    steps(1);
    EXPECT_EQ(log->exits.size(), 1u);
    EXPECT_GT(b->transform().position().y, 4.9f);  // the body went where code put it
    EXPECT_NEAR(b->getComponent<RigidBody>()->velocity().y, v.y - 9.81f * 0.02f, 0.05f);
}

// A ray the quick bounds check lets go never hits the body; one that hits it
// (grazing its corner included) is always let through.
TEST_F(PhysicsWorldTest, RayMayHitNeverMissesAHitOnTheBody) {
    RigidBody* body = nullptr;
    loadScene("s", [&](Scene& s) {
        Object& car = s.createObject("Coche");
        car.transform().setPositionAndRotation({0, 1, 20}, eulerDegrees(0, 30, 0));
        body = &car.addComponent<RigidBody>();
        body->setConstraints(RigidBodyConstraints::All);
        car.addComponent<BoxCollider>(Vec3(1.8f, 0.5f, 4));
    });
    steps(1);
    int hits = 0, spared = 0;
    for (float x = -6; x <= 6; x += 0.05f) {
        // The short ray ends well before the car at z = 20, so it checks that length counts and
        // not just direction. The long one can reach it.
        for (float len : {10.0f, 30.0f}) {
            const Vec3 from(x, 1, 0), dir(0.1f, 0, 1);
            const auto hit = world().raycast(from, dir, len);
            const bool onBody = hit && hit->body.get() == body;
            const bool may = world().rayMayHit(from, dir, len, *body);
            // The check runs one way. Letting a ray through that then misses is allowed; turning
            // away one that hits is not.
            if (onBody) EXPECT_TRUE(may) << "x " << x << " length " << len;
            hits += onBody;
            spared += !may;
        }
    }
    // Both counts keep the loop meaningful: without hits the check above would never run, and a
    // rayMayHit that said yes to everything would spare no ray.
    EXPECT_GT(hits, 20);
    EXPECT_GT(spared, 200);  // most rays pass well clear and are spared
}

TEST_F(PhysicsWorldTest, RaycastHonoursMaskIgnoredBodyAndNeverSeesTriggers) {
    RigidBody* player = nullptr;
    loadScene("s", [&](Scene& s) {
        physicstest::ground(s, physicstest::flatMesh(-20, -20, 20, 20, 2));
        Object& gate = s.createObject("Puerta");
        gate.transform().setPosition({0, 2, 0});
        // A slab at y from 1.5 to 2.5 above the whole scene. Every downward ray in the table that
        // is long enough passes through it.
        gate.addComponent<BoxCollider>(Vec3(40, 1, 40)).setTrigger(true);
        Object& p = s.createObject("Player");
        p.setLayer(8);
        p.transform().setPosition({5, 0.5f, 0});
        player = &p.addComponent<RigidBody>();
        player->setConstraints(RigidBodyConstraints::All);
        Object& chassis = s.createObject("Chasis", &p);
        chassis.setLayer(8);
        // The collider sits on a child while the body is on the parent, so a hit has two objects
        // to tell apart: hit.object() gives the body's, collider->object() the child.
        chassis.addComponent<BoxCollider>(Vec3(1));
        Object& ia = box(s, "PlayerIA", {-5, 0.5f, 0}, Vec3(1), 0);
        ia.setLayer(9);
    });
    steps(1);
    struct Case {
        const char* what;
        Vec3 origin;
        float length;
        int mask;
        bool ignorePlayer;
        const char* hitName;  // null: no hit
        float distance;
    };
    // Rays start at y = 10 and the box tops are at y = 1, so a box is met at 9 and the ground at
    // 10. The mask holds the layers a ray may meet: -513 is ~(1 << 9), all bits but that of layer
    // 9.
    const Case cases[] = {
        {"ground through the trigger", {0, 10, 0}, 20, kDefaultRaycastLayers, false, "Suelo", 10},
        {"too short", {0, 10, 0}, 5, kDefaultRaycastLayers, false, nullptr, 0},
        {"child collider reports the body's object", {5, 10, 0}, 20, kDefaultRaycastLayers, false, "Player", 9},
        {"player's layer masked out", {5, 10, 0}, 20, ~(1 << 8), false, "Suelo", 10},
        {"player's body ignored", {5, 10, 0}, 20, kDefaultRaycastLayers, true, "Suelo", 10},
        {"opponent layer 9 masked by -513", {-5, 10, 0}, 20, -513, false, "Suelo", 10},
        {"opponent seen by default", {-5, 10, 0}, 20, kDefaultRaycastLayers, false, "PlayerIA", 9},
        {"empty mask", {0, 10, 0}, 20, 0, false, nullptr, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The direction is deliberately not of unit length. Length and distance still count in
        // metres, so a ray of 20 does not become one of 40.
        auto hit = Physics::raycast(c.origin, {0, -2, 0}, c.length, c.mask, c.ignorePlayer ? player : nullptr);
        if (!c.hitName) {
            EXPECT_FALSE(hit);
            continue;
        }
        ASSERT_TRUE(hit);
        ASSERT_TRUE(hit->object());
        EXPECT_EQ(hit->object()->name(), c.hitName);
        EXPECT_NEAR(hit->distance, c.distance, 1e-3f);
        EXPECT_NEAR(hit->point.y, c.origin.y - c.distance, 1e-3f);
        EXPECT_NEAR(hit->normal.y, 1.0f, 1e-4f);
    }
    auto all = Physics::raycastAll({5, 10, 0}, {0, -1, 0}, 20);
    // Hits come nearest first. The trigger slab is left out here too, which is why there are two.
    ASSERT_EQ(all.size(), 2u);
    EXPECT_EQ(all[0].object()->name(), "Player");
    EXPECT_EQ(all[0].collider->object().name(), "Chasis");
    EXPECT_EQ(all[0].body.get(), player);
    EXPECT_EQ(all[1].object()->name(), "Suelo");
    EXPECT_FALSE(Physics::raycast({0, 10, 0}, {0, 0, 0}, 20));  // no direction, no ray
}

TEST_F(PhysicsWorldTest, IgnoredLayersPassThroughAtOnceAndCollideAgainWhenRestored) {
    Object *top = nullptr, *bottom = nullptr;
    ContactLog* log = nullptr;
    loadScene("s", [&](Scene& s) {
        physicstest::ground(s, physicstest::flatMesh(-10, -10, 10, 10, 2));
        bottom = &box(s, "Abajo", {0, 0.5f, 0}, Vec3(2, 1, 2), 50);
        bottom->setLayer(9);
        top = &box(s, "Arriba", {0, 1.6f, 0}, Vec3(1), 10);
        top->setLayer(8);
        log = &top->addComponent<ContactLog>();
    });
    steps(60);
    // Top rests on bottom: 1 for the lower box plus half of its own height.
    EXPECT_NEAR(top->transform().position().y, 1.5f, 0.03f);
    ASSERT_EQ(log->enters.size(), 1u);
    EXPECT_EQ(log->enters[0].object(), bottom);

    Physics::ignoreLayerCollision(8, 9);
    // Asked with the layers swapped, since the setting belongs to the pair and not to an order.
    EXPECT_TRUE(Physics::getIgnoreLayerCollision(9, 8));
    // Emptied so that the checks below see just the stays raised after the layers were told to
    // ignore each other.
    log->stays.clear();
    steps(1);
    ASSERT_EQ(log->exits.size(), 1u);  // the old contact ends at once
    EXPECT_TRUE(log->stays.empty());
    steps(60);
    EXPECT_NEAR(top->transform().position().y, 0.5f, 0.03f);  // fell through onto the ground
    for (const Collision& c : log->stays) EXPECT_NE(c.object(), bottom);

    Physics::ignoreLayerCollision(8, 9, false);
    EXPECT_FALSE(Physics::getIgnoreLayerCollision(8, 9));
    steps(2);
    bool touching = false;
    for (const Collision& c : log->enters) touching |= c.object() == bottom;
    EXPECT_TRUE(touching);  // overlapping pairs are tested again
}

TEST_F(PhysicsWorldTest, DestroyedObjectLeavesTheWorldBeforeTheFrameEnds) {
    Object* b = nullptr;
    ContactLog* groundLog = nullptr;
    ContactLog* boxLog = nullptr;
    loadScene("s", [&](Scene& s) {
        groundLog = &physicstest::ground(s, physicstest::flatMesh(-10, -10, 10, 10, 2)).addComponent<ContactLog>();
        b = &box(s, "Caja", {0, 0.5f, 0}, Vec3(1));
        boxLog = &b->addComponent<ContactLog>();
    });
    steps(10);
    // The ground has a collider but no rigid body, so it is not counted.
    ASSERT_EQ(world().bodyCount(), 1);
    ASSERT_TRUE(Physics::raycast({0, 5, 0}, {0, -1, 0}, 10)->object() == b);
    const std::size_t stays = boxLog->stays.size();
    destroy(b);
    // Stepping the world directly keeps the frame open, so the removal cannot come from the
    // clean-up at its end. boxLog belongs to the destroyed object and is read just here, before
    // any further frame runs.
    world().fixedStep(0.02f);  // a later fixed step of the same frame
    EXPECT_EQ(world().bodyCount(), 0);
    EXPECT_EQ(Physics::raycast({0, 5, 0}, {0, -1, 0}, 10)->object()->name(), "Suelo");
    // The survivor gets no exit for a partner that was destroyed, so code that tracks contacts by
    // exits has to handle that case itself.
    EXPECT_TRUE(groundLog->exits.empty());
    EXPECT_EQ(boxLog->stays.size(), stays);
    steps(2);
    EXPECT_EQ(world().bodyCount(), 0);
}

TEST_F(PhysicsWorldTest, RemovingTheRigidBodyLeavesItsCollidersStatic) {
    Object* b = nullptr;
    loadScene("s", [&](Scene& s) { b = &box(s, "Caja", {0, 3, 0}, Vec3(1)); });
    steps(5);
    // The box is already falling at this point, with no ground below. Holding this height
    // afterwards shows that it has become static.
    const float y = b->transform().position().y;
    destroy(b->getComponent<RigidBody>());
    steps(20);
    EXPECT_EQ(world().bodyCount(), 0);
    EXPECT_EQ(world().standaloneColliderCount(), 1);
    EXPECT_FLOAT_EQ(b->transform().position().y, y);
    ASSERT_TRUE(Physics::raycast({0, 10, 0}, {0, -1, 0}, 20));
    EXPECT_EQ(Physics::raycast({0, 10, 0}, {0, -1, 0}, 20)->object(), b);
}

TEST_F(PhysicsWorldTest, DragMultipliesVelocityEverySubstepWhateverTheMass) {
    struct Case {
        float drag, mass, v0, expected;
    };
    // One second is 200 substeps of 0.005 s, each multiplying the speed by 1 - c · 0.005. For a
    // drag of 1.2 that is 0.994 to the power of 200, about 0.30, so 20 m/s falls to about 6. The
    // max stops large drags at zero: 500 would give 1 - 2.5 and turn the speed around.
    auto after1s = [](float c, float v0) { return v0 * std::pow(std::max(0.0f, 1 - c * 0.005f), 200.0f); };
    const Case cases[] = {
        {0, 10, 20, 20},
        {0.01f, 10, 20, after1s(0.01f, 20)},
        {1.2f, 10, 20, after1s(1.2f, 20)},  // the opponents' braking drag: about 70% shed per second
        {1.2f, 700, 20, after1s(1.2f, 20)},
        {80.0f / 100.0f, 700, 80, after1s(0.8f, 80)},
        {500, 10, 20, 0},  // more than 1/h stops the body in a substep
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "drag " << c.drag << " mass " << c.mass);
        RigidBody* body = nullptr;
        loadScene("s", [&](Scene& s) {
            Object& o = s.createObject("Bola");
            body = &glider(o, {0, 0, c.v0});
            // Comes after glider(), which sets a mass of 100 of its own.
            body->setMass(c.mass);
            body->setDrag(c.drag);
            o.addComponent<SphereCollider>(0.5f);
        });
        steps(50);
        EXPECT_NEAR(body->velocity().z, c.expected, 1e-3f * c.v0);
        EXPECT_FLOAT_EQ(body->drag(), c.drag);
    }
}

TEST_F(PhysicsWorldTest, FreezingAllAxesStopsDeadAndReleasingLetsItMove) {
    RigidBody* body = nullptr;
    Object* o = nullptr;
    loadScene("s", [&](Scene& s) {
        o = &box(s, "Caja", {0, 10, 0}, Vec3(1));
        body = o->getComponent<RigidBody>();
        body->setVelocity({5, 0, 0});
        body->setAngularVelocity({1, 2, 3});
    });
    steps(10);
    body->setConstraints(RigidBodyConstraints::All);
    EXPECT_TRUE(hasAll(body->constraints(), RigidBodyConstraints::All));
    // Read with no step in between: setting the constraints clears both velocities at once.
    EXPECT_EQ(body->velocity(), Vec3(0));
    EXPECT_EQ(body->angularVelocity(), Vec3(0));
    const Vec3 p = o->transform().position();
    const Quat q = o->transform().rotation();
    // An impulse on a fully frozen body must leave no trace. The comparisons below are exact, so
    // even a tiny drift would fail.
    body->addForce({0, 0, 1000}, ForceMode::Impulse);
    steps(25);
    EXPECT_EQ(o->transform().position(), p);
    EXPECT_EQ(o->transform().rotation(), q);

    body->setConstraints(RigidBodyConstraints::None);
    steps(25);
    // Free fall over 0.5 s is about 1.2 m, so more than 1 m shows that gravity acts again.
    EXPECT_LT(o->transform().position().y, p.y - 1.0f);
}

TEST_F(PhysicsWorldTest, FrozenPitchAndRollKeepsYawFree) {
    RigidBody* body = nullptr;
    loadScene("s", [&](Scene& s) {
        Object& o = box(s, "Caja", {0, 10, 0}, {1, 0.5f, 2});
        o.transform().setRotation(angleAxisDegrees(30, {0, 1, 0}));
        body = o.getComponent<RigidBody>();
        body->setConstraints(RigidBodyConstraints::FreezeRotationX | RigidBodyConstraints::FreezeRotationZ |
                             RigidBodyConstraints::FreezePositionY);
    });
    steps(1);
    // The same impulse on all three axes, so what remains afterwards is the effect of the
    // constraints alone.
    body->addTorque({50, 50, 50}, ForceMode::Impulse);
    steps(20);
    const Vec3 w = body->angularVelocity();
    // Exactly zero, not merely small: a remainder in pitch or roll would add up and tip the body
    // over time.
    EXPECT_EQ(w.x, 0.0f);
    EXPECT_EQ(w.z, 0.0f);
    EXPECT_GT(w.y, 0.1f);
    const Vec3 up = body->object().transform().up();
    EXPECT_NEAR(up.y, 1.0f, 1e-5f);
}

TEST_F(PhysicsWorldTest, CentreOfMassIsTheVolumeCentroidUntilSetAndSettingItMovesNothing) {
    RigidBody* body = nullptr;
    Object* o = nullptr;
    loadScene("s", [&](Scene& s) {
        o = &s.createObject("Coche");
        o->transform().setPosition({1, 2, 3});
        body = &o->addComponent<RigidBody>();
        body->setConstraints(RigidBodyConstraints::All);
        o->addComponent<BoxCollider>(Vec3(2, 1, 1));                    // volume 2 at x 0
        s.createObject("Alerón", o).addComponent<BoxCollider>(Vec3(1), Vec3(3, 0, 0));  // volume 1 at x 3
    });
    steps(1);
    // Weighted by volume: (2 · 0 + 1 · 3) / 3 = 1, in the body's own frame. The child's box counts
    // as part of the same body.
    EXPECT_NEAR(body->centerOfMass().x, 1.0f, 1e-5f);
    EXPECT_NEAR(body->centerOfMass().y, 0.0f, 1e-5f);
    Vec3 com = body->centerOfMass();
    com.y = -0.55f;
    body->setCenterOfMass(com);
    steps(5);
    EXPECT_EQ(body->centerOfMass(), com);
    EXPECT_NEAR(glm::length(o->transform().position() - Vec3(1, 2, 3)), 0.0f, 1e-5f);
    // The object's position plus the local centre: (1 + 1, 2 - 0.55, 3). The object itself has not
    // moved, although its centre of mass has.
    EXPECT_NEAR(glm::length(body->worldCenterOfMass() - Vec3(2, 1.45f, 3)), 0.0f, 1e-5f);
    body->resetCenterOfMass();
    EXPECT_NEAR(body->centerOfMass().y, 0.0f, 1e-5f);
}

TEST_F(PhysicsWorldTest, SameSceneTwiceEndsAtBitIdenticalPositions) {
    auto run = [this]() {
        std::vector<Object*> boxes;
        loadScene("s", [&](Scene& s) {
            physicstest::ground(s, physicstest::flatMesh(-20, -20, 20, 20, 1));
            for (int i = 0; i < 6; ++i) {
                // Each box is shifted 0.1 m and turned 7 degrees from the one below, with a gap of
                // 0.02. The pile makes many contacts, where a difference in solving order would
                // soon show in the result.
                Object& b = box(s, "Caja", {0.1f * float(i), 0.5f + 1.02f * float(i), 0}, Vec3(1));
                b.transform().setRotation(angleAxisDegrees(7.0f * float(i), {0, 1, 0}));
                boxes.push_back(&b);
            }
            Object& ball = s.createObject("Bola");
            ball.transform().setPosition({-10, 2, 0.3f});
            ball.addComponent<RigidBody>().setMass(40);
            ball.getComponent<RigidBody>()->setVelocity({25, 2, 0});
            ball.addComponent<SphereCollider>(0.6f);
            // Added last, so the boxes keep the indices 0 to 5 that the check at the end relies
            // on.
            boxes.push_back(&ball);
        });
        steps(200);
        std::vector<float> out;
        for (Object* b : boxes) {
            Vec3 p = b->transform().position();
            Quat q = b->transform().rotation();
            // Seven floats per object, position first and then rotation.
            out.insert(out.end(), {p.x, p.y, p.z, q.w, q.x, q.y, q.z});
        }
        return out;
    };
    const std::vector<float> first = run();
    const std::vector<float> second = run();
    ASSERT_EQ(first.size(), second.size());
    // Compares bytes, not values: 0 and -0 would count as equal floats but differ here.
    EXPECT_EQ(std::memcmp(first.data(), second.data(), first.size() * sizeof(float)), 0);
    // The stack did get knocked about.
    float moved = 0;
    // Index i · 7 is the final x of box i, measured against its starting x of 0.1 · i. Without a
    // real collision, two identical runs would prove little.
    for (int i = 0; i < 6; ++i) moved = std::max(moved, std::fabs(first[std::size_t(i) * 7] - 0.1f * float(i)));
    EXPECT_GT(moved, 1.0f);
}

}  // namespace
