#pragma once
// What a contact between two bodies reports to the components of each side.
#include <vector>

#include "engine/core/Handle.h"
#include "engine/core/Math.h"

namespace eng {

class Object;
class Collider;
class RigidBody;

struct ContactPoint {
    Vec3 point{0, 0, 0};   // world position, halfway between the two surfaces
    Vec3 normal{0, 1, 0};  // unit, from the other object towards this one
    float separation = 0;  // negative while the shapes overlap
    Handle<Collider> thisCollider;
    Handle<Collider> otherCollider;
};

// One event per pair of bodies (a static collider's object counts as one body).
// Kept by value: the handles go empty when what they name is destroyed.
struct Collision {
    // The object that owns the other rigid body, or for a static collider the
    // collider's own object.
    Handle<Object> other;
    Handle<RigidBody> otherBody;      // empty for a static collider
    Handle<Collider> otherCollider;   // the other side's collider at the first contact point
    // This body's linear velocity minus the other's (a static collider counts as
    // at rest), sampled at the start of the step in which the contact began, so
    // before the solver acted on it. On stay and exit: at the start of that step.
    Vec3 relativeVelocity{0, 0, 0};
    std::vector<ContactPoint> contacts;  // empty on exit

    Object* object() const { return other.get(); }
};

}  // namespace eng
