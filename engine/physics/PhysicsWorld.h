#pragma once
// The physics world of one scene: a Bullet world with our rigid bodies,
// colliders and wheels, stepped once per fixed step of the engine (0.02 s)
// after every component's onFixedUpdate. Reach it with
// scene.service<PhysicsWorld>() (components do so themselves when enabled).
//
// One fixed step of h seconds:
//  1. Bring the records up to date: new, changed or destroyed bodies and
//     colliders, transforms moved by code (the body follows, velocity kept),
//     layer changes.
//  2. Take every dynamic body's linear velocity (the impact speed of any
//     contact that begins in this step).
//  3. Wheels: one suspension ray each and the suspension impulse, then the
//     tyre and the drag in 4 substeps of h/4 (see WheelCollider.h; the drag rule
//     is RigidBody::drag's).
//  4. One Bullet step of h: gravity (0, -9.81, 0), contacts, constraints.
//  5. Objects follow their bodies.
//  6. Trigger enter/exit and collision enter/stay/exit, to the components of
//     both objects, in a fixed order (Bullet's pair order, then ended pairs by
//     object creation order). A switched-off or destroyed trigger or body
//     raises no further events; a trigger switched on around a body reports it
//     as entering.
// Nothing reads a clock: the same scene with the same inputs steps the same.
//
// The layer matrix belongs to the world, so a scene starts with every pair of
// layers colliding.
#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <unordered_map>
#include <vector>

#include "engine/core/Scene.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Physics.h"

class btBroadphaseInterface;
class btCollisionConfiguration;
class btCollisionDispatcher;
class btConstraintSolver;
class btDiscreteDynamicsWorld;
class btCollisionObject;
class btRigidBody;
struct btOverlapFilterCallback;

namespace eng {

class Collider;
class RigidBody;
class SeparatedPairs;
class GroundIndex;
class TriggerTagFilter;
class WheelCollider;
struct BodyState;
struct ColliderState;
struct RayCandidate;
struct WheelState;

class PhysicsWorld : public SceneService {
public:
    static constexpr int kWheelSubsteps = 4;
    static constexpr float kGravity = -9.81f;

    explicit PhysicsWorld(Scene& scene);
    ~PhysicsWorld() override;

    void fixedStep(float h) override;
    void sceneEnding() override;

    // Queries (see Physics.h).
    std::optional<RayHit> raycast(const Vec3& origin, const Vec3& direction, float maxDistance,
                                  int layerMask = kDefaultRaycastLayers, const RigidBody* ignoreBody = nullptr);
    std::vector<RayHit> raycastAll(const Vec3& origin, const Vec3& direction, float maxDistance,
                                   int layerMask = kDefaultRaycastLayers, const RigidBody* ignoreBody = nullptr);

    bool rayMayHit(const Vec3& origin, const Vec3& direction, float maxDistance, const RigidBody& body);

    void ignoreLayerCollision(int layerA, int layerB, bool ignore = true);
    bool getIgnoreLayerCollision(int layerA, int layerB) const;
    // The layers that `layer` collides with, as a mask.
    int layerCollisionMask(int layer) const;

    Vec3 gravity() const { return Vec3(0, kGravity, 0); }
    Scene& scene() const { return scene_; }

    // Counts of what Bullet holds now (tests and the benchmark look at them).
    int bodyCount() const;
    int standaloneColliderCount() const;
    int wheelCount() const;

    // Applies pending changes now (the step does it first anyway).
    void sync();

    // ---- components register themselves ----
    void addBody(RigidBody& b);
    void removeBody(RigidBody& b);
    void bodyChanged(RigidBody& b);       // mass, kinematic flag, centre of mass: rebuild
    void addCollider(Collider& c);
    void removeCollider(Collider& c);
    void colliderChanged(Collider& c);
    void triggerTagChanged(Collider& c);  // pairs already met are met again
    void addWheel(WheelCollider& w);
    void removeWheel(WheelCollider& w);
    // Applies a body's constraints, drag and velocities to Bullet.
    void applyConstraints(BodyState& s);

private:
    struct PairKey {
        std::uint64_t a, b;  // object creation indices (the trigger's first for triggers)
        bool operator==(const PairKey&) const = default;
        auto operator<=>(const PairKey&) const = default;
    };
    // A pair of objects in contact (or a body inside a trigger) since an earlier step.
    struct TouchingPair {
        PairKey key;
        Handle<Object> a, b;
        Handle<RigidBody> bodyA, bodyB;
        Handle<Collider> colliderA, colliderB;  // for a trigger pair, colliderA is the trigger
        BodyState* stateA = nullptr;            // valid during the step that found the pair
        BodyState* stateB = nullptr;
    };
    struct Event {
        enum Kind { TriggerEnter, TriggerExit, CollisionEnter, CollisionStay, CollisionExit } kind;
        Handle<Object> a, b;
        Handle<Collider> trigger;
        Collision forA, forB;  // what each side is told (collisions)
    };
    enum class PairSide { Body, Static, Trigger };

