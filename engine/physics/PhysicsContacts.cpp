// Contacts and triggers: after each Bullet step the world reads the touching
// pairs from Bullet's contact manifolds, compares them with the pairs of the
// step before and tells the components of both objects what began, went on and
// ended. Several manifolds of one pair of objects (a body made of several
// colliders) make one event.
#include <algorithm>

#include <BulletCollision/CollisionDispatch/btInternalEdgeUtility.h>

#include "engine/core/Object.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsInternal.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/RigidBody.h"
#include "engine/physics/TriggerTagFilter.h"

namespace eng {

namespace {

// A contact counts as begun when the surfaces are this close; it ends only when
// Bullet drops the last point (beyond its breaking distance), so a car scraping
// along a wall makes one collision, not one per flicker.
constexpr float kTouchDistance = 0.005f;

struct Side {
    Object* object = nullptr;
    BodyState* body = nullptr;      // null for a static collider or a trigger
    ColliderState* single = nullptr;  // the static collider or trigger itself
};

Side sideOf(const btCollisionObject* o) {
    Side s;
    if (o->getUserIndex() == kKindBody) {
        s.body = static_cast<BodyState*>(o->getUserPointer());
        s.object = &s.body->owner();
    } else {
        s.single = static_cast<ColliderState*>(o->getUserPointer());
        s.object = &s.single->owner();
    }
    return s;
}

// The collider of a side at a manifold point (a body's child index).
Collider* colliderAt(const Side& s, int index) {
    if (s.single) return s.single->collider;
    if (!s.body || s.body->colliders.empty()) return nullptr;
    if (index >= 0 && index < int(s.body->colliders.size())) return s.body->colliders[std::size_t(index)]->collider;
    return s.body->colliders.front()->collider;
}

Handle<Collider> handleOf(Collider* c) { return c ? c->handle<Collider>() : Handle<Collider>(); }
Handle<RigidBody> handleOf(BodyState* b) { return b ? b->body->handle<RigidBody>() : Handle<RigidBody>(); }

const BodyState* carOf(const btCollisionObject* o) {
    if (o->getUserIndex() != kKindBody) return nullptr;
    const auto* b = static_cast<const BodyState*>(o->getUserPointer());
    return b && !b->wheels.empty() ? b : nullptr;
}

// Below this the contact normal's level part is too small to say which way two
// cars should part (their hulls overlap deeper than they are tall).
constexpr float kMinLevelNormal = 0.7f;

// Two cars meet body on body, the way cars on a road do: they push each other
// apart level with the ground and never up. A fast car that closes by more than
// a hull's height in one step would otherwise be parted the short way, upwards,
// and be thrown over the other. The contact keeps its depth; its normal becomes
// level, from the normal's own level part or, when that is too small, from the
// line between the two cars; the second point is moved to match, so that Bullet
// keeps the point from step to step. (A body's Bullet origin is its centre of
// mass.)
bool levelCarContact(btManifoldPoint& cp, const btCollisionObject* a, const btCollisionObject* b) {
    const btVector3 up(0, 1, 0);
    btVector3 n = cp.m_normalWorldOnB;  // from b towards a
    btVector3 level = n - up * n.dot(up);
    if (level.length() < kMinLevelNormal) {
        level = a->getWorldTransform().getOrigin() - b->getWorldTransform().getOrigin();
        level -= up * level.dot(up);
    }
    if (level.length2() < 1e-8f) return false;
    n = level.normalized();
    cp.m_normalWorldOnB = n;
    // The push acts at the height of the two centres of mass: a knock from
    // behind low or high on the hull would pitch the car, and its wheels pushed
    // into the road would then throw it up.
    const float y = 0.5f * (a->getWorldTransform().getOrigin().y() + b->getWorldTransform().getOrigin().y());
    cp.m_positionWorldOnA.setY(y);
    cp.m_localPointA = a->getWorldTransform().invXform(cp.m_positionWorldOnA);
    cp.m_positionWorldOnB = cp.m_positionWorldOnA - n * cp.m_distance1;
    cp.m_localPointB = b->getWorldTransform().invXform(cp.m_positionWorldOnB);
    btPlaneSpace1(n, cp.m_lateralFrictionDir1, cp.m_lateralFrictionDir2);
    return true;
}

// Bullet calls this for each new contact point of a body that asked for it.
// A triangle mesh is always the second object of its pair.
bool contactAdded(btManifoldPoint& cp, const btCollisionObjectWrapper* w0, int, int, const btCollisionObjectWrapper* w1,
                  int part1, int index1) {
    const btCollisionObject* a = w0->getCollisionObject();
    const btCollisionObject* b = w1->getCollisionObject();
    if (carOf(a) && carOf(b)) return levelCarContact(cp, a, b);
    // A body sliding over a triangle mesh (the road under a car's nose dipping
    // after a knock) meets it on the face, never on an edge between two of its
    // triangles, which would act as a ramp and launch the car.
    if (b->getCollisionShape()->getShapeType() == TRIANGLE_MESH_SHAPE_PROXYTYPE) {
        btAdjustInternalEdgeContacts(cp, w1, w0, part1, index1);
        return true;
    }
    return false;
}

}  // namespace

void installContactRules() { gContactAddedCallback = contactAdded; }

void PhysicsWorld::collectContacts(std::vector<Event>& events) {
    struct Current {
        TouchingPair pair;
        bool close = false;
        std::vector<ContactPoint> pointsA;  // as seen by side a
    };
    std::vector<Current> triggers, collisions;

    const int count = dispatcher_->getNumManifolds();
    for (int i = 0; i < count; ++i) {
        btPersistentManifold* m = dispatcher_->getManifoldByIndexInternal(i);
        const int n = m->getNumContacts();
        if (n == 0) continue;
        const btCollisionObject* o0 = m->getBody0();
        const btCollisionObject* o1 = m->getBody1();
        const int k0 = o0->getUserIndex(), k1 = o1->getUserIndex();
        if (k0 == kKindTrigger || k1 == kKindTrigger) {
            const btCollisionObject* trig = k0 == kKindTrigger ? o0 : o1;
            const btCollisionObject* other = k0 == kKindTrigger ? o1 : o0;
            // Shapes the tag filter lets meet still touch; a stranger is never news.
            if (other->getUserIndex() != kKindBody || strangers(trig, other)) continue;
            bool inside = false;
            for (int p = 0; p < n && !inside; ++p) inside = m->getContactPoint(p).getDistance() < 0;
            if (!inside) continue;
            Side t = sideOf(trig), b = sideOf(other);
            PairKey key{t.object->creationIndex(), b.object->creationIndex()};
            auto it = std::find_if(triggers.begin(), triggers.end(), [&](auto& c) { return c.pair.key == key; });
            if (it != triggers.end()) continue;
            Current c;
            c.pair = TouchingPair{key, t.object->handle(), b.object->handle(), {}, handleOf(b.body),
                                  handleOf(t.single->collider), {}, nullptr, b.body};
            triggers.push_back(std::move(c));
            continue;
        }
        Side s0 = sideOf(o0), s1 = sideOf(o1);
        if (s0.object == s1.object) continue;
        const bool flip = s0.object->creationIndex() > s1.object->creationIndex();
        const Side& a = flip ? s1 : s0;
        const Side& b = flip ? s0 : s1;
        PairKey key{a.object->creationIndex(), b.object->creationIndex()};
        auto it = std::find_if(collisions.begin(), collisions.end(), [&](auto& c) { return c.pair.key == key; });
        if (it == collisions.end()) {
            Current c;
            c.pair = TouchingPair{key, a.object->handle(), b.object->handle(), handleOf(a.body), handleOf(b.body),
                                  {}, {}, a.body, b.body};
            collisions.push_back(std::move(c));
            it = collisions.end() - 1;
        }
        for (int p = 0; p < n; ++p) {
            const btManifoldPoint& pt = m->getContactPoint(p);
            if (pt.getDistance() <= kTouchDistance) it->close = true;
            // Bullet's normal points from body 1 towards body 0.
            ContactPoint cp;
            cp.point = toVec((pt.getPositionWorldOnA() + pt.getPositionWorldOnB()) * 0.5f);
            cp.normal = toVec(pt.m_normalWorldOnB) * (flip ? -1.0f : 1.0f);
            cp.separation = pt.getDistance();
            Collider* c0 = colliderAt(s0, pt.m_index0);
            Collider* c1 = colliderAt(s1, pt.m_index1);
            cp.thisCollider = handleOf(flip ? c1 : c0);
            cp.otherCollider = handleOf(flip ? c0 : c1);
            it->pointsA.push_back(std::move(cp));
        }
        if (!it->pair.colliderA.get() && !it->pointsA.empty()) {
            it->pair.colliderA = it->pointsA.front().thisCollider;
            it->pair.colliderB = it->pointsA.front().otherCollider;
        }
    }

    auto inPrevious = [](const std::vector<TouchingPair>& prev, const PairKey& k) {
        auto it = std::lower_bound(prev.begin(), prev.end(), k, [](const TouchingPair& x, const PairKey& y) { return x.key < y; });
        return it != prev.end() && it->key == k;
    };
    auto inCurrent = [](const std::vector<Current>& cur, const PairKey& k) {
        return std::any_of(cur.begin(), cur.end(), [&](auto& c) { return c.pair.key == k; });
    };

    // Triggers.
    std::vector<TouchingPair> nextTriggers;
    for (Current& c : triggers) {
        if (!inPrevious(triggerPairs_, c.pair.key)) {
            Event e{Event::TriggerEnter, c.pair.a, c.pair.b, c.pair.colliderA, {}, {}};
            events.push_back(std::move(e));
        }
        nextTriggers.push_back(c.pair);
    }
    for (const TouchingPair& p : triggerPairs_)
        if (!inCurrent(triggers, p.key)) events.push_back(Event{Event::TriggerExit, p.a, p.b, p.colliderA, {}, {}});

    // Collisions.
    auto velocityOf = [](BodyState* b) { return b ? b->stepStartVelocity : Vec3(0); };
    auto make = [](const TouchingPair& p, Vec3 relA, std::vector<ContactPoint> pointsA, bool forB) {
        Collision c;
        c.other = forB ? p.a : p.b;
        c.otherBody = forB ? p.bodyA : p.bodyB;
        c.otherCollider = forB ? p.colliderA : p.colliderB;
        c.relativeVelocity = forB ? -relA : relA;
        if (forB) {
            for (ContactPoint& cp : pointsA) {
                cp.normal = -cp.normal;
                std::swap(cp.thisCollider, cp.otherCollider);
            }
        }
        c.contacts = std::move(pointsA);
        return c;
    };
    std::vector<TouchingPair> nextCollisions;
    for (Current& c : collisions) {
        const bool was = inPrevious(collisionPairs_, c.pair.key);
        if (!was && !c.close) continue;
        const Vec3 rel = velocityOf(c.pair.stateA) - velocityOf(c.pair.stateB);
        Event e{was ? Event::CollisionStay : Event::CollisionEnter, c.pair.a, c.pair.b, {},
                make(c.pair, rel, c.pointsA, false), make(c.pair, rel, c.pointsA, true)};
        events.push_back(std::move(e));
        TouchingPair kept = c.pair;
        kept.stateA = kept.stateB = nullptr;
        nextCollisions.push_back(std::move(kept));
    }
    for (const TouchingPair& p : collisionPairs_) {
        if (inCurrent(collisions, p.key)) continue;
        // Ended: the velocities are those at the start of this step.
        Vec3 va(0), vb(0);
        if (RigidBody* b = p.bodyA.get(); b && b->state()) va = b->state()->stepStartVelocity;
        if (RigidBody* b = p.bodyB.get(); b && b->state()) vb = b->state()->stepStartVelocity;
        events.push_back(Event{Event::CollisionExit, p.a, p.b, {}, make(p, va - vb, {}, false),
                               make(p, va - vb, {}, true)});
    }

    auto byKey = [](const TouchingPair& x, const TouchingPair& y) { return x.key < y.key; };
    std::sort(nextTriggers.begin(), nextTriggers.end(), byKey);
    std::sort(nextCollisions.begin(), nextCollisions.end(), byKey);
    for (auto& p : nextTriggers) p.stateA = p.stateB = nullptr;
    triggerPairs_ = std::move(nextTriggers);
    collisionPairs_ = std::move(nextCollisions);
}

void PhysicsWorld::forgetPairsOf(std::uint64_t index, PairSide side) {
    auto drop = [](std::vector<TouchingPair>& v, auto pred) { v.erase(std::remove_if(v.begin(), v.end(), pred), v.end()); };
    switch (side) {
        case PairSide::Body:
            drop(collisionPairs_, [index](auto& p) { return p.key.a == index || p.key.b == index; });
            drop(triggerPairs_, [index](auto& p) { return p.key.b == index; });
            break;
        case PairSide::Static:
            drop(collisionPairs_, [index](auto& p) { return p.key.a == index || p.key.b == index; });
            break;
        case PairSide::Trigger:
            drop(triggerPairs_, [index](auto& p) { return p.key.a == index; });
            break;
    }
}

namespace {

template <class F>
void tell(Object* obj, F&& call) {
    if (!obj || obj->destroyed() || !obj->activeInHierarchy()) return;
    std::vector<Component*> list;
    list.reserve(obj->components().size());
    for (auto& c : obj->components()) list.push_back(c.get());
    for (Component* c : list) {
        if (obj->destroyed()) return;
        if (!c->destroyed() && c->isActiveAndEnabled()) call(*c);
    }
}

bool stillArmed(const Handle<Collider>& trigger) {
    Collider* t = trigger.get();
    return t && t->state() && t->isActiveAndEnabled() && t->isTrigger();
}

}  // namespace

void PhysicsWorld::dispatch(std::vector<Event>& events) {
    for (Event& e : events) {
        if (ending_) return;
        Object* a = e.a.get();
        Object* b = e.b.get();
        if (!a || !b) continue;
        switch (e.kind) {
            case Event::TriggerEnter:
                if (!stillArmed(e.trigger)) break;
                tell(a, [b](Component& c) { c.onTriggerEnter(*b); });
                if (stillArmed(e.trigger) && e.b.get()) tell(b, [a](Component& c) { c.onTriggerEnter(*a); });
                break;
            case Event::TriggerExit:
                if (!stillArmed(e.trigger)) break;
                tell(a, [b](Component& c) { c.onTriggerExit(*b); });
                if (e.b.get()) tell(b, [a](Component& c) { c.onTriggerExit(*a); });
                break;
            case Event::CollisionEnter:
                tell(a, [&e](Component& c) { c.onCollisionEnter(e.forA); });
                if (e.b.get() && e.a.get()) tell(b, [&e](Component& c) { c.onCollisionEnter(e.forB); });
                break;
            case Event::CollisionStay:
                tell(a, [&e](Component& c) { c.onCollisionStay(e.forA); });
                if (e.b.get() && e.a.get()) tell(b, [&e](Component& c) { c.onCollisionStay(e.forB); });
                break;
            case Event::CollisionExit:
                tell(a, [&e](Component& c) { c.onCollisionExit(e.forA); });
                if (e.b.get() && e.a.get()) tell(b, [&e](Component& c) { c.onCollisionExit(e.forB); });
                break;
        }
    }
}

}  // namespace eng
