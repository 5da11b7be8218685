/*
 * Checks a wheel's settings as they are set and answers queries from what the physics step last
 * wrote: spin, compression and ground hit. Enabling registers the wheel with the scene's
 * PhysicsWorld; disabling or destroying it removes it while world_ is set. No forces are computed
 * here.
 */
#include "engine/physics/WheelCollider.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsInternal.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/RigidBody.h"

namespace eng {

Object* WheelHit::object() const {
    Collider* c = collider.get();
    return c ? &c->object() : nullptr;
}

WheelCollider::WheelCollider() = default;

WheelCollider::~WheelCollider() {
    if (world_) world_->removeWheel(*this);
}

void WheelCollider::setRadius(float r) { radius_ = std::max(r, 1e-3f); }
void WheelCollider::setMass(float kg) { mass_ = std::max(kg, 1e-3f); }
void WheelCollider::setDampingRate(float b) { dampingRate_ = std::max(b, 0.0f); }
void WheelCollider::setSuspensionDistance(float s) { suspensionDistance_ = std::max(s, 0.0f); }

void WheelCollider::setSuspensionSpring(const SuspensionSpring& s) {
    spring_.spring = std::max(s.spring, 0.0f);
    spring_.damper = std::max(s.damper, 0.0f);
    spring_.targetPosition = std::clamp(s.targetPosition, 0.0f, 1.0f);
}

void WheelCollider::setMotorTorque(float t) {
    motorTorque_ = std::isfinite(t) ? t : 0.0f;
}

void WheelCollider::setBrakeTorque(float t) {
    brakeTorque_ = std::isfinite(t) ? std::max(t, 0.0f) : 0.0f;
}

float WheelCollider::rpm() const { return omega_ * 60.0f / (2.0f * 3.14159265358979f); }

float WheelCollider::sprungMass() const {
    // An equal split whatever the wheel positions: 1200 kg on four wheels gives 300 kg each.
    if (state_ && state_->body && !state_->body->wheels.empty())
        return state_->body->body->mass() / float(state_->body->wheels.size());
    return 0;
}

bool WheelCollider::getGroundHit(WheelHit& out) const {
    if (!hit_) return false;
    out = *hit_;
    return true;
}

Vec3 WheelCollider::worldMountPoint() const { return transform().transformPoint(center_); }

void WheelCollider::getWorldPose(Vec3& position, Quat& rotation) const {
    const Transform& t = transform();
    const Quat base = t.rotation();
    const Vec3 up = base * Vec3(0, 1, 0);
    // With 0.2 m of travel and 0.05 m of compression the centre sits 0.15 m below the mount point.
    position = worldMountPoint() - up * (suspensionDistance_ - compression_);
    // Applied right to left: roll about the axle, then steer, then the object's rotation, so
    // steering turns the axle.
    rotation = base * angleAxisDegrees(steerAngle_, Vec3(0, 1, 0)) * glm::angleAxis(spin_, Vec3(1, 0, 0));
}

RigidBody* WheelCollider::attachedRigidBody() const {
    if (state_ && state_->body) return state_->body->body;
    // Without a linked body, search upward from the wheel's own object; the nearest body wins.
    for (Object* o = &object(); o; o = o->parent())
        if (auto* b = o->getComponent<RigidBody>()) return b;
    return nullptr;
}

void WheelCollider::onEnable() { object().scene().service<PhysicsWorld>().addWheel(*this); }

void WheelCollider::onDisable() {
    if (world_) world_->removeWheel(*this);
    // Queries on a disabled wheel then report no ground and full travel; omega_ and spin_ keep
    // their values.
    grounded_ = false;
    hit_.reset();
    compression_ = 0;
}

void WheelCollider::onDestroy() {
    if (world_) world_->removeWheel(*this);
}

}  // namespace eng
