// Changes made by code once the world has settled reach Bullet before the next
// query or step, whichever comes first, without waiting for the frame's end.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/PhysicsTestScenes.h"
#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/RigidBody.h"
#include "support/EngineFixture.h"

using namespace eng;

namespace {

// Both tests here build a scene whose geometry gives a known ray answer, change it from code, and
// compare the names met by vertical rays before and after.
class PhysicsSyncTest : public testsupport::EngineTest {
protected:
    // Advances n frames of 0.02 s, the same length the tests pass to fixedStep when they step the
    // world by hand.
    void steps(int n) { frames(n, 0.02f); }
    PhysicsWorld& world() { return scene().service<PhysicsWorld>(); }
    // What a ray straight down at x meets, by object name ("" for nothing).
    static std::string below(float x) {
        // The ray starts at y = 10 and is 20 long, so it ends at y = -10 and crosses both the unit
        // box and the ground at y = 0. Triggers and layers that rays skip do not stop it, which is
        // why some cases expect the ground beneath a box that is still there.
        auto hit = Physics::raycast({x, 10, 0}, {0, -1, 0}, 20);
        return hit ? hit->object()->name() : "";
    }
};

TEST_F(PhysicsSyncTest, ChangesAfterTheWorldSettledAreSeenByTheNextRay) {
    struct Case {
        const char* what;
        bool dynamic;  // the box is a body (its collider is part of a compound)
        std::function<void(Object&)> change;
        std::string at0, at2;  // below x = 0 and x = 2 after the change
    };
    // The unit box spans x from -0.5 to 0.5, so the ray at x = 2 first meets the ground. Grown to
    // 6 it spans -3 to 3 and both rays meet it. Destroying just the rigid body keeps the box at x
    // = 0, because its collider lives on as a static one.
    const std::vector<Case> cases = {
        {"static box grown", false, [](Object& o) { o.getComponent<BoxCollider>()->setSize(Vec3(6, 1, 1)); },
         "Caja", "Caja"},
        {"body's box grown", true, [](Object& o) { o.getComponent<BoxCollider>()->setSize(Vec3(6, 1, 1)); },
         "Caja", "Caja"},
        {"static box made a trigger", false, [](Object& o) { o.getComponent<BoxCollider>()->setTrigger(true); },
         "Suelo", "Suelo"},
        {"static box switched off", false, [](Object& o) { o.getComponent<BoxCollider>()->setEnabled(false); },
         "Suelo", "Suelo"},
        {"static box destroyed", false, [](Object& o) { destroy(o.getComponent<BoxCollider>()); }, "Suelo",
         "Suelo"},
        {"body destroyed with its object", true, [](Object& o) { destroy(&o); }, "Suelo", "Suelo"},
        {"body's rigid body destroyed", true, [](Object& o) { destroy(o.getComponent<RigidBody>()); }, "Caja",
         "Suelo"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Object* box = nullptr;
        loadScene(c.what, [&](Scene& s) {
            physicstest::ground(s, physicstest::flatMesh(-10, -10, 10, 10, 2));
            box = &s.createObject("Caja");
            box->transform().setPosition({0, 0.5f, 0});
            if (c.dynamic) box->addComponent<RigidBody>().setMass(10);
            box->addComponent<BoxCollider>(Vec3(1));
        });
        // Lets the dynamic boxes settle, so that the change arrives in a world at rest instead of
        // along with the setup.
        steps(20);
        ASSERT_EQ(below(0), "Caja");
        ASSERT_EQ(below(2), "Suelo");
        // No frame runs between the change and these rays, so the query itself has to bring the
        // change into the world.
        c.change(*box);
        EXPECT_EQ(below(0), c.at0);
        EXPECT_EQ(below(2), c.at2);
        world().fixedStep(0.02f);  // and so does a step later in the same frame
        EXPECT_EQ(below(0), c.at0);
        // Whole frames now pass, including the end of the one in which objects were destroyed. The
        // answer has to stay the same.
        steps(2);
        EXPECT_EQ(below(0), c.at0);
    }
}

// A static collider follows every way code can move it, however deep in the
// hierarchy the move is made, and a collider elsewhere in the scene stays put.
TEST_F(PhysicsSyncTest, StaticColliderFollowsItsHierarchyWhereverCodeMovesIt) {
    // Caja hangs under Medio, which hangs under Grupo. Lejos is a separate root at x = 4, used as
    // a new parent.
    struct Objects {
        Object *root, *middle, *box, *far;
    };
    struct Case {
        const char* what;
        std::function<void(Objects&)> change;
        std::function<void(Objects&)> later;  // after one more step, if any
        std::string at0, at4;                 // below x = 0 and x = 4 at the end
    };
    // Stretching the parent by 10 makes the unit box span x from -5 to 5, so both rays meet it.
    // With setParent(far, false) the local position (0, 0.5, 0) is kept and lands at x = 4. With
    // true the world position is kept, so the box follows only later moves: Lejos going from 4 to
    // 8 carries it from 0 to 4.
    const std::vector<Case> cases = {
        {"box moved", [](Objects& o) { o.box->transform().setPosition({4, 0.5f, 0}); }, nullptr, "Suelo", "Caja"},
        {"its parent moved", [](Objects& o) { o.middle->transform().setPosition({4, 0, 0}); }, nullptr, "Suelo",
         "Caja"},
        {"its root moved", [](Objects& o) { o.root->transform().setPosition({4, 0, 0}); }, nullptr, "Suelo", "Caja"},
        {"its parent stretched", [](Objects& o) { o.middle->transform().setLocalScale({10, 1, 1}); }, nullptr, "Caja",
         "Caja"},
        {"put under another root in that root's frame", [](Objects& o) { o.box->setParent(o.far, false); }, nullptr,
         "Suelo", "Caja"},
        {"put under another root that then moves",
         [](Objects& o) { o.box->setParent(o.far, true); },
         [](Objects& o) { o.far->transform().setPosition({8, 0, 0}); }, "Suelo", "Caja"},
        {"left its root, which then moves",
         [](Objects& o) { o.box->setParent(nullptr, true); },
         [](Objects& o) { o.root->transform().setPosition({4, 0, 0}); }, "Caja", "Suelo"},
        {"switched off and on, then its root moved",
         [](Objects& o) {
             // Off and on again within one frame, with no step between. The collider must still
             // follow its root afterwards.
             o.box->getComponent<BoxCollider>()->setEnabled(false);
             o.box->getComponent<BoxCollider>()->setEnabled(true);
         },
         [](Objects& o) { o.root->transform().setPosition({4, 0, 0}); }, "Suelo", "Caja"},
        {"put on a layer that rays skip", [](Objects& o) { o.box->setLayer(kIgnoreRaycastLayer); }, nullptr, "Suelo",
         "Suelo"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Objects o{};
        loadScene(c.what, [&](Scene& s) {
            physicstest::ground(s, physicstest::flatMesh(-20, -10, 20, 10, 2));
            o.root = &s.createObject("Grupo");
            o.middle = &s.createObject("Medio", o.root);
            o.box = &s.createObject("Caja", o.middle);
            o.box->transform().setPosition({0, 0.5f, 0});
            o.box->addComponent<BoxCollider>(Vec3(1));
            o.far = &s.createObject("Lejos");
            o.far->transform().setPosition({4, 0, 0});
            // A control outside the hierarchy: no case touches it, so it must still be found at x
            // = -8 at the end.
            Object& other = s.createObject("Otra");
            other.transform().setPosition({-8, 0.5f, 0});
            other.addComponent<BoxCollider>(Vec3(1));
        });
        steps(5);
        ASSERT_EQ(below(0), "Caja");
        ASSERT_EQ(below(4), "Suelo");
        c.change(o);
        // The first change is taken in by a step of its own, so a later move tests the hierarchy
        // as it stands after that change.
        steps(1);
        if (c.later) {
            c.later(o);
            steps(1);
        }
        EXPECT_EQ(below(0), c.at0);
        EXPECT_EQ(below(4), c.at4);
        EXPECT_EQ(below(-8), "Otra");
    }
}

}  // namespace