    void resolveOwners();
    void buildBody(BodyState& s);
    void removeBodyFromBullet(BodyState& s);
    void buildStandalone(ColliderState& c);
    void removeStandaloneFromBullet(ColliderState& c);
    void syncTransforms();
    void groupBranches();
    void joinBranch(ColliderState& c);
    void leaveBranch(ColliderState& c);
    void refreshLayer(int layerA, int layerB);
    void runWheels(float h);
    // The bodies drag slows in a substep of h, and by how much.
    void prepareDrag(float h);
    void applyDrag();
    void writeBack();
    void collectContacts(std::vector<Event>& events);
    void dispatch(std::vector<Event>& events);
    void forgetPairsOf(std::uint64_t objectIndex, PairSide side);
    void dropDestroyed();
    btRigidBody* rigidOf(const RigidBody* b) const;
    // The nearest hit of a short ray cast from a car, from what its wheel pass
    // keeps near it, when that list is current and covers the ray.
    bool raycastNear(const BodyState& from, const Vec3& origin, const Vec3& dir, float length, int layerMask,
                     std::optional<RayHit>& out);

    Scene& scene_;
    bool ending_ = false;
    bool stepping_ = false;
    bool ownersDirty_ = true;
    bool buildPending_ = true;             // some body or collider may need building (sync)
    std::uint64_t destructionsSeen_ = ~std::uint64_t{0};  // the scene's destruction count at the last check
    std::uint64_t nextId_ = 1;
    std::uint64_t staticEpoch_ = 1;  // bumped whenever a static collider or the layer matrix changes

    std::unique_ptr<GroundIndex> ground_;  // the wheels' ground query over the static meshes
    std::unique_ptr<SeparatedPairs> separated_;    // both outlive the dispatcher that calls them
    std::unique_ptr<TriggerTagFilter> tagFilter_;
    std::unique_ptr<btCollisionConfiguration> config_;
    std::unique_ptr<btCollisionDispatcher> dispatcher_;
    std::unique_ptr<btBroadphaseInterface> broadphase_;
    std::unique_ptr<btConstraintSolver> solver_;
    std::unique_ptr<btOverlapFilterCallback> filter_;
    std::unique_ptr<btDiscreteDynamicsWorld> world_;

    std::vector<std::unique_ptr<BodyState>> bodies_;        // id order
    std::vector<std::unique_ptr<ColliderState>> colliders_;  // id order
    std::vector<std::unique_ptr<WheelState>> wheels_;        // id order

    std::array<std::uint32_t, kLayerCount> matrix_{};  // bit j of row i: layers i and j collide

    // The colliders standing alone in the world, grouped by the root of their
    // object's hierarchy: a step reads the transforms of a group only when its
    // root's branch stamp says something in it was set.
    struct Branch {
        const Transform* root = nullptr;
        std::uint64_t seen = 0;  // the root's branch stamp at the last read
        std::vector<ColliderState*> members;  // id order
    };
    std::vector<Branch> branches_;
    std::unordered_map<const Object*, std::size_t> branchOf_;  // root object -> index in branches_
    std::vector<ColliderState*> followers_;  // triggers carried by a body, id order
    std::vector<ColliderState*> moved_;      // scratch: the members to read this step
    bool branchesStale_ = true;
    std::uint64_t structureSeen_ = ~std::uint64_t{0};  // Object::structureChanges() at the last grouping

    // The wheel pass's lists, kept to spare their allocations each step.
    std::vector<BodyState*> driven_;        // the bodies whose wheels run this step
    std::vector<BodyState*> groundBodies_;  // moving things without wheels
    std::vector<RayCandidate> dynamicNear_;
    struct DragStep {
        btRigidBody* rb;
        float lin, ang;  // the velocities' factors for one substep
    };
    std::vector<DragStep> dragged_;

    std::vector<TouchingPair> triggerPairs_;   // sorted by key
    std::vector<TouchingPair> collisionPairs_; // sorted by key
};

}  // namespace eng
