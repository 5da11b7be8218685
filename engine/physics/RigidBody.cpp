/*
 * Settings and last-set velocities live in the component's own fields, while motion lives in a
 * Bullet body reached through the state record shared with the physics world. Enabling registers
 * the component with the scene's world; disabling or destroying it takes it out. Calls that need
 * the Bullet body go through one lookup that first applies pending changes, so a force added right
 * after a mass change acts on the updated body. With no Bullet body, velocity reads fall back to
 * the stored fields, and forces and torques are dropped.
 */
#include "engine/physics/RigidBody.h"

#include <algorithm>

#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "engine/physics/PhysicsInternal.h"
#include "engine/physics/PhysicsWorld.h"

namespace eng {

btRigidBody* RigidBody::liveBody() const {
    if (!world_ || !state_) return nullptr;
    if (state_->dirty) world_->sync();
    // state_ is tested again because the sync may have changed it.
    return (state_ && state_->inWorld) ? state_->rb.get() : nullptr;
}

RigidBody::~RigidBody() {
    if (world_) world_->removeBody(*this);
}

void RigidBody::setMass(float kg) {
    // Bullet treats zero mass as a static body, so setMass(0) stores 0.0001 instead.
    mass_ = std::max(kg, 1e-4f);
    if (world_) world_->bodyChanged(*this);
}

void RigidBody::setDrag(float perSecond) { drag_ = std::max(perSecond, 0.0f); }
void RigidBody::setAngularDrag(float perSecond) { angularDrag_ = std::max(perSecond, 0.0f); }

Vec3 RigidBody::velocity() const {
    if (btRigidBody* rb = liveBody()) return toVec(rb->getLinearVelocity());
    return velocity_;
}

void RigidBody::setVelocity(const Vec3& v) {
    velocity_ = v;
    if (btRigidBody* rb = liveBody()) {
        // The linear factor scales each axis: with a factor of (1, 0, 1), a velocity of (3, 2, 0)
        // reaches Bullet as (3, 0, 0), while velocity_ keeps the full value.
        rb->setLinearVelocity(toBt(v) * rb->getLinearFactor());
        // Bullet does not move a sleeping body, so the new velocity would have no effect without
        // waking it.
        if (!kinematic_) rb->activate(true);
    }
}

Vec3 RigidBody::angularVelocity() const {
    if (btRigidBody* rb = liveBody()) return toVec(rb->getAngularVelocity());
    return angularVelocity_;
}

void RigidBody::setAngularVelocity(const Vec3& w) {
    angularVelocity_ = w;
    if (btRigidBody* rb = liveBody()) {
        rb->setAngularVelocity(toBt(w) * rb->getAngularFactor());
        if (!kinematic_) rb->activate(true);
    }
}

Vec3 RigidBody::pointVelocity(const Vec3& worldPoint) const {
    if (btRigidBody* rb = liveBody())
        return toVec(rb->getVelocityInLocalPoint(toBt(worldPoint) - rb->getCenterOfMassPosition()));
    // Same rule as Bullet's, v + w x r with r taken from the centre of mass: a spin of (0, 2, 0)
    // at r = (1, 0, 0) adds (0, 0, -2).
    return velocity_ + glm::cross(angularVelocity_, worldPoint - worldCenterOfMass());
}

Vec3 RigidBody::centerOfMass() const {
    if (comSet_) return com_;
    // Called only for its sync, so that the computed centre read below is up to date.
    liveBody();
    return state_ ? state_->com : com_;
}

void RigidBody::setCenterOfMass(const Vec3& local) {
    com_ = local;
    comSet_ = true;
    if (world_) world_->bodyChanged(*this);
}

void RigidBody::resetCenterOfMass() {
    comSet_ = false;
    if (world_) world_->bodyChanged(*this);
}

Vec3 RigidBody::worldCenterOfMass() const {
    const Transform& t = object().transform();
    // Scale is not applied, so the local offset counts in world units along the object's rotated
    // axes.
    return t.position() + t.rotation() * centerOfMass();
}

void RigidBody::setConstraints(RigidBodyConstraints c) {
    constraints_ = c;
    // Applied to the existing body without a rebuild; a non-null result also guarantees that
    // state_ can be dereferenced.
    if (liveBody()) world_->applyConstraints(*state_);
}

void RigidBody::setKinematic(bool on) {
    if (kinematic_ == on) return;
    kinematic_ = on;
    if (world_) world_->bodyChanged(*this);
}

namespace {
// Torque that gives the angular acceleration alpha. Bullet keeps the inverse inertia, so it is
// inverted back; a nearly singular one, as when rotation is locked, gives zero torque rather than
// huge values.
btVector3 inertiaWorldTimes(const btRigidBody& rb, const btVector3& alpha) {
    btMatrix3x3 inv = rb.getInvInertiaTensorWorld();
    if (btFabs(inv.determinant()) < 1e-12f) return btVector3(0, 0, 0);
    return inv.inverse() * alpha;
}
}  // namespace

void RigidBody::addForce(const Vec3& f, ForceMode mode) {
    btRigidBody* rb = liveBody();
    if (!rb || kinematic_) return;
    rb->activate(true);
    const btVector3 v = toBt(f);
    switch (mode) {
        case ForceMode::Force: rb->applyCentralForce(v); break;
        // Bullet divides by mass, so multiplying first cancels it: a VelocityChange of 2 on 1200
        // kg is an impulse of 2400, which adds 2 m/s.
        case ForceMode::Acceleration: rb->applyCentralForce(v * mass_); break;
        case ForceMode::Impulse: rb->applyCentralImpulse(v); break;
        case ForceMode::VelocityChange: rb->applyCentralImpulse(v * mass_); break;
    }
}

void RigidBody::addForceAtPosition(const Vec3& f, const Vec3& worldPoint, ForceMode mode) {
    btRigidBody* rb = liveBody();
    if (!rb || kinematic_) return;
    rb->activate(true);
    // Bullet expects the offset from the centre of mass in world axes; a zero offset produces no
    // spin.
    const btVector3 rel = toBt(worldPoint) - rb->getCenterOfMassPosition();
    const btVector3 v = toBt(f);
    switch (mode) {
        case ForceMode::Force: rb->applyForce(v, rel); break;
        case ForceMode::Acceleration: rb->applyForce(v * mass_, rel); break;
        case ForceMode::Impulse: rb->applyImpulse(v, rel); break;
        case ForceMode::VelocityChange: rb->applyImpulse(v * mass_, rel); break;
    }
}

void RigidBody::addTorque(const Vec3& t, ForceMode mode) {
    btRigidBody* rb = liveBody();
    if (!rb || kinematic_) return;
    rb->activate(true);
    const btVector3 v = toBt(t);
    switch (mode) {
        case ForceMode::Force: rb->applyTorque(v); break;
        // Inertia plays the part that mass plays for linear forces.
        case ForceMode::Acceleration: rb->applyTorque(inertiaWorldTimes(*rb, v)); break;
        case ForceMode::Impulse: rb->applyTorqueImpulse(v); break;
        case ForceMode::VelocityChange: rb->applyTorqueImpulse(inertiaWorldTimes(*rb, v)); break;
    }
}

bool RigidBody::isSleeping() const {
    btRigidBody* rb = liveBody();
    return rb && !kinematic_ && !rb->isActive();
}

void RigidBody::sleep() {
    if (btRigidBody* rb = liveBody(); rb && !kinematic_) {
        // Both velocities are cleared before the state changes, so the body does not resume its
        // old motion when woken.
        rb->setLinearVelocity(btVector3(0, 0, 0));
        rb->setAngularVelocity(btVector3(0, 0, 0));
        rb->setActivationState(ISLAND_SLEEPING);
    }
}

void RigidBody::wakeUp() {
    if (btRigidBody* rb = liveBody()) rb->activate(true);
}

void RigidBody::onEnable() { object().scene().service<PhysicsWorld>().addBody(*this); }

void RigidBody::onDisable() {
    if (world_) world_->removeBody(*this);
}

void RigidBody::onDestroy() {
    if (world_) world_->removeBody(*this);
}

}  // namespace eng
