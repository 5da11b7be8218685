#pragma once
// The shape of an object for the physics world. A collider belongs to the rigid
// body on its object or nearest ancestor; with none it is static (code may still
// move it through its transform). The component's enabled flag switches it on
// and off.
//
// A trigger collider never blocks bodies and is never hit by ray casts; it
// reports bodies entering and leaving it (onTriggerEnter/Exit), once per body,
// to the components of its own object and of the body's object.
#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

class btCollisionShape;

namespace eng {

class PhysicsWorld;
class RigidBody;
struct ColliderState;

// Surface of a collider against other colliders (wheels use their own friction
// curves). A body made of several colliders takes its first collider's material.
struct PhysicsMaterial {
    float friction = 0.5f;     // Coulomb coefficient
    float restitution = 0.0f;  // bounciness 0..1
};

class Collider : public Component {
public:
    ~Collider() override;

    bool isTrigger() const { return trigger_; }
    void setTrigger(bool on);

    // A trigger that reports only bodies whose object carries this tag (empty:
    // every body); neither side hears of the others. A box trigger is not even
    // tested against the boxes and hulls of the others, which spares the world
    // a contact test per car for each of a gate's per-car triggers. A body's
    // tag counts as it is when the body first comes near the trigger.
    const std::string& triggerTag() const { return triggerTag_; }
    void setTriggerTag(std::string tag);

    const PhysicsMaterial& material() const { return material_; }
    void setMaterial(const PhysicsMaterial& m);

    // The rigid body this collider is part of, or null for a static collider.
    RigidBody* attachedRigidBody() const;

    void onEnable() override;
    void onDisable() override;
    void onDestroy() override;

    // ---- the physics world's side ----
    // A new shape for the object's lossy scale (absolute values), centred on the
    // collider's own origin; `center()` places it.
    virtual std::unique_ptr<btCollisionShape> createShape(const Vec3& scale) const = 0;
    // Volume of that shape in m³ (weights the automatic centre of mass).
    virtual float volume(const Vec3& scale) const = 0;
    // Offset of the shape's centre in the object's own frame.
    virtual Vec3 center() const { return Vec3(0); }
    // Only a static collider may be a concave triangle mesh.
    virtual bool isConcave() const { return false; }
    ColliderState* state() const { return state_; }

protected:
    // Tells the world that the shape changed.
    void shapeChanged();

private:
    friend class PhysicsWorld;
    PhysicsWorld* world_ = nullptr;
    ColliderState* state_ = nullptr;
    bool trigger_ = false;
    std::string triggerTag_;
    PhysicsMaterial material_;
};

}  // namespace eng
