#pragma once
// The physics world's records behind the components, and the conversions
// between our maths types and Bullet's. Only engine/physics includes this.
#include <btBulletDynamicsCommon.h>

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/physics/GroundGrid.h"
#include "engine/physics/WheelFrictionCurve.h"

namespace eng {

class Collider;
class Object;
class RigidBody;
class WheelCollider;
struct BodyState;

inline btVector3 toBt(const Vec3& v) { return btVector3(v.x, v.y, v.z); }
inline Vec3 toVec(const btVector3& v) { return Vec3(v.x(), v.y(), v.z()); }
inline btQuaternion toBt(const Quat& q) { return btQuaternion(q.x, q.y, q.z, q.w); }
inline Quat toQuat(const btQuaternion& q) { return Quat(q.w(), q.x(), q.y(), q.z()); }

// What a Bullet collision object's user index says it stands for.
enum ObjectKind : int { kKindBody = 1, kKindStatic = 2, kKindTrigger = 3 };

// Whether a component and its object still live (kept raw: both outlive the record).
struct Liveness {
    const LifeToken* component = nullptr;
    const LifeToken* object = nullptr;
    bool alive() const { return component->alive && object->alive; }
};

struct ColliderState {
    Collider* collider = nullptr;
    Liveness live;
    std::uint64_t id = 0;          // registration order: the world's deterministic order
    BodyState* body = nullptr;     // the rigid body it is part of (null: stands alone)
    bool dirty = true;             // shape or material to rebuild
    // A collider standing alone (static, or a trigger) has its own Bullet object.
    std::unique_ptr<btCollisionShape> shape;
    std::unique_ptr<btCollisionObject> object;
    bool inWorld = false;
    int layer = 0;
    std::uint64_t stamp = 0;       // transform stamp last applied
    Vec3 scale{1, 1, 1};           // lossy scale the shape was built for
    // Concave static meshes: their triangles in the world, for the wheels'
    // ground query (the world's GroundIndex), and a grid of their own, made
    // the first time a ray needs it alone.
    std::vector<Vec3> groundTriangles;
    mutable std::unique_ptr<GroundGrid> grid;
    int groundSource = -1;  // its mesh number in the world's GroundIndex (-1: not in it)
    bool hasGround() const { return !groundTriangles.empty(); }
    const GroundGrid& groundGrid() const;
    enum Placement { Unplaced, InCompound, Standalone, Excluded };
    Placement placement = Unplaced;
    int childIndex = -1;           // index in the body's compound
    bool followsBody = false;      // a trigger under a rigid body: moved after each step
    int branch = -1;               // its group in the world's branches (standing alone in the world)

    bool isTrigger() const;
    Object& owner() const;         // the collider's object
};

// Contacts between two bodies with wheels (cars) part them level with the
// ground, and bodies slide over the inner edges of triangle meshes; bodies take
// part by CF_CUSTOM_MATERIAL_CALLBACK (PhysicsContacts.cpp).
void installContactRules();

// A collision object a car's wheel rays may meet, with its own frame and bounds
// so that a ray that misses them is passed over cheaply.
struct RayCandidate {
    const btCollisionObject* object = nullptr;
    int group = 0;  // its collision group, for the ray's layer mask
    btTransform toLocal;
    btVector3 lo, hi;
};

inline int groupOf(int layer) { return int(1u << (unsigned(layer) & 31u)); }

// Whether the segment a→b (in a shape's own frame) meets the box [lo, hi].
bool segmentMeetsBox(const btVector3& a, const btVector3& b, const btVector3& lo, const btVector3& hi);
// Whether the box [lo, hi] lies inside [outerLo, outerHi].
bool boxInside(const btVector3& lo, const btVector3& hi, const btVector3& outerLo, const btVector3& outerHi);
// A collision object as a ray candidate.
RayCandidate rayCandidate(const btCollisionObject* obj);

// What a wheel's tyre keeps fixed over the substeps of a step.
struct TyreStep {
    float radius = 0, inertia = 0, bearing = 0, motor = 0, brake = 0;
    float cut = 0;                  // the spin a substep's brake takes off
    float hsRadius = 0, hsBearing = 0;
    float loadStiffness = 0;        // load × rolling stiffness
    float limX = 0, limY = 0;       // the friction ellipse's axes
    WheelFrictionCurve forward, sideways;
    btVector3 fromCom{0, 0, 0};     // the contact point from the body's centre of mass
    btVector3 atFromCom{0, 0, 0};   // where the tyre's force acts, from the centre of mass
};

struct WheelState {
    WheelCollider* wheel = nullptr;
    Liveness live;
    std::uint64_t id = 0;
    BodyState* body = nullptr;

    // The wheel's pose in the body object's frame, refreshed when code moves the wheel.
    std::uint64_t poseStamp = 0;
    Vec3 relPos{0, 0, 0};
    Quat relRot{1, 0, 0, 0};
    Vec3 relScale{1, 1, 1};
    Vec3 relMount{0, 0, 0};             // C in the body object's frame...
    std::optional<Vec3> mountFor;       // ...for this centre (none: to work out)

    // Per step, fixed over the tyre substeps.
    Vec3 groundForward{0, 0, 1};  // f_g
    Vec3 groundSide{1, 0, 0};     // s_g
    bool tyreContact = false;     // grounded with a rolling direction off the normal
    float kappa = 0, alpha = 0;   // slips of the last substep

    // Per step: the suspension ray and its result.
    bool grounded = false;
    Vec3 mount{0, 0, 0};       // C
    Vec3 up{0, 1, 0};          // u
    Vec3 forward{0, 0, 1};     // rolling direction f (steer applied)
    Vec3 point{0, 0, 0};
    Vec3 normal{0, 1, 0};
    float distance = 0;
    float load = 0;            // N
    Vec3 tyreImpulse{0, 0, 0}; // of the current substep, applied once every wheel has read the velocities
    Vec3 tyreAt{0, 0, 0};
    ColliderState* ground = nullptr;
    btRigidBody* groundBody = nullptr;  // a dynamic ground to push back
    TyreStep tyre;
};

struct BodyState {
    RigidBody* body = nullptr;
    Liveness live;
    std::uint64_t id = 0;
    bool dirty = true;
    std::unique_ptr<btCompoundShape> compound;
    std::unique_ptr<btRigidBody> rb;
    bool inWorld = false;
    int layer = 0;
    Vec3 com{0, 0, 0};              // in the object's frame (unscaled)
    std::uint64_t stamp = 0;        // object's transform stamp last applied or written
    std::vector<ColliderState*> colliders;  // compound children, child index order
    std::vector<WheelState*> wheels;
    Vec3 stepStartVelocity{0, 0, 0};  // linear velocity before the solver, for impacts
    // Static things near the wheels, kept while the rays stay inside `near`.
    std::vector<RayCandidate> staticNear;
    std::vector<const ColliderState*> gridsNear;
    btVector3 nearLo{0, 0, 0}, nearHi{0, 0, 0};
    std::uint64_t nearEpoch = 0;
    float ccdRadius = 0;

    Object& owner() const;
    bool dynamic() const;  // simulated (not kinematic) and in the world
};

}  // namespace eng
