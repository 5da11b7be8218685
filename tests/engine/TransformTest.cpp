// World values are kept between reads while nothing in the parent chain moves:
// every read must still give exactly what working it out again from the local
// values gives, after any change anywhere up the chain.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "support/EngineFixture.h"

using namespace eng;

namespace {

// The world values from the local ones, walked up the chain on every call.
Vec3 pointUp(const Transform& t, const Vec3& local) {
    // The order is scale, rotate, then add the position, which takes a local point into the
    // parent's space. The recursion hands that result to the parent, so the root's step comes last
    // and its result is the world point.
    const Vec3 p = t.localPosition() + t.localRotation() * (t.localScale() * local);
    return t.parent() ? pointUp(*t.parent(), p) : p;
}
// An object's own rotation and scale don't move its origin, so the walk starts at the parent, with
// the local position as the point to carry up.
Vec3 worldPosition(const Transform& t) { return t.parent() ? pointUp(*t.parent(), t.localPosition()) : t.localPosition(); }
// Quaternion products don't commute: the ancestors' rotation has to stand on the left of the local
// one.
Quat worldRotation(const Transform& t) {
    return t.parent() ? worldRotation(*t.parent()) * t.localRotation() : t.localRotation();
}
// A plain product per axis that takes no account of rotations in between, so under a turned parent
// with uneven scale it can't describe the full shape.
Vec3 worldScale(const Transform& t) { return t.parent() ? worldScale(*t.parent()) * t.localScale() : t.localScale(); }
Vec3 pointDown(const Transform& t, const Vec3& world) {
    // Going down runs the other way from pointUp: the recursion reaches the root first, and each
    // level then undoes position, rotation and scale, in that order.
    const Vec3 inParent = t.parent() ? pointDown(*t.parent(), world) : world;
    const Vec3 v = glm::inverse(t.localRotation()) * (inParent - t.localPosition());
    // An axis scaled to 0 gives 0 instead of an infinity or NaN, which EXPECT_EQ could not match
    // against itself.
    auto safeDiv = [](float a, float b) { return b != 0 ? a / b : 0.0f; };
    return Vec3(safeDiv(v.x, t.localScale().x), safeDiv(v.y, t.localScale().y), safeDiv(v.z, t.localScale().z));
}

class TransformTest : public testsupport::EngineTest {};

TEST_F(TransformTest, KeptWorldValuesFollowEveryChangeUpTheChain) {
    Object *root = nullptr, *mid = nullptr, *leaf = nullptr, *other = nullptr;
    loadScene("s", [&](Scene& s) {
        root = &s.createObject("root");
        mid = &s.createObject("mid", root);
        leaf = &s.createObject("leaf", mid);
        other = &s.createObject("other");
    });
    root->transform().setLocalPosition(Vec3(10, 2, -3));
    root->transform().setLocalEulerAngles(Vec3(0, 30, 0));
    mid->transform().setLocalPosition(Vec3(1, 0, 4));
    mid->transform().setLocalEulerAngles(Vec3(10, 0, 5));
    // Uneven on purpose for the order of steps: the leaf's (0.3, 0.7, -1.1) becomes (0.6, 0.7,
    // -0.55) before mid's rotation applies.
    mid->transform().setLocalScale(Vec3(2, 1, 0.5f));
    leaf->transform().setLocalPosition(Vec3(0.3f, 0.7f, -1.1f));
    other->transform().setLocalPosition(Vec3(-5, 0, 7));
    other->transform().setLocalEulerAngles(Vec3(0, -80, 0));

    // The changes add up, each working on the hierarchy the earlier ones left, so their order
    // matters: mid can go under leaf only because leaf has already moved to other.
    const std::vector<std::pair<std::string, std::function<void()>>> changes = {
        {"nothing", [] {}},
        {"root moves", [&] { root->transform().setLocalPosition(Vec3(11, 2, -3)); }},
        {"root turns", [&] { root->transform().rotate(Vec3(0, 15, 0)); }},
        {"mid scales", [&] { mid->transform().setLocalScale(Vec3(1, 3, 1)); }},
        {"mid back to unit scale", [&] { mid->transform().setLocalScale(Vec3(1, 1, 1)); }},
        {"leaf set in world space", [&] { leaf->transform().setPosition(Vec3(4, 5, 6)); }},
        {"leaf to another parent", [&] { leaf->setParent(other); }},
        {"new parent turns", [&] { other->transform().setLocalEulerAngles(Vec3(5, 20, 0)); }},
        {"old chain moves", [&] { root->transform().setLocalPosition(Vec3(0, 0, 0)); }},
        {"mid under leaf, local kept", [&] { mid->setParent(leaf, false); }},
        {"leaf's parent moves", [&] { other->transform().translate(Vec3(0, 1, 0)); }},
    };
    for (const auto& [what, change] : changes) {
        SCOPED_TRACE(what);
        // Read once so that the values are kept, then change, then read again.
        for (Object* o : {leaf, mid}) (void)o->transform().position(), (void)o->transform().rotation();
        change();
        for (Object* o : {leaf, mid}) {
            const Transform& t = o->transform();
            // The comparison is exact, with no tolerance, so Transform has to do the same float
            // operations in the same order as the helpers above; regrouping a product could change
            // the last bits.
            EXPECT_EQ(t.position(), worldPosition(t)) << o->name();
            EXPECT_EQ(t.rotation(), worldRotation(t)) << o->name();
            EXPECT_EQ(t.lossyScale(), worldScale(t)) << o->name();
            // A second read catches a first one that returned the right value but kept a wrong
            // one.
            EXPECT_EQ(t.position(), worldPosition(t)) << o->name() << " (read twice)";
        }
    }
}

TEST_F(TransformTest, PointsIntoLocalSpaceFollowRotationAndScaleChanges) {
    Object *root = nullptr, *child = nullptr;
    loadScene("s", [&](Scene& s) {
        root = &s.createObject("root");
        child = &s.createObject("child", root);
    });
    const Vec3 world(3, -2, 9);
    const std::vector<std::pair<std::string, std::function<void()>>> changes = {
        {"as made", [] {}},
        {"root turns", [&] { root->transform().setLocalEulerAngles(Vec3(0, 70, 0)); }},
        {"child turns and moves", [&] {
             child->transform().setLocalEulerAngles(Vec3(20, 0, -10));
             child->transform().setLocalPosition(Vec3(1, 1, 1));
         }},
        {"child scaled, one axis flat", [&] { child->transform().setLocalScale(Vec3(2, 0, 0.25f)); }},
        {"root turns again", [&] { root->transform().rotate(Vec3(0, 0, 33)); }},
        {"child back to unit scale", [&] { child->transform().setLocalScale(Vec3(1, 1, 1)); }},
    };
    for (const auto& [what, change] : changes) {
        SCOPED_TRACE(what);
        (void)child->transform().inverseTransformPoint(world);
        // The read just before gives the transform a chance to keep something, so a change that
        // fails to drop it shows up as a stale result below.
        change();
        EXPECT_EQ(child->transform().inverseTransformPoint(world), pointDown(child->transform(), world));
        EXPECT_EQ(root->transform().inverseTransformPoint(world), pointDown(root->transform(), world));
    }
    // Untouched, the identity gives the point back with the signs of its zeros.
    Object* fresh = &scene().createObject("fresh");
    const Vec3 zeros(-0.0f, 0.0f, -0.0f);
    const Vec3 back = fresh->transform().inverseTransformPoint(zeros);
    // EXPECT_EQ on the floats would take -0.0f and 0.0f as equal, hence the sign bits.
    EXPECT_EQ(std::signbit(back.x), std::signbit(pointDown(fresh->transform(), zeros).x));
    EXPECT_EQ(std::signbit(back.y), std::signbit(pointDown(fresh->transform(), zeros).y));
}

}  // namespace
