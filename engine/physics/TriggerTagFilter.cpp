#include "engine/physics/TriggerTagFilter.h"

#include <btBulletCollisionCommon.h>
#include <BulletCollision/CollisionDispatch/btCollisionDispatcher.h>

#include <memory>
#include <new>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Object.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsInternal.h"

namespace eng {

bool strangers(const btCollisionObject* a, const btCollisionObject* b) {
    if (a->getUserIndex() == kKindBody) std::swap(a, b);
    if (a->getUserIndex() != kKindTrigger || b->getUserIndex() != kKindBody) return false;
    auto* trigger = static_cast<const ColliderState*>(a->getUserPointer());
    auto* body = static_cast<const BodyState*>(b->getUserPointer());
    if (!trigger || !body || !trigger->collider || !body->body) return false;
    const std::string& tag = trigger->collider->triggerTag();
    return !tag.empty() && !body->owner().compareTag(tag);
}

namespace {

// Holds the manifold the algorithm it stands in for would hold, over the same
// lifetime, and leaves it empty: Bullet keeps its manifolds in one array that
// a release reorders, so a pair must come and go with its manifold as before.
class NoContacts : public btCollisionAlgorithm {
public:
    // When the usual algorithm makes its own manifold: at its first test (the
    // convex pair) or as it is made (two boxes).
    enum class Manifold { OnFirstTest, AtOnce };

    NoContacts(Manifold when, const btCollisionAlgorithmConstructionInfo& ci, const btCollisionObjectWrapper* a,
               const btCollisionObjectWrapper* b)
        : btCollisionAlgorithm(ci) {
        if (when == Manifold::OnFirstTest) {
            manifold_ = ci.m_manifold;
        } else if (m_dispatcher->needsCollision(a->getCollisionObject(), b->getCollisionObject())) {
            own(a, b);
        }
        atOnce_ = when == Manifold::AtOnce;
    }
    ~NoContacts() override {
        if (owned_ && manifold_) m_dispatcher->releaseManifold(manifold_);
    }
    void processCollision(const btCollisionObjectWrapper* a, const btCollisionObjectWrapper* b,
                          const btDispatcherInfo&, btManifoldResult* result) override {
        if (!manifold_ && !atOnce_) own(a, b);
        if (manifold_) result->setPersistentManifold(manifold_);
    }
    btScalar calculateTimeOfImpact(btCollisionObject*, btCollisionObject*, const btDispatcherInfo&,
                                   btManifoldResult*) override {
        return 1;
    }
    void getAllContactManifolds(btManifoldArray& out) override {
        if (manifold_ && owned_) out.push_back(manifold_);
    }

private:
    void own(const btCollisionObjectWrapper* a, const btCollisionObjectWrapper* b) {
        manifold_ = m_dispatcher->getNewManifold(a->getCollisionObject(), b->getCollisionObject());
        owned_ = true;
    }
    btPersistentManifold* manifold_ = nullptr;
    bool owned_ = false;
    bool atOnce_ = false;
};

}  // namespace

struct TriggerTagFilter::Impl {
    // Makes the stand-in for pairs of strangers and the usual algorithm otherwise.
    struct Create : btCollisionAlgorithmCreateFunc {
        Create(btCollisionAlgorithmCreateFunc* usual, NoContacts::Manifold when) : usual(usual), when(when) {}
        btCollisionAlgorithm* CreateCollisionAlgorithm(btCollisionAlgorithmConstructionInfo& ci,
                                                       const btCollisionObjectWrapper* a,
                                                       const btCollisionObjectWrapper* b) override {
            if (!strangers(a->getCollisionObject(), b->getCollisionObject()))
                return usual->CreateCollisionAlgorithm(ci, a, b);
            void* mem = ci.m_dispatcher1->allocateCollisionAlgorithm(sizeof(NoContacts));
            return new (mem) NoContacts(when, ci, a, b);
        }
        btCollisionAlgorithmCreateFunc* usual;
        NoContacts::Manifold when;
    };
    std::vector<std::unique_ptr<Create>> funcs;
};

TriggerTagFilter::TriggerTagFilter(btCollisionDispatcher& dispatcher, const Usual& usualFor) : impl_(new Impl) {
    // A trigger box meets a car's convex hull or its box.
    struct Pair {
        int a, b;
        NoContacts::Manifold when;
    };
    const Pair pairs[] = {
        {BOX_SHAPE_PROXYTYPE, CONVEX_HULL_SHAPE_PROXYTYPE, NoContacts::Manifold::OnFirstTest},
        {CONVEX_HULL_SHAPE_PROXYTYPE, BOX_SHAPE_PROXYTYPE, NoContacts::Manifold::OnFirstTest},
        {BOX_SHAPE_PROXYTYPE, BOX_SHAPE_PROXYTYPE, NoContacts::Manifold::AtOnce},
    };
    for (const Pair& p : pairs) {
        btCollisionAlgorithmCreateFunc* usual = usualFor(p.a, p.b);
        if (!usual) continue;
        impl_->funcs.push_back(std::make_unique<Impl::Create>(usual, p.when));
        dispatcher.registerCollisionCreateFunc(p.a, p.b, impl_->funcs.back().get());
    }
}

TriggerTagFilter::~TriggerTagFilter() { delete impl_; }

}  // namespace eng
