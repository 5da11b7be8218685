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

struct ColliderState {
    Collider* collider = nullptr;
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
    std::unique_ptr<GroundGrid> grid;  // concave static meshes: the wheels' ground query
    enum Placement { Unplaced, InCompound, Standalone, Excluded };
    Placement placement = Unplaced;
    int childIndex = -1;           // index in the body's compound
    bool followsBody = false;      // a trigger under a rigid body: moved after each step

    bool isTrigger() const;
    Object& owner() const;         // the collider's object
};

struct WheelState {
    WheelCollider* wheel = nullptr;
    std::uint64_t id = 0;
    BodyState* body = nullptr;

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
};

struct BodyState {
    RigidBody* body = nullptr;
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
    float ccdRadius = 0;

    Object& owner() const;
    bool dynamic() const;  // simulated (not kinematic) and in the world
};

}  // namespace eng
