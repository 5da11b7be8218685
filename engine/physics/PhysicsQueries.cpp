// Ray casts and the scene-wide Physics front.
#include <algorithm>
#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/Object.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/GroundIndex.h"
#include "engine/physics/PhysicsInternal.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/RigidBody.h"

namespace eng {

// The body wins over the collider, so a hit on a wheel arch or other child under a rigid body
// gives the body's object, not the child's. Both handles are looked up at the call, so an object
// destroyed since the cast gives null.
Object* RayHit::object() const {
    if (RigidBody* b = body.get()) return &b->object();
    if (Collider* c = collider.get()) return &c->object();
    return nullptr;
}

namespace {

// validRay lets an infinite maxDistance through; cutting it to this length keeps the end point
// origin + dir * length finite.
constexpr float kLongestRay = 1e6f;

// Rays see the layers of their mask, never triggers, never the ignored body.
bool rayMaySee(const btBroadphaseProxy* proxy, int mask, const btCollisionObject* ignore) {
    auto* obj = static_cast<const btCollisionObject*>(proxy->m_clientObject);
    // Only the ray's mask is asked, not the object's own mask, so the world's layer matrix has no
    // say in what a ray sees.
    if (!(proxy->m_collisionFilterGroup & mask)) return false;
    // buildStandalone gives this flag to triggers, which is how they stay out of rays.
    if (obj->getCollisionFlags() & btCollisionObject::CF_NO_CONTACT_RESPONSE) return false;
    return obj != ignore;
}

// The child (or triangle) index Bullet reports with a hit.
int shapeIndex(const btCollisionWorld::LocalRayResult& r) {
    return r.m_localShapeInfo ? r.m_localShapeInfo->m_triangleIndex : -1;
}

// Bullet hands over a hit only when it is nearer than the closest so far, so index ends up
// belonging to the hit that the base class keeps. needsCollision is asked by the broadphase walk
// of rayTest, not by rayTestSingle.
struct ClosestRay : btCollisionWorld::ClosestRayResultCallback {
    ClosestRay(const btVector3& from, const btVector3& to, int mask, const btCollisionObject* ignore)
        : ClosestRayResultCallback(from, to), mask_(mask), ignore_(ignore) {}
    bool needsCollision(btBroadphaseProxy* proxy) const override { return rayMaySee(proxy, mask_, ignore_); }
    btScalar addSingleResult(btCollisionWorld::LocalRayResult& r, bool normalInWorld) override {
        index = shapeIndex(r);
        return ClosestRayResultCallback::addSingleResult(r, normalInWorld);
    }
    int index = -1;
    int mask_;
    const btCollisionObject* ignore_;
};

// Collects every hit along the ray. indices grows by one for each hit, in step with the base
// class's own arrays, so entry i describes the same hit in all of them.
struct AllRays : btCollisionWorld::AllHitsRayResultCallback {
    AllRays(const btVector3& from, const btVector3& to, int mask, const btCollisionObject* ignore)
        : AllHitsRayResultCallback(from, to), mask_(mask), ignore_(ignore) {}
    bool needsCollision(btBroadphaseProxy* proxy) const override { return rayMaySee(proxy, mask_, ignore_); }
    btScalar addSingleResult(btCollisionWorld::LocalRayResult& r, bool normalInWorld) override {
        indices.push_back(shapeIndex(r));
        return AllHitsRayResultCallback::addSingleResult(r, normalInWorld);
    }
    std::vector<int> indices;
    int mask_;
    const btCollisionObject* ignore_;
};

// Turns a Bullet hit into handles. The user index says which record the user pointer leads to,
// BodyState or ColliderState, and so must be read before the cast.
RayHit makeHit(const btCollisionObject* obj, const btVector3& point, const btVector3& normal, float distance,
               int index) {
    RayHit h;
    h.point = toVec(point);
    Vec3 n = toVec(normal);
    float len = glm::length(n);
    // A normal of no length cannot be divided by its length; straight up stands in for it.
    h.normal = len > 0 ? n / len : Vec3(0, 1, 0);
    h.distance = distance;
    if (obj->getUserIndex() == kKindBody) {
        auto* b = static_cast<BodyState*>(obj->getUserPointer());
        h.body = b->body->handle<RigidBody>();
        if (!b->colliders.empty()) {
            // Bullet reports the compound child's index, and colliders is kept in child order. An
            // index that is missing or too large, as one from a triangle could be, falls back to
            // the first collider.
            std::size_t i = (index >= 0 && std::size_t(index) < b->colliders.size()) ? std::size_t(index) : 0;
            h.collider = b->colliders[i]->collider->handle<Collider>();
        }
    } else {
        auto* c = static_cast<ColliderState*>(obj->getUserPointer());
        h.collider = c->collider->handle<Collider>();
    }
    return h;
}

// Guards the normalising that follows: a zero, tiny, infinite or NaN direction is refused, as is a
// distance that is zero, negative or NaN.
bool validRay(const Vec3& dir, float maxDistance) {
    const float len = glm::length(dir);
    return std::isfinite(len) && len > 1e-9f && maxDistance > 0 && !std::isnan(maxDistance);
}

}  // namespace

// Null for a body of another world, an unregistered one, or one not yet built into Bullet. As the
// ignored object, null then leaves nothing out.
btRigidBody* PhysicsWorld::rigidOf(const RigidBody* b) const {
    if (!b || !b->state() || b->world_ != this) return nullptr;
    return b->state()->inWorld ? b->state()->rb.get() : nullptr;
}

// A car's own short rays (a wheel looking for the road under it) stay inside
// the box its wheel pass keeps the static things of: testing those, and the
// few bodies whose bounds the ray meets, gives Bullet's answer without walking
// the broadphase and the track's mesh trees.
bool PhysicsWorld::raycastNear(const BodyState& car, const Vec3& origin, const Vec3& dir, float length, int layerMask,
                               std::optional<RayHit>& out) {
    const btVector3 from = toBt(origin), to = toBt(origin + dir * length);
    btVector3 lo = from, hi = from;
    lo.setMin(to);
    hi.setMax(to);
    // False means "cannot tell", not "no hit": the static things have changed since the lists were
    // gathered, or the ray's box leaves the kept one. The caller then makes the full cast.
    if (car.nearEpoch != staticEpoch_ || !boxInside(lo, hi, car.nearLo, car.nearHi)) return false;

    const auto ground = ground_->raycast(ground_->select(colliders_, car.gridsNear, layerMask), origin, dir, length);
    const float best = ground ? ground->distance : length;
    ClosestRay cb(from, to, layerMask, car.rb.get());
    // The ground hit is found first and sets the limit, so Bullet reports only what lies nearer.
    // With a 1.5 m ray and ground at 0.3 m the fraction starts at 0.2, and a wall at 0.6 m is
    // passed over.
    cb.m_closestHitFraction = best / length;
    // This goes straight to the shape without asking needsCollision, so both loops below must
    // check layer, trigger and ignored body themselves.
    auto test = [&](const btCollisionObject* obj) {
        btCollisionWorld::rayTestSingle(btTransform(btQuaternion::getIdentity(), from),
                                        btTransform(btQuaternion::getIdentity(), to),
                                        const_cast<btCollisionObject*>(obj), obj->getCollisionShape(),
                                        obj->getWorldTransform(), cb);
    };
    for (const RayCandidate& cand : car.staticNear) {
        if (!(cand.group & layerMask)) continue;
        // The segment is brought into the candidate's own frame, where its bounds are kept, so the
        // exact test runs only for boxes the ray crosses.
        if (segmentMeetsBox(cand.toLocal * from, cand.toLocal * to, cand.lo, cand.hi)) test(cand.object);
    }
    for (const auto& op : bodies_) {
        const BodyState& o = *op;
        if (&o == &car || !o.inWorld) continue;
        const btBroadphaseProxy* p = o.rb->getBroadphaseHandle();
        if (!p || !rayMaySee(p, layerMask, car.rb.get())) continue;
        // The ray's own box against the body's broadphase box, apart on any one axis being enough
        // to skip it.
        if (p->m_aabbMin.x() > hi.x() || p->m_aabbMax.x() < lo.x() || p->m_aabbMin.y() > hi.y() ||
            p->m_aabbMax.y() < lo.y() || p->m_aabbMin.z() > hi.z() || p->m_aabbMax.z() < lo.z())
            continue;
        test(o.rb.get());
    }
    // An object is recorded only if it beat the ground, so a Bullet hit takes precedence over the
    // ground hit here.
    if (cb.hasHit()) {
        out = makeHit(cb.m_collisionObject, cb.m_hitPointWorld, cb.m_hitNormalWorld, cb.m_closestHitFraction * length,
                      cb.index);
    } else if (ground) {
        RayHit h;
        h.point = origin + dir * best;
        h.normal = ground->normal;
        h.distance = best;
        h.collider = ground->collider->collider->handle<Collider>();
        out = h;
    } else {
        // Clearing out while returning true is a definite miss; raycast does not go on to the full
        // cast.
        out.reset();
    }
    return true;
}

std::optional<RayHit> PhysicsWorld::raycast(const Vec3& origin, const Vec3& direction, float maxDistance,
                                            int layerMask, const RigidBody* ignoreBody) {
    if (!world_ || !validRay(direction, maxDistance)) return std::nullopt;
    // Brings in components added, removed or changed since the last call. Transforms moved by code
    // are not read here; syncTransforms does that.
    sync();
    const float length = std::min(maxDistance, kLongestRay);
    const Vec3 dir = glm::normalize(direction);
    if (rigidOf(ignoreBody)) {
        std::optional<RayHit> near;
        if (raycastNear(*ignoreBody->state(), origin, dir, length, layerMask, near)) return near;
    }
    const btVector3 from = toBt(origin), to = toBt(origin + dir * length);
    ClosestRay cb(from, to, layerMask, rigidOf(ignoreBody));
    world_->rayTest(from, to, cb);
    if (!cb.hasHit()) return std::nullopt;
    return makeHit(cb.m_collisionObject, cb.m_hitPointWorld, cb.m_hitNormalWorld, cb.m_closestHitFraction * length,
                   cb.index);
}

// A cheap test to do before a real cast. False means the ray stays clear of the body's widened
// bounds; true promises nothing.
bool PhysicsWorld::rayMayHit(const Vec3& origin, const Vec3& direction, float maxDistance, const RigidBody& body) {
    if (!world_ || !validRay(direction, maxDistance)) return false;
    sync();
    const btRigidBody* rb = rigidOf(&body);
    if (!rb) return true;  // its colliders may stand in the world on their own
    const float length = std::min(maxDistance, kLongestRay);
    const Vec3 dir = glm::normalize(direction);
    const btVector3 from = toBt(origin), to = toBt(origin + dir * length);
    btVector3 lo, hi;
    rb->getCollisionShape()->getAabb(rb->getWorldTransform(), lo, hi);
    // Bullet's cast against a convex shape may report a grazing ray as a hit
    // a few centimetres clear of it; the bounds are widened far beyond that.
    const float margin = 0.25f + 0.01f * length;
    // The padding is a thousandth of the box's size plus the margin: a 10 m ray widens each side
    // by 0.25 + 0.1 = 0.35 m.
    const btVector3 pad = (hi - lo) * 1e-3f + btVector3(margin, margin, margin);
    return segmentMeetsBox(from, to, lo - pad, hi + pad);
}

std::vector<RayHit> PhysicsWorld::raycastAll(const Vec3& origin, const Vec3& direction, float maxDistance,
                                             int layerMask, const RigidBody* ignoreBody) {
    std::vector<RayHit> out;
    if (!world_ || !validRay(direction, maxDistance)) return out;
    sync();
    const float length = std::min(maxDistance, kLongestRay);
    const Vec3 dir = glm::normalize(direction);
    const btVector3 from = toBt(origin), to = toBt(origin + dir * length);
    AllRays cb(from, to, layerMask, rigidOf(ignoreBody));
    world_->rayTest(from, to, cb);
    const int n = cb.m_collisionObjects.size();
    // Sorting an order of indices leaves Bullet's arrays and cb.indices lined up with each other;
    // equal fractions keep the order in which Bullet reported them.
    std::vector<int> order(std::size_t(std::max(n, 0)));
    for (int i = 0; i < n; ++i) order[std::size_t(i)] = i;
    std::stable_sort(order.begin(), order.end(), [&](int x, int y) { return cb.m_hitFractions[x] < cb.m_hitFractions[y]; });
    // One hit per collision object (a ray across a mesh edge meets two triangles).
    std::vector<const btCollisionObject*> seen;
    // Nearest first, so the hit kept for an object is its closest one. A body made of several
    // colliders counts as one object and gives one hit.
    for (int i : order) {
        const btCollisionObject* obj = cb.m_collisionObjects[i];
        if (std::find(seen.begin(), seen.end(), obj) != seen.end()) continue;
        seen.push_back(obj);
        out.push_back(makeHit(obj, cb.m_hitPointWorld[i], cb.m_hitNormalWorld[i], cb.m_hitFractions[i] * length,
                              cb.indices[std::size_t(i)]));
    }
    return out;
}

// ---- Physics: the current scene's world ---------------------------------------

namespace {
// Null when no engine is running; the calls below then answer with no hit, false, or do nothing.
PhysicsWorld* currentWorld() {
    Engine* e = Engine::currentOrNull();
    if (!e) return nullptr;
    return &e->scene().service<PhysicsWorld>();
}
}  // namespace

Vec3 Physics::gravity() { return Vec3(0, PhysicsWorld::kGravity, 0); }

std::optional<RayHit> Physics::raycast(const Vec3& origin, const Vec3& direction, float maxDistance, int layerMask,
                                       const RigidBody* ignoreBody) {
    PhysicsWorld* w = currentWorld();
    return w ? w->raycast(origin, direction, maxDistance, layerMask, ignoreBody) : std::nullopt;
}

std::vector<RayHit> Physics::raycastAll(const Vec3& origin, const Vec3& direction, float maxDistance, int layerMask,
                                        const RigidBody* ignoreBody) {
    PhysicsWorld* w = currentWorld();
    return w ? w->raycastAll(origin, direction, maxDistance, layerMask, ignoreBody) : std::vector<RayHit>{};
}

bool Physics::rayMayHit(const Vec3& origin, const Vec3& direction, float maxDistance, const RigidBody& body) {
    PhysicsWorld* w = currentWorld();
    return w && w->rayMayHit(origin, direction, maxDistance, body);
}

void Physics::ignoreLayerCollision(int layerA, int layerB, bool ignore) {
    if (PhysicsWorld* w = currentWorld()) w->ignoreLayerCollision(layerA, layerB, ignore);
}

bool Physics::getIgnoreLayerCollision(int layerA, int layerB) {
    PhysicsWorld* w = currentWorld();
    return w && w->getIgnoreLayerCollision(layerA, layerB);
}

}  // namespace eng
