/*
 * Keeps a Bullet world in step with the scene's physics components and advances it by fixed steps.
 * Components register records that point back at them; changes mark records dirty, and sync later
 * drops the dead, finds which body each collider and wheel belongs to, and builds the Bullet
 * objects. A fixed step then reads transforms moved by code, runs the wheels, steps Bullet, writes
 * poses back and sends out contact events. Change stamps tell code's moves from the world's own
 * writes, and staticEpoch_ tells cars when their kept lists of static things are out of date.
 */
#include "engine/physics/PhysicsWorld.h"

#include <algorithm>
#include <cmath>
#include <unordered_map>

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/physics/Collider.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/GroundIndex.h"
#include "engine/physics/PhysicsInternal.h"
#include "engine/physics/RigidBody.h"
#include "engine/physics/SeparatedPairs.h"
#include "engine/physics/TriggerTagFilter.h"
#include "engine/physics/WheelCollider.h"

namespace eng {

bool ColliderState::isTrigger() const { return collider->isTrigger(); }
Object& ColliderState::owner() const { return collider->object(); }
Object& BodyState::owner() const { return body->object(); }
bool BodyState::dynamic() const { return inWorld && !body->isKinematic(); }

namespace {

// A body that stays below both speeds for a while is put to sleep by Bullet, and writeBack then
// leaves its object alone.
constexpr float kSleepLinear = 0.05f;   // m/s
constexpr float kSleepAngular = 0.05f;  // rad/s

// Keeps a layer fit to index matrix_ and to be shifted into a group bit: -1 becomes 0 and 40
// becomes 31.
int clampLayer(int layer) { return std::clamp(layer, 0, kLayerCount - 1); }

// Which pairs of Bullet objects are worth testing at all: the layer matrix
// (groups and masks), and never two things that cannot move, a trigger with
// anything but a body, or a trigger with the body it belongs to.
struct PairFilter : btOverlapFilterCallback {
    bool needBroadphaseCollision(btBroadphaseProxy* p0, btBroadphaseProxy* p1) const override {
        // Both sides must agree: the pair is dropped if either one's mask lacks the other's group.
        if (!(p0->m_collisionFilterGroup & p1->m_collisionFilterMask) ||
            !(p1->m_collisionFilterGroup & p0->m_collisionFilterMask))
            return false;
        auto* a = static_cast<const btCollisionObject*>(p0->m_clientObject);
        auto* b = static_cast<const btCollisionObject*>(p1->m_clientObject);
        const int ka = a->getUserIndex(), kb = b->getUserIndex();
        if (ka != kKindBody && kb != kKindBody) return false;
        // Two bodies are tested as long as one of them can be pushed, so a dynamic body meets a
        // kinematic one but two kinematic ones are skipped.
        if (ka == kKindBody && kb == kKindBody) return !(a->isStaticOrKinematicObject() && b->isStaticOrKinematicObject());
        const btCollisionObject* body = ka == kKindBody ? a : b;
        const btCollisionObject* other = ka == kKindBody ? b : a;
        if (other->getUserIndex() == kKindStatic) return !body->isStaticOrKinematicObject();
        // A trigger: every body but its own.
        auto* trigger = static_cast<const ColliderState*>(other->getUserPointer());
        // The trigger's record names the body above it in the hierarchy, and a body's user pointer
        // is its own record, so comparing the two finds a body inside its own trigger.
        return !trigger || trigger->body != static_cast<const BodyState*>(body->getUserPointer());
    }
};

template <class T>
auto findState(std::vector<std::unique_ptr<T>>& list, const T* s) {
    return std::find_if(list.begin(), list.end(), [s](const std::unique_ptr<T>& p) { return p.get() == s; });
}

// Both tokens are needed, as a component can be destroyed alone or along with its object.
template <class C>
Liveness livenessOf(C& c) {
    return Liveness{c.template handle<C>().token().get(), c.object().handle().token().get()};
}

}  // namespace

PhysicsWorld::PhysicsWorld(Scene& scene) : scene_(scene) {
    config_ = std::make_unique<btDefaultCollisionConfiguration>();
    dispatcher_ = std::make_unique<btCollisionDispatcher>(config_.get());
    ground_ = std::make_unique<GroundIndex>();
    separated_ = std::make_unique<SeparatedPairs>(*dispatcher_, *config_);
    // Made after separated_, whose create functions it asks for through the lambda.
    tagFilter_ = std::make_unique<TriggerTagFilter>(
        *dispatcher_, [this](int a, int b) { return separated_->createFunc(a, b); });
    auto dbvt = std::make_unique<btDbvtBroadphase>();
    // Fast bodies keep a broadphase box stretched ahead of them, so that the tree
    // is not re-sorted and searched again at every step.
    dbvt->setVelocityPrediction(1.0f);
    broadphase_ = std::move(dbvt);
    solver_ = std::make_unique<btSequentialImpulseConstraintSolver>();
    filter_ = std::make_unique<PairFilter>();
    // The pair cache keeps only a raw pointer to the filter, so filter_ must outlive broadphase_;
    // sceneEnding frees them in that order.
    broadphase_->getOverlappingPairCache()->setOverlapFilterCallback(filter_.get());
    world_ = std::make_unique<btDiscreteDynamicsWorld>(dispatcher_.get(), broadphase_.get(), solver_.get(),
                                                       config_.get());
    world_->setGravity(btVector3(0, kGravity, 0));
    installContactRules();
    // Only moving things need their bounds recomputed each step.
    world_->setForceUpdateAllAabbs(false);
    // All bits set: at first each layer collides with each other layer and with itself.
    matrix_.fill(0xffffffffu);
}

PhysicsWorld::~PhysicsWorld() {
    sceneEnding();
}

// Runs once, whether called at the end of the scene or by the destructor, since world_ is null
// afterwards. Components may live on, so their pointers into this world are cleared; a later
// remove call then finds no state to work on.
void PhysicsWorld::sceneEnding() {
    if (!world_) return;
    ending_ = true;
    for (auto& w : wheels_) {
        w->wheel->world_ = nullptr;
        w->wheel->state_ = nullptr;
    }
    for (auto& c : colliders_) {
        removeStandaloneFromBullet(*c);
        c->collider->world_ = nullptr;
        c->collider->state_ = nullptr;
    }
    for (auto& b : bodies_) {
        // The last velocities go back to the component, which is where buildBody takes them from
        // if the body is built anew in a world.
        if (b->rb) {
            b->body->velocity_ = toVec(b->rb->getLinearVelocity());
            b->body->angularVelocity_ = toVec(b->rb->getAngularVelocity());
        }
        removeBodyFromBullet(*b);
        b->body->world_ = nullptr;
        b->body->state_ = nullptr;
    }
    triggerPairs_.clear();
    collisionPairs_.clear();
    wheels_.clear();
    // Bodies go before colliders, because their compounds point at shapes that the collider
    // records own.
    bodies_.clear();
    colliders_.clear();
    // Users are freed before what they use: the world holds raw pointers to the solver,
    // broadphase, dispatcher and configuration.
    world_.reset();
    solver_.reset();
    broadphase_.reset();
    dispatcher_.reset();
    config_.reset();
    filter_.reset();
}

// ---- registration -----------------------------------------------------------

void PhysicsWorld::addBody(RigidBody& b) {
    // A second registration is ignored, and none is taken while the scene ends. Ids come from one
    // counter shared by bodies, colliders and wheels, so a higher id means registered later.
    if (ending_ || b.state_) return;
    auto s = std::make_unique<BodyState>();
    s->body = &b;
    s->live = livenessOf(b);
    s->id = nextId_++;
    b.world_ = this;
    b.state_ = s.get();
    bodies_.push_back(std::move(s));
    ownersDirty_ = buildPending_ = true;
}

// Unhooks the body at once, without waiting for sync, because its record is freed here. The
// component's pointers are cleared first, and its colliders and wheels are left ownerless until
// resolveOwners finds them another body or lets them stand alone.
void PhysicsWorld::removeBody(RigidBody& b) {
    BodyState* s = b.state_;
    b.world_ = nullptr;
    b.state_ = nullptr;
    if (!s) return;
    if (s->rb && s->inWorld) {
        b.velocity_ = toVec(s->rb->getLinearVelocity());
        b.angularVelocity_ = toVec(s->rb->getAngularVelocity());
    }
    removeBodyFromBullet(*s);
    for (auto& c : colliders_) {
        if (c->body != s) continue;
        c->body = nullptr;
        c->childIndex = -1;
        c->followsBody = false;
        // A compound child has lost its place and must be placed again. A trigger keeps the Bullet
        // object it stands in the world with, so it stays Standalone and only stops following.
        if (c->placement != ColliderState::Standalone) c->placement = ColliderState::Unplaced;
    }
    for (WheelState* w : s->wheels) w->body = nullptr;
    forgetPairsOf(b.object().creationIndex(), PairSide::Body);
    auto it = findState(bodies_, s);
    if (it != bodies_.end()) bodies_.erase(it);
    ownersDirty_ = true;
}

void PhysicsWorld::bodyChanged(RigidBody& b) {
    if (b.state_) b.state_->dirty = buildPending_ = true;
}

void PhysicsWorld::addCollider(Collider& c) {
    if (ending_ || c.state_) return;
    auto s = std::make_unique<ColliderState>();
    s->collider = &c;
    s->live = livenessOf(c);
    s->id = nextId_++;
    c.world_ = this;
    c.state_ = s.get();
    colliders_.push_back(std::move(s));
    ownersDirty_ = buildPending_ = true;
}

// Takes the collider out of whichever place it holds, its own Bullet object or a body's compound,
// before its record and shape are freed.
void PhysicsWorld::removeCollider(Collider& c) {
    ColliderState* s = c.state_;
    c.world_ = nullptr;
    c.state_ = nullptr;
    if (!s) return;
    if (s->hasGround()) ground_->invalidate();
    // Noted first, because removeStandaloneFromBullet clears inWorld and the pairs below still
    // need to know.
    const bool standalone = s->inWorld;
    removeStandaloneFromBullet(*s);
    if (s->body && s->placement == ColliderState::InCompound) {
        auto& list = s->body->colliders;
        list.erase(std::remove(list.begin(), list.end(), s), list.end());
        // The compound still points at the shape freed with this record; marking the body dirty
        // makes the next sync build a new one, before any ray or step.
        s->body->dirty = buildPending_ = true;
    }
    if (standalone)
        forgetPairsOf(c.object().creationIndex(), s->isTrigger() ? PairSide::Trigger : PairSide::Static);
    auto it = findState(colliders_, s);
    if (it != colliders_.end()) colliders_.erase(it);
}

void PhysicsWorld::colliderChanged(Collider& c) {
    if (!c.state_) return;
    c.state_->dirty = buildPending_ = true;
    // A compound child has no Bullet object of its own to renew, so the whole body is rebuilt for
    // it.
    if (c.state_->body && c.state_->placement == ColliderState::InCompound) c.state_->body->dirty = buildPending_ = true;
    // The change may have made it a trigger or a concave mesh, either of which can alter where it
    // belongs.
    ownersDirty_ = true;
}

void PhysicsWorld::triggerTagChanged(Collider& c) {
    ColliderState* s = c.state_;
    if (!s || !s->inWorld || !s->object || !s->object->getBroadphaseHandle()) return;
    // Frees the collision algorithms Bullet keeps with this trigger's overlapping pairs. The pairs
    // themselves stay, and the next step makes their algorithms afresh.
    broadphase_->getOverlappingPairCache()->cleanProxyFromPairs(s->object->getBroadphaseHandle(), dispatcher_.get());
}

// A wheel has no Bullet object to build, so only its owner has to be found; buildPending_ is left
// as it is.
void PhysicsWorld::addWheel(WheelCollider& w) {
    if (ending_ || w.state_) return;
    auto s = std::make_unique<WheelState>();
    s->wheel = &w;
    s->live = livenessOf(w);
    s->id = nextId_++;
    w.world_ = this;
    w.state_ = s.get();
    wheels_.push_back(std::move(s));
    ownersDirty_ = true;
}

void PhysicsWorld::removeWheel(WheelCollider& w) {
    WheelState* s = w.state_;
    w.world_ = nullptr;
    w.state_ = nullptr;
    if (!s) return;
    if (s->body) {
        auto& list = s->body->wheels;
        list.erase(std::remove(list.begin(), list.end(), s), list.end());
    }
    auto it = findState(wheels_, s);
    if (it != wheels_.end()) wheels_.erase(it);
}

int PhysicsWorld::bodyCount() const {
    return int(std::count_if(bodies_.begin(), bodies_.end(), [](auto& b) { return b->inWorld; }));
}
// Only buildStandalone sets a collider's inWorld, so compound children and excluded meshes are not
// counted.
int PhysicsWorld::standaloneColliderCount() const {
    return int(std::count_if(colliders_.begin(), colliders_.end(), [](auto& c) { return c->inWorld; }));
}
// A wheel with no rigid body above it does not count.
int PhysicsWorld::wheelCount() const {
    return int(std::count_if(wheels_.begin(), wheels_.end(), [](auto& w) { return w->body != nullptr; }));
}

// ---- bringing Bullet up to date ---------------------------------------------

void PhysicsWorld::dropDestroyed() {
    // A destroyed component hears onDisable only at the end of the frame; its
    // body must not take part in the steps before that. Nothing can have died
    // since the last look while the scene counts no new destruction.
    if (scene_.destructionCount() == destructionsSeen_) return;
    destructionsSeen_ = scene_.destructionCount();
    // The dead are listed before they are removed, since removing erases from the very vector
    // being walked.
    std::vector<RigidBody*> deadBodies;
    for (auto& b : bodies_)
        if (!b->live.alive()) deadBodies.push_back(b->body);
    for (RigidBody* b : deadBodies) removeBody(*b);
    std::vector<Collider*> deadColliders;
    for (auto& c : colliders_)
        if (!c->live.alive()) deadColliders.push_back(c->collider);
    for (Collider* c : deadColliders) removeCollider(*c);
    std::vector<WheelCollider*> deadWheels;
    for (auto& w : wheels_)
        if (!w->live.alive()) deadWheels.push_back(w->wheel);
    for (WheelCollider* w : deadWheels) removeWheel(*w);
}

void PhysicsWorld::resolveOwners() {
    ownersDirty_ = false;
    // Each object's body, as findBodyFor would answer (the first registered
    // rigid body in component order): every registered body is alive here, as
    // sync dropped the destroyed ones first.
    std::unordered_map<const Object*, BodyState*> bodyOn;
    bodyOn.reserve(bodies_.size());
    for (auto& bp : bodies_) {
        // Two bodies on one object: the components are read in order and the first match wins. If
        // B registered before A but A comes first among the components, the walk meets A first and
        // A replaces B; the other way round B is met first and stays.
        auto [it, fresh] = bodyOn.emplace(&bp->owner(), bp.get());
        if (fresh) continue;
        for (auto& c : bp->owner().components()) {
            if (c.get() == it->second->body) break;
            if (c.get() == bp->body) {
                it->second = bp.get();
                break;
            }
        }
    }
    auto ownerOf = [&bodyOn](Object& start) -> BodyState* {
        // The search starts at the object itself and climbs, so the nearest body above wins.
        for (Object* o = &start; o; o = o->parent())
            if (auto it = bodyOn.find(o); it != bodyOn.end()) return it->second;
        return nullptr;
    };
    for (auto& cp : colliders_) {
        ColliderState& c = *cp;
        BodyState* owner = ownerOf(c.owner());
        // A trigger stands alone even under a body, and so does a collider with no body. A concave
        // mesh joins a kinematic body's compound but is left out of a dynamic one.
        ColliderState::Placement want = ColliderState::Standalone;
        if (owner && !c.isTrigger())
            want = (c.collider->isConcave() && !owner->body->isKinematic()) ? ColliderState::Excluded
                                                                            : ColliderState::InCompound;
        if (c.body == owner && c.placement == want) {
            // Its place is right, but a standalone collider may still await its build. A dirty
            // compound child is left to buildBody.
            if (want == ColliderState::Standalone && (c.dirty || !c.inWorld)) buildStandalone(c);
            continue;
        }
        // Take it out of where it was.
        if (c.placement == ColliderState::InCompound && c.body) {
            auto& list = c.body->colliders;
            list.erase(std::remove(list.begin(), list.end(), &c), list.end());
            c.body->dirty = buildPending_ = true;
        }
        removeStandaloneFromBullet(c);
        c.childIndex = -1;
        c.body = owner;
        c.placement = want;
        switch (want) {
            case ColliderState::InCompound: {
                auto& list = owner->colliders;
                list.push_back(&c);
                // The list's order becomes the child index order in the compound, which makeHit
                // relies on. Sorting by id keeps it the same however the colliders arrived.
                std::sort(list.begin(), list.end(), [](auto* x, auto* y) { return x->id < y->id; });
                owner->dirty = buildPending_ = true;
                break;
            }
            case ColliderState::Excluded:
                log::warning("A concave mesh collider cannot be part of a moving body; it is left out",
                             &c.owner());
                c.dirty = false;
                break;
            default:
                buildStandalone(c);
                break;
        }
    }
    for (auto& wp : wheels_) {
        WheelState& w = *wp;
        BodyState* owner = ownerOf(w.wheel->object());
        // Most calls change nothing for a wheel; one whose body was removed has a null body here
        // and so skips the erase below.
        if (owner == w.body) continue;
        if (w.body) {
            auto& list = w.body->wheels;
            list.erase(std::remove(list.begin(), list.end(), &w), list.end());
        }
        w.body = owner;
        if (owner) {
            owner->wheels.push_back(&w);
            std::sort(owner->wheels.begin(), owner->wheels.end(), [](auto* x, auto* y) { return x->id < y->id; });
        }
    }
}

// Must run before anything reads Bullet's state. The order matters: the dead go first, so that
// none is taken as an owner, and owners are settled before building, because that decides what
// each body's compound contains.
void PhysicsWorld::sync() {
    if (ending_ || !world_) return;
    dropDestroyed();
    if (ownersDirty_) resolveOwners();
    if (!buildPending_) return;
    // After these loops every standalone collider and every body is built; a
    // collider left dirty waits in a compound (its body rebuilds it) or outside.
    buildPending_ = false;
    for (auto& c : colliders_)
        if (c->dirty && c->placement == ColliderState::Standalone) buildStandalone(*c);
    for (auto& b : bodies_)
        if (b->dirty) buildBody(*b);
}

void PhysicsWorld::removeBodyFromBullet(BodyState& s) {
    if (s.rb && s.inWorld && world_) world_->removeRigidBody(s.rb.get());
    s.inWorld = false;
}

// Harmless for a collider not in the world, such as a compound child. inWorld is read by the epoch
// and branch lines, so it is cleared last.
void PhysicsWorld::removeStandaloneFromBullet(ColliderState& c) {
    if (c.object && c.inWorld && world_) world_->removeCollisionObject(c.object.get());
    // No ray sees a trigger: the cars' kept lists of what their rays may meet
    // stay good when one comes or goes (gates switch off and on as cars pass).
    if (c.inWorld && c.object && c.object->getUserIndex() != kKindTrigger) ++staticEpoch_;
    if (c.inWorld) leaveBranch(c);
    c.inWorld = false;
}

void PhysicsWorld::buildBody(BodyState& s) {
    RigidBody& body = *s.body;
    btVector3 v = toBt(body.velocity_), w = toBt(body.angularVelocity_);
    // A live body's velocity is Bullet's; the component's copy serves only before the first build
    // or after a removal.
    if (s.rb && s.inWorld) {
        v = s.rb->getLinearVelocity();
        w = s.rb->getAngularVelocity();
    }
    removeBodyFromBullet(s);
    // The body points at its compound, so it goes first.
    s.rb.reset();
    s.compound.reset();

    const Transform& t = s.owner().transform();
    const Vec3 origin = t.position();
    const Quat rot = t.rotation();
    const Quat inv = glm::inverse(rot);

    struct Child {
        Vec3 pos;
        Quat rot;
        float volume;
    };
    std::vector<Child> children;
    children.reserve(s.colliders.size());
    float totalVolume = 0;
    Vec3 weighted(0);
    for (ColliderState* c : s.colliders) {
        const Transform& ct = c->owner().transform();
        c->scale = glm::abs(ct.lossyScale());
        c->shape = c->collider->createShape(c->scale);
        // Position and rotation are taken relative to the object without its scale; the scale is
        // already in the world position of the centre and in the shape itself.
        Child ch{inv * (ct.transformPoint(c->collider->center()) - origin), inv * ct.rotation(),
                 std::max(c->collider->volume(c->scale), 0.0f)};
        totalVolume += ch.volume;
        weighted += ch.pos * ch.volume;
        children.push_back(ch);
        c->stamp = ct.changeStamp();
        c->dirty = false;
    }
    // A centre set by code wins; otherwise it is the mean of the children weighted by volume, or
    // their plain mean when none has volume. Volumes 1 and 3 at x = 0 and x = 4 give (0 + 12) / 4
    // = 3.
    if (body.comSet_) {
        s.com = body.com_;
    } else if (totalVolume > 0) {
        s.com = weighted / totalVolume;
    } else if (!children.empty()) {
        Vec3 sum(0);
        for (auto& ch : children) sum += ch.pos;
        s.com = sum / float(children.size());
    } else {
        s.com = Vec3(0);
    }

    s.compound = std::make_unique<btCompoundShape>(false, int(children.size()));
    btVector3 inertia(0, 0, 0);
    const float mass = body.mass();
    for (std::size_t i = 0; i < children.size(); ++i) {
        const Child& ch = children[i];
        const Vec3 d = ch.pos - s.com;
        // Bullet turns a body about its origin, so children are placed relative to the centre of
        // mass.
        s.compound->addChildShape(btTransform(toBt(ch.rot), toBt(d)), s.colliders[i]->shape.get());
        s.colliders[i]->childIndex = int(i);
        // Each child's share of the mass by volume; its inertia turned into the
        // body's frame (diagonal kept) and moved to the centre of mass.
        const float m = totalVolume > 0 ? mass * ch.volume / totalVolume : mass / float(children.size());
        btVector3 local(0, 0, 0);
        s.colliders[i]->shape->calculateLocalInertia(m, local);
        const btMatrix3x3 basis(toBt(ch.rot));
        const float dd = glm::dot(d, d);
        for (int r = 0; r < 3; ++r) {
            float sum = 0;
            for (int k = 0; k < 3; ++k) sum += basis[r][k] * basis[r][k] * local[k];
            inertia[r] += sum + m * (dd - d[r] * d[r]);
        }
    }
    if (children.empty()) inertia = btVector3(0.1f, 0.1f, 0.1f) * mass;
    // Bullet takes an inertia of zero as an axis that cannot turn, so each axis gets at least a
    // small one.
    for (int r = 0; r < 3; ++r) inertia[r] = std::max(inertia[r], 1e-4f * mass);

    const bool kinematic = body.isKinematic();
    // Mass zero is how Bullet knows a body that forces must not move.
    btRigidBody::btRigidBodyConstructionInfo info(kinematic ? 0.0f : mass, nullptr, s.compound.get(),
                                                  kinematic ? btVector3(0, 0, 0) : inertia);
    // Bullet's origin is the centre of mass, not the object's; writeBack undoes this shift.
    info.m_startWorldTransform = btTransform(toBt(rot), toBt(origin + rot * s.com));
    // Bullet's own damping stays off because applyDrag scales the velocities instead.
    info.m_linearDamping = 0;
    info.m_angularDamping = 0;
    info.m_linearSleepingThreshold = kSleepLinear;
    info.m_angularSleepingThreshold = kSleepAngular;
    if (!s.colliders.empty()) {
        // A Bullet body carries a single friction and restitution, so the collider with the lowest
        // id lends its own to the whole body.
        info.m_friction = s.colliders[0]->collider->material().friction;
        info.m_restitution = s.colliders[0]->collider->material().restitution;
    }
    s.rb = std::make_unique<btRigidBody>(info);
    s.rb->setUserIndex(kKindBody);
    s.rb->setUserPointer(&s);
    // Gyroscopic terms would turn a body about an axis frozen by its constraints.
    s.rb->setFlags(0);
    if (kinematic) {
        s.rb->setCollisionFlags(s.rb->getCollisionFlags() | btCollisionObject::CF_KINEMATIC_OBJECT);
        s.rb->setActivationState(DISABLE_DEACTIVATION);
    } else if (!children.empty()) {
        s.rb->setCollisionFlags(s.rb->getCollisionFlags() | btCollisionObject::CF_CUSTOM_MATERIAL_CALLBACK);
        // Fast bodies sweep a sphere between steps so that they cannot pass walls.
        btVector3 lo, hi;
        s.compound->getAabb(btTransform::getIdentity(), lo, hi);
        const btVector3 half = (hi - lo) * 0.5f;
        // Half the thinnest side, but at least 1 cm. Bounds of 2 × 1 × 4 m give r = 0.5: a move of
        // more than 0.5 m in a step is swept with a sphere of radius 0.4.
        const float r = std::max(std::min({half.x(), half.y(), half.z()}), 0.01f);
        s.rb->setCcdMotionThreshold(r);
        s.rb->setCcdSweptSphereRadius(0.8f * r);
    }
    s.layer = clampLayer(s.owner().layer());
    world_->addRigidBody(s.rb.get(), groupOf(s.layer), int(matrix_[s.layer]));
    s.inWorld = true;
    // Set before applyConstraints, which then strips the frozen axes from these velocities.
    if (!kinematic) {
        s.rb->setLinearVelocity(v);
        s.rb->setAngularVelocity(w);
    }
    applyConstraints(s);
    s.stamp = t.changeStamp();
    s.dirty = false;
}

void PhysicsWorld::applyConstraints(BodyState& s) {
    if (!s.rb) return;
    const RigidBodyConstraints c = s.body->constraints();
    // A frozen axis gives 0 and a free one 1, so freezing only position Y makes the linear factor
    // (1, 0, 1).
    auto free = [c](RigidBodyConstraints f) { return hasAll(c, f) ? 0.0f : 1.0f; };
    const btVector3 lin(free(RigidBodyConstraints::FreezePositionX), free(RigidBodyConstraints::FreezePositionY),
                        free(RigidBodyConstraints::FreezePositionZ));
    const btVector3 ang(free(RigidBodyConstraints::FreezeRotationX), free(RigidBodyConstraints::FreezeRotationY),
                        free(RigidBodyConstraints::FreezeRotationZ));
    s.rb->setLinearFactor(lin);
    s.rb->setAngularFactor(ang);
    if (!s.body->isKinematic()) {
        // The factors only hold back later pushes; speed the body already has along a frozen axis
        // must be taken off here. Waking it lets a sleeping body respond to axes just freed.
        s.rb->setLinearVelocity(s.rb->getLinearVelocity() * lin);
        s.rb->setAngularVelocity(s.rb->getAngularVelocity() * ang);
        s.rb->activate(true);
    }
}

void PhysicsWorld::buildStandalone(ColliderState& c) {
    // Taken out first, because the old shape is freed when the new one is assigned and the world
    // must not hold it by then.
    removeStandaloneFromBullet(c);
    // Asked before the triangles are cleared, as hasGround only looks at whether there are any.
    if (c.hasGround()) ground_->invalidate();
    c.grid.reset();
    c.groundTriangles = {};
    const Transform& t = c.owner().transform();
    c.scale = glm::abs(t.lossyScale());
    c.shape = c.collider->createShape(c.scale);
    // The Bullet object is reused over rebuilds; only its shape, pose, flags and filters are set
    // again.
    if (!c.object) c.object = std::make_unique<btCollisionObject>();
    c.object->setCollisionShape(c.shape.get());
    c.object->setWorldTransform(btTransform(toBt(t.rotation()), toBt(t.transformPoint(c.collider->center()))));
    const bool trigger = c.isTrigger();
    int flags = btCollisionObject::CF_STATIC_OBJECT;
    if (trigger) flags |= btCollisionObject::CF_NO_CONTACT_RESPONSE;
    c.object->setCollisionFlags(flags);
    c.object->setUserIndex(trigger ? kKindTrigger : kKindStatic);
    // Bullet would otherwise recompute its bounds every step; a move by code
    // updates them (syncTransforms).
    c.object->setActivationState(ISLAND_SLEEPING);
    c.object->setUserPointer(&c);
    c.object->setFriction(c.collider->material().friction);
    c.object->setRestitution(c.collider->material().restitution);
    c.layer = clampLayer(c.owner().layer());
    world_->addCollisionObject(c.object.get(), groupOf(c.layer), int(matrix_[c.layer]));
    c.inWorld = true;
    // Raises the epoch so that raycastNear refuses lists gathered before this collider stood here;
    // rays do not see triggers.
    if (!trigger) ++staticEpoch_;
    c.followsBody = trigger && c.body;
    joinBranch(c);
    c.childIndex = -1;
    if (!trigger && c.collider->isConcave()) {
        if (auto* mc = dynamic_cast<MeshCollider*>(c.collider); mc && mc->mesh()) {
            const CollisionMesh& mesh = *mc->mesh();
            std::vector<Vec3> tris;
            tris.reserve(mesh.indices.size());
            const Mat4 m = t.localToWorld();
            bool valid = true;
            // Three indices in a row make a triangle, and corners are stored in world space, so
            // any later move has to rebuild them. One index beyond the vertices drops the whole
            // set, and the collider then has no ground triangles, only its Bullet shape.
            for (std::uint32_t i : mesh.indices) {
                if (i >= mesh.vertices.size()) {
                    valid = false;
                    break;
                }
                tris.push_back(Vec3(m * Vec4(mesh.vertices[i], 1.0f)));
            }
            if (valid && !tris.empty()) {
                c.groundTriangles = std::move(tris);
                ground_->invalidate();
            }
        }
    }
    c.stamp = t.changeStamp();
    c.dirty = false;
}

// A layer change: the object's Bullet proxy takes its new group and mask, and
// bodies are taken out and put back so that Bullet drops their old contacts and
// tests every overlapping pair afresh under the new matrix.
void PhysicsWorld::refreshLayer(int layerA, int layerB) {
    // Makes raycastNear turn down the cars' kept lists until they are gathered again.
    ++staticEpoch_;
    for (auto& c : colliders_) {
        if (!c->inWorld || (c->layer != layerA && c->layer != layerB)) continue;
        btBroadphaseProxy* p = c->object->getBroadphaseHandle();
        p->m_collisionFilterMask = int(matrix_[c->layer]);
        broadphase_->getOverlappingPairCache()->cleanProxyFromPairs(p, dispatcher_.get());
    }
    for (auto& b : bodies_) {
        if (!b->inWorld || (b->layer != layerA && b->layer != layerB)) continue;
        world_->removeRigidBody(b->rb.get());
        world_->addRigidBody(b->rb.get(), groupOf(b->layer), int(matrix_[b->layer]));
        // Awake, so that its contacts are found again in the next step.
        if (!b->body->isKinematic()) b->rb->activate(true);
    }
    // Standalone colliders whose pairs were cleaned are found again through the
    // bodies put back; a trigger on one of the layers with a body on another
    // needs its pairs back too.
    for (auto& c : colliders_) {
        if (!c->inWorld || (c->layer != layerA && c->layer != layerB)) continue;
        // Cleaning a proxy frees its algorithms but does not ask the filter again; that happens
        // when a pair is added, so the object has to leave and come back.
        world_->removeCollisionObject(c->object.get());
        world_->addCollisionObject(c->object.get(), groupOf(c->layer), int(matrix_[c->layer]));
    }
}

void PhysicsWorld::ignoreLayerCollision(int layerA, int layerB, bool ignore) {
    if (layerA < 0 || layerA >= kLayerCount || layerB < 0 || layerB >= kLayerCount) {
        log::warning("ignoreLayerCollision: layers run from 0 to 31");
        return;
    }
    // The matrix is kept symmetric: ignoring layers 3 and 5 clears bit 5 in row 3 and bit 3 in row
    // 5.
    const std::uint32_t bitA = 1u << layerA, bitB = 1u << layerB;
    const std::uint32_t before = matrix_[layerA];
    if (ignore) {
        matrix_[layerA] &= ~bitB;
        matrix_[layerB] &= ~bitA;
    } else {
        matrix_[layerA] |= bitB;
        matrix_[layerB] |= bitA;
    }
    // Both rows change together, so one row tells whether anything changed; a repeated call costs
    // no refresh.
    if (matrix_[layerA] == before || !world_) return;
    // Records in the world must be built and the dead dropped before refreshLayer handles their
    // proxies.
    sync();
    refreshLayer(layerA, layerB);
}

bool PhysicsWorld::getIgnoreLayerCollision(int layerA, int layerB) const {
    // Layers out of range count as not ignored.
    if (layerA < 0 || layerA >= kLayerCount || layerB < 0 || layerB >= kLayerCount) return false;
    return !(matrix_[layerA] & (1u << layerB));
}

int PhysicsWorld::layerCollisionMask(int layer) const { return int(matrix_[clampLayer(layer)]); }

void PhysicsWorld::syncTransforms() {
    for (auto& bp : bodies_) {
        BodyState& b = *bp;
        if (!b.inWorld) continue;
        Object& o = b.owner();
        if (clampLayer(o.layer()) != b.layer) {
            b.layer = clampLayer(o.layer());
            b.nearEpoch = 0;
            // Bullet takes group and mask when a body is added, so a new layer means taking it out
            // and putting it back.
            world_->removeRigidBody(b.rb.get());
            world_->addRigidBody(b.rb.get(), groupOf(b.layer), int(matrix_[b.layer]));
            if (!b.body->isKinematic()) b.rb->activate(true);
        }
        const std::uint64_t stamp = o.transform().changeStamp();
        // writeBack stores the stamp of its own write, so a different stamp here means someone
        // else moved the object.
        if (stamp != b.stamp) {
            // Moved by code: the body goes there and keeps its velocity.
            const Quat r = o.transform().rotation();
            const btTransform to(toBt(r), toBt(o.transform().position() + r * b.com));
            b.rb->setWorldTransform(to);
            // A kinematic body keeps its old interpolation transform on purpose of its motion:
            // Bullet works out its velocity from the step between that and the new pose.
            if (!b.body->isKinematic()) {
                b.rb->setInterpolationWorldTransform(to);
                b.rb->activate(true);
            }
            world_->updateSingleAabb(b.rb.get());
            b.stamp = stamp;
        }
        // A child collider moved relative to the body: rebuild the shape.
        for (ColliderState* c : b.colliders) {
            const std::uint64_t cs = c->owner().transform().changeStamp();
            // A child's stamp counts only if it is later than the body's own: child 12 with body
            // 10 asks for a rebuild, child 12 with body 12 does not.
            if (cs != c->stamp && cs > stamp) b.dirty = buildPending_ = true;
        }
    }
    // Colliders standing alone: only the branches of the hierarchy that code
    // touched since the last step, read in id order as the whole list would be.
    // A new parent or layer anywhere regroups them and reads them all.
    const bool restructured = Object::structureChanges() != structureSeen_;
    if (restructured || branchesStale_) groupBranches();
    moved_.clear();
    int touched = 0;
    for (Branch& br : branches_) {
        if (br.members.empty()) continue;  // its root may be gone
        const std::uint64_t s = br.root->branchStamp();
        // A branch whose stamp was seen already is skipped whole, without looking at its
        // colliders.
        if (s == br.seen && !restructured) continue;
        br.seen = s;
        moved_.insert(moved_.end(), br.members.begin(), br.members.end());
        ++touched;
    }
    // The members of one branch are already in id order, so sorting is needed only when several
    // were joined together.
    if (touched > 1) std::sort(moved_.begin(), moved_.end(), [](auto* x, auto* y) { return x->id < y->id; });
    for (ColliderState* cp : moved_) {
        ColliderState& c = *cp;
        if (!c.inWorld) continue;
        const Transform& t = c.owner().transform();
        if (clampLayer(c.owner().layer()) != c.layer) {
            // The rebuild adds the object again, and with that it gets the new layer's group and
            // mask.
            c.dirty = buildPending_ = true;
            continue;
        }
        const std::uint64_t stamp = t.changeStamp();
        if (stamp == c.stamp) continue;
        // A new scale needs a new shape, and ground triangles are stored in world space, so for
        // these two moving the Bullet object is not enough.
        if (glm::abs(t.lossyScale()) != c.scale || c.hasGround()) {
            c.dirty = buildPending_ = true;  // rebuilt by the sync that follows
            continue;
        }
        c.object->setWorldTransform(btTransform(toBt(t.rotation()), toBt(t.transformPoint(c.collider->center()))));
        world_->updateSingleAabb(c.object.get());
        c.stamp = stamp;
        if (c.object->getUserIndex() != kKindTrigger) ++staticEpoch_;
    }
}

void PhysicsWorld::groupBranches() {
    // Cleared first, because joinBranch does nothing while the groups are stale.
    branchesStale_ = false;
    structureSeen_ = Object::structureChanges();
    branches_.clear();
    branchOf_.clear();
    followers_.clear();
    for (auto& cp : colliders_) {
        cp->branch = -1;
        if (cp->inWorld) joinBranch(*cp);
    }
}

namespace {
// Keeps the list in id order without sorting it again.
template <class T>
void insertById(std::vector<T*>& list, T* s) {
    list.insert(std::upper_bound(list.begin(), list.end(), s, [](auto* x, auto* y) { return x->id < y->id; }), s);
}
template <class T>
void eraseFrom(std::vector<T*>& list, T* s) {
    if (auto it = std::find(list.begin(), list.end(), s); it != list.end()) list.erase(it);
}
}  // namespace

// Gates come and go as cars pass, so a collider joins and leaves its group by
// itself; only a new parent or layer somewhere regroups them all.
void PhysicsWorld::joinBranch(ColliderState& c) {
    if (branchesStale_) return;  // all are grouped at the next step
    const Object* root = &c.owner();
    while (root->parent()) root = root->parent();
    // A new root takes the next index, which is the place push_back then fills. leaveBranch may
    // empty a branch but does not erase it, so the indices held by other colliders stay good.
    auto [it, fresh] = branchOf_.emplace(root, branches_.size());
    if (fresh) branches_.push_back(Branch{});
    Branch& br = branches_[it->second];
    if (br.members.empty()) br = Branch{&root->transform(), 0, {}};  // new, or the root is a newcomer at an old address
    insertById(br.members, &c);
    c.branch = int(it->second);
    if (c.followsBody) insertById(followers_, &c);
}

void PhysicsWorld::leaveBranch(ColliderState& c) {
    if (c.branch < 0) return;
    // Stale lists are left alone, as groupBranches clears them before they are next read.
    if (!branchesStale_) {
        eraseFrom(branches_[std::size_t(c.branch)].members, &c);
        eraseFrom(followers_, &c);
    }
    c.branch = -1;
}

void PhysicsWorld::writeBack() {
    for (auto& bp : bodies_) {
        BodyState& b = *bp;
        if (!b.dynamic() || !b.rb->isActive()) continue;
        const btTransform& t = b.rb->getWorldTransform();
        // Bullet's rotation is normalised again before it reaches the transform, so that rounding
        // does not build up there.
        const Quat r = glm::normalize(toQuat(t.getRotation()));
        Transform& tr = b.owner().transform();
        // Takes the centre of mass off again: with com (0, 0.5, 0), no rotation and Bullet's
        // origin at y = 2, the object goes to y = 1.5.
        tr.setPositionAndRotation(toVec(t.getOrigin()) - r * b.com, r);
        b.stamp = tr.changeStamp();
    }
    // Comes after the bodies, because a follower's pose is read from the hierarchy they have just
    // moved.
    for (ColliderState* cp : followers_) {
        ColliderState& c = *cp;
        // removeBody clears followsBody without touching followers_, so the list can hold a
        // trigger that no longer follows.
        if (!c.inWorld || !c.followsBody) continue;
        const Transform& t = c.owner().transform();
        c.object->setWorldTransform(btTransform(toBt(t.rotation()), toBt(t.transformPoint(c.collider->center()))));
        world_->updateSingleAabb(c.object.get());
        c.stamp = t.changeStamp();
    }
}

// Works out once what applyDrag multiplies by. With h = 0.02, a drag of 0.5 gives 0.99; a drag of
// 60 would give -0.2 and is held at 0, so the body stops instead of turning back. The list keeps
// raw body pointers, so it must not be used after a rebuild.
void PhysicsWorld::prepareDrag(float h) {
    dragged_.clear();
    for (auto& bp : bodies_) {
        BodyState& b = *bp;
        if (!b.dynamic()) continue;
        const float lin = std::max(0.0f, 1.0f - b.body->drag() * h);
        const float ang = std::max(0.0f, 1.0f - b.body->angularDrag() * h);
        if (lin != 1.0f || ang != 1.0f) dragged_.push_back({b.rb.get(), lin, ang});
    }
}

void PhysicsWorld::applyDrag() {
    // A body pushed by a wheel standing on it wakes up within the substeps, so
    // whether each one is awake is asked every time.
    for (const DragStep& d : dragged_) {
        btRigidBody& rb = *d.rb;
        if (!rb.isActive()) continue;
        if (d.lin != 1.0f) rb.setLinearVelocity(rb.getLinearVelocity() * d.lin);
        if (d.ang != 1.0f) rb.setAngularVelocity(rb.getAngularVelocity() * d.ang);
    }
}

void PhysicsWorld::fixedStep(float h) {
    // Written as !(h > 0) so that a NaN step is refused as well.
    if (ending_ || !world_ || !(h > 0)) return;
    stepping_ = true;
    sync();
    syncTransforms();
    // The second sync rebuilds what syncTransforms marked dirty; without it the step would run on
    // old shapes and layers.
    sync();
    // Read after the last rebuild and before the wheels and the solver change the velocities.
    for (auto& b : bodies_)
        if (b->inWorld) b->stepStartVelocity = toVec(b->rb->getLinearVelocity());
    runWheels(h);
    // With no substeps allowed, Bullet advances by exactly h in one go and carries no leftover
    // time over.
    world_->stepSimulation(h, 0, h);
    // Keep frozen axes exactly still (the solver can leak a little through a
    // turned inertia).
    for (auto& b : bodies_) {
        if (!b->dynamic() || b->body->constraints() == RigidBodyConstraints::None) continue;
        b->rb->setLinearVelocity(b->rb->getLinearVelocity() * b->rb->getLinearFactor());
        b->rb->setAngularVelocity(b->rb->getAngularVelocity() * b->rb->getAngularFactor());
    }
    writeBack();
    std::vector<Event> events;
    collectContacts(events);
    stepping_ = false;
    // Events are gathered first and sent last, so handlers run when the objects have their new
    // poses and stepping_ is false again.
    dispatch(events);
}

}  // namespace eng
