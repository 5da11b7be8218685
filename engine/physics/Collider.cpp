/*
 * Ties a collider to its scene's PhysicsWorld: enabling adds it, while disabling, destroying or
 * destructing removes it. While world_ is null, setters just store their values.
 */
#include "engine/physics/Collider.h"

#include <utility>

#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "engine/physics/PhysicsInternal.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/RigidBody.h"

namespace eng {

Collider::~Collider() {
    if (world_) world_->removeCollider(*this);
}

void Collider::setTrigger(bool on) {
    if (trigger_ == on) return;
    trigger_ = on;
    shapeChanged();
}

// Goes to the world by its own call, so a new tag does not pass through shapeChanged.
void Collider::setTriggerTag(std::string tag) {
    if (triggerTag_ == tag) return;
    triggerTag_ = std::move(tag);
    if (world_) world_->triggerTagChanged(*this);
}

void Collider::setMaterial(const PhysicsMaterial& m) {
    material_ = m;
    shapeChanged();
}

RigidBody* Collider::attachedRigidBody() const {
    // A body already recorded in the state wins; otherwise the nearest RigidBody counts, starting
    // at the collider's own object.
    if (state_ && state_->body) return state_->body->body;
    for (Object* o = &object(); o; o = o->parent())
        if (auto* b = o->getComponent<RigidBody>()) return b;
    return nullptr;
}

void Collider::shapeChanged() {
    if (world_) world_->colliderChanged(*this);
}

void Collider::onEnable() { object().scene().service<PhysicsWorld>().addCollider(*this); }

void Collider::onDisable() {
    if (world_) world_->removeCollider(*this);
}

void Collider::onDestroy() {
    if (world_) world_->removeCollider(*this);
}

}  // namespace eng
