#pragma once
// A rigid body simulated by the scene's physics world. Its shape is the set of
// colliders on its object and on its children (children that carry a rigid body
// of their own are bodies of their own). After each physics step the object's
// transform follows the body; a transform set by code moves the body (velocity
// kept) at the start of the next step.
//
// Units: metres, seconds, kilograms; angles in radians unless a name says degrees.
#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

class btRigidBody;

namespace eng {

class PhysicsWorld;
struct BodyState;

// How addForce and its siblings turn their vector into a change of motion.
enum class ForceMode {
    Force,           // N, spread over the next physics step, mass counts
    Acceleration,    // m/s², spread over the next physics step, mass ignored
    Impulse,         // N·s, at once, mass counts
    VelocityChange,  // m/s, at once, mass ignored
};

// Axes that a body may not move along or turn about. The axes are world axes:
// FreezeRotationX | FreezeRotationZ keeps pitch and roll whatever the heading.
enum class RigidBodyConstraints : std::uint8_t {
    None = 0,
    FreezePositionX = 1 << 0,
    FreezePositionY = 1 << 1,
    FreezePositionZ = 1 << 2,
    FreezeRotationX = 1 << 3,
    FreezeRotationY = 1 << 4,
    FreezeRotationZ = 1 << 5,
    FreezePosition = 0x07,
    FreezeRotation = 0x38,
    All = 0x3f,
};
constexpr RigidBodyConstraints operator|(RigidBodyConstraints a, RigidBodyConstraints b) {
    return RigidBodyConstraints(std::uint8_t(a) | std::uint8_t(b));
}
constexpr RigidBodyConstraints operator&(RigidBodyConstraints a, RigidBodyConstraints b) {
    return RigidBodyConstraints(std::uint8_t(a) & std::uint8_t(b));
}
constexpr bool hasAll(RigidBodyConstraints set, RigidBodyConstraints flags) { return (set & flags) == flags; }

class RigidBody : public Component {
public:
    RigidBody() = default;
    ~RigidBody() override;

    // Mass in kg (kept above 1e-4). The inertia follows from the colliders.
    float mass() const { return mass_; }
    void setMass(float kg);

    // Linear drag c, a per-second damping independent of mass: each physics
    // substep of h seconds multiplies the whole linear velocity by
    // max(0, 1 - c·h). Negative values are taken as 0. Default 0.
    float drag() const { return drag_; }
    void setDrag(float perSecond);
    // Angular drag, the same rule on the angular velocity. Default 0.05.
    float angularDrag() const { return angularDrag_; }
    void setAngularDrag(float perSecond);

    // World-space velocities (m/s and rad/s). Setting one wakes the body.
    Vec3 velocity() const;
    void setVelocity(const Vec3& v);
    Vec3 angularVelocity() const;
    void setAngularVelocity(const Vec3& w);
    // Velocity of the body's material at a world point.
    Vec3 pointVelocity(const Vec3& worldPoint) const;

    // Centre of mass in the object's own frame (unscaled local units). Until set
    // it is the volume-weighted centroid of the colliders, recomputed when they
    // change; once set it stays until resetCenterOfMass.
    Vec3 centerOfMass() const;
    void setCenterOfMass(const Vec3& local);
    void resetCenterOfMass();
    Vec3 worldCenterOfMass() const;

    // Freezing an axis also zeroes the velocity along or about it at once.
    RigidBodyConstraints constraints() const { return constraints_; }
    void setConstraints(RigidBodyConstraints c);

    // A kinematic body is moved only by its transform; it pushes dynamic bodies
    // and is not pushed. Its contacts and triggers are still reported.
    bool isKinematic() const { return kinematic_; }
    void setKinematic(bool on);

    // Forces at the centre of mass, forces at a world point, torques (world axes).
    void addForce(const Vec3& f, ForceMode mode = ForceMode::Force);
    void addForceAtPosition(const Vec3& f, const Vec3& worldPoint, ForceMode mode = ForceMode::Force);
    void addTorque(const Vec3& t, ForceMode mode = ForceMode::Force);

    // A body at rest for a while sleeps: it is not simulated until something
    // touches it, code sets its velocity, adds a force or moves it.
    bool isSleeping() const;
    void sleep();
    void wakeUp();

    // ---- the physics world's side ----
    void onEnable() override;
    void onDisable() override;
    void onDestroy() override;
    BodyState* state() const { return state_; }

private:
    friend class PhysicsWorld;
    // The Bullet body when it is in the world, after pending changes are applied.
    btRigidBody* liveBody() const;
    PhysicsWorld* world_ = nullptr;
    BodyState* state_ = nullptr;

    float mass_ = 1.0f;
    float drag_ = 0.0f;
    float angularDrag_ = 0.05f;
    Vec3 velocity_{0, 0, 0};          // kept while the body is not in the world
    Vec3 angularVelocity_{0, 0, 0};
    bool comSet_ = false;
    Vec3 com_{0, 0, 0};
    RigidBodyConstraints constraints_ = RigidBodyConstraints::None;
    bool kinematic_ = false;
};

}  // namespace eng
