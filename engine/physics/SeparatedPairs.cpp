#include "engine/physics/SeparatedPairs.h"

#include <btBulletCollisionCommon.h>
#include <BulletCollision/CollisionDispatch/btCollisionDispatcher.h>
#include <BulletCollision/CollisionDispatch/btCompoundCollisionAlgorithm.h>
#include <BulletCollision/CollisionDispatch/btCompoundCompoundCollisionAlgorithm.h>
#include <BulletCollision/CollisionDispatch/btConvexConvexAlgorithm.h>

#include <cmath>
#include <memory>
#include <new>
#include <vector>

namespace eng {

namespace {

// A little more than the search's own rounding could ever be off by.
constexpr float kSlack = 0.01f;  // m

bool apartAlong(const btVector3& axis, const btVector3& centres, const btMatrix3x3& turnA, const btVector3& halfA,
                const btMatrix3x3& turnB, const btVector3& halfB, float gap) {
    float reach = 0;
    for (int i = 0; i < 3; ++i) {
        reach += halfA[i] * std::fabs(axis.dot(turnA.getColumn(i)));
        reach += halfB[i] * std::fabs(axis.dot(turnB.getColumn(i)));
    }
    return std::fabs(axis.dot(centres)) > reach + gap;
}

// The closest-point test of two convex shapes, passed over while its manifold
// is empty and the shapes' boxes lie further apart than the manifold keeps
// points at.
class ConvexPair : public btConvexConvexAlgorithm {
public:
    using btConvexConvexAlgorithm::btConvexConvexAlgorithm;

    void processCollision(const btCollisionObjectWrapper* a, const btCollisionObjectWrapper* b,
                          const btDispatcherInfo& info, btManifoldResult* out) override {
        // The first test makes the manifold; it is left to Bullet.
        auto* manifold = const_cast<btPersistentManifold*>(getManifold());
        if (manifold && manifold->getNumContacts() == 0) {
            const float gap = manifold->getContactBreakingThreshold() + out->m_closestPointDistanceThreshold +
                              a->getCollisionShape()->getMargin() + b->getCollisionShape()->getMargin() + kSlack;
            if (boundsApart(*a, *b, gap)) {
                out->setPersistentManifold(manifold);
                return;
            }
        }
        btConvexConvexAlgorithm::processCollision(a, b, info, out);
    }
};
// The dispatcher's pool holds algorithms of the size Bullet's own are.
static_assert(sizeof(ConvexPair) == sizeof(btConvexConvexAlgorithm));

struct CreateConvexPair : btCollisionAlgorithmCreateFunc {
    explicit CreateConvexPair(const btConvexConvexAlgorithm::CreateFunc& usual) : usual(usual) {}
    btCollisionAlgorithm* CreateCollisionAlgorithm(btCollisionAlgorithmConstructionInfo& ci,
                                                   const btCollisionObjectWrapper* a,
                                                   const btCollisionObjectWrapper* b) override {
        void* mem = ci.m_dispatcher1->allocateCollisionAlgorithm(sizeof(ConvexPair));
        return new (mem) ConvexPair(ci.m_manifold, ci, a, b, usual.m_pdSolver, usual.m_numPerturbationIterations,
                                    usual.m_minimumPointsPerturbationThreshold);
    }
    const btConvexConvexAlgorithm::CreateFunc& usual;
};

// A body's compound shape against another object, passed over while none of
// its children has an algorithm of its own (so none has a manifold) and the
// two objects' broadphase boxes do not meet: those hold each child's box and
// the other's, and a child whose box misses the other's is all Bullet would
// find. Most such pairs are a car and a long piece of road or kerb whose
// stretched broadphase boxes overlap while the car is metres from it.
template <class Base>
class CompoundPair : public Base {
public:
    using Base::Base;

    void processCollision(const btCollisionObjectWrapper* a, const btCollisionObjectWrapper* b,
                          const btDispatcherInfo& info, btManifoldResult* out) override {
        if (!quiet(*a, *b)) Base::processCollision(a, b, info, out);
    }

private:
    bool quiet(const btCollisionObjectWrapper& a, const btCollisionObjectWrapper& b) const {
        // Only whole objects, as the broadphase knows them.
        if (a.m_parent || b.m_parent) return false;
        const btCollisionObjectWrapper& own = this->m_isSwapped ? b : a;
        const auto* compound = static_cast<const btCompoundShape*>(own.getCollisionShape());
        if (compound->getDynamicAabbTree() || compound->getUpdateRevision() != this->m_compoundShapeRevision ||
            this->m_childCollisionAlgorithms.size() != compound->getNumChildShapes())
            return false;
        for (int i = 0; i < this->m_childCollisionAlgorithms.size(); ++i)
            if (this->m_childCollisionAlgorithms[i]) return false;
        const btBroadphaseProxy* pa = a.getCollisionObject()->getBroadphaseHandle();
        const btBroadphaseProxy* pb = b.getCollisionObject()->getBroadphaseHandle();
        return pa && pb && !TestAabbAgainstAabb2(pa->m_aabbMin, pa->m_aabbMax, pb->m_aabbMin, pb->m_aabbMax);
    }
};
static_assert(sizeof(CompoundPair<btCompoundCollisionAlgorithm>) == sizeof(btCompoundCollisionAlgorithm));
static_assert(sizeof(CompoundPair<btCompoundCompoundCollisionAlgorithm>) ==
              sizeof(btCompoundCompoundCollisionAlgorithm));

template <class Algorithm, bool swapped>
struct CreateCompoundPair : btCollisionAlgorithmCreateFunc {
    btCollisionAlgorithm* CreateCollisionAlgorithm(btCollisionAlgorithmConstructionInfo& ci,
                                                   const btCollisionObjectWrapper* a,
                                                   const btCollisionObjectWrapper* b) override {
        void* mem = ci.m_dispatcher1->allocateCollisionAlgorithm(sizeof(CompoundPair<Algorithm>));
        return new (mem) CompoundPair<Algorithm>(ci, a, b, swapped);
    }
};

}  // namespace

bool boundsApart(const btCollisionObjectWrapper& a, const btCollisionObjectWrapper& b, float gap) {
    btVector3 loA, hiA, loB, hiB;
    a.getCollisionShape()->getAabb(btTransform::getIdentity(), loA, hiA);
    b.getCollisionShape()->getAabb(btTransform::getIdentity(), loB, hiB);
    const btTransform& ta = a.getWorldTransform();
    const btTransform& tb = b.getWorldTransform();
    const btVector3 halfA = (hiA - loA) * 0.5f, halfB = (hiB - loB) * 0.5f;
    const btVector3 centres = tb((loB + hiB) * 0.5f) - ta((loA + hiA) * 0.5f);
    const btMatrix3x3& ra = ta.getBasis();
    const btMatrix3x3& rb = tb.getBasis();
    for (int i = 0; i < 3; ++i) {
        if (apartAlong(ra.getColumn(i), centres, ra, halfA, rb, halfB, gap)) return true;
        if (apartAlong(rb.getColumn(i), centres, ra, halfA, rb, halfB, gap)) return true;
    }
    return false;
}

struct SeparatedPairs::Impl {
    struct Entry {
        int a, b;
        btCollisionAlgorithmCreateFunc* func;
    };
    std::vector<std::unique_ptr<btCollisionAlgorithmCreateFunc>> funcs;
    void install(btCollisionDispatcher& dispatcher, int a, int b, std::unique_ptr<btCollisionAlgorithmCreateFunc> f) {
        installed.push_back({a, b, f.get()});
        dispatcher.registerCollisionCreateFunc(a, b, f.get());
        funcs.push_back(std::move(f));
    }
    std::vector<Entry> installed;
    btCollisionConfiguration* config = nullptr;
};

SeparatedPairs::SeparatedPairs(btCollisionDispatcher& dispatcher, btCollisionConfiguration& config)
    : impl_(new Impl) {
    impl_->config = &config;
    const int pairs[][2] = {{CONVEX_HULL_SHAPE_PROXYTYPE, CONVEX_HULL_SHAPE_PROXYTYPE},
                            {CONVEX_HULL_SHAPE_PROXYTYPE, BOX_SHAPE_PROXYTYPE},
                            {BOX_SHAPE_PROXYTYPE, CONVEX_HULL_SHAPE_PROXYTYPE}};
    for (const auto& p : pairs) {
        // Only where Bullet would run its convex-convex test, with its settings.
        auto* usual = dynamic_cast<btConvexConvexAlgorithm::CreateFunc*>(config.getCollisionAlgorithmCreateFunc(p[0], p[1]));
        if (!usual) continue;
        impl_->install(dispatcher, p[0], p[1], std::make_unique<CreateConvexPair>(*usual));
    }
    // A compound against anything, either way round, where Bullet makes its
    // compound algorithm.
    for (int other = 0; other < MAX_BROADPHASE_COLLISION_TYPES; ++other) {
        const int c = COMPOUND_SHAPE_PROXYTYPE;
        btCollisionAlgorithmCreateFunc* ab = config.getCollisionAlgorithmCreateFunc(c, other);
        btCollisionAlgorithmCreateFunc* ba = config.getCollisionAlgorithmCreateFunc(other, c);
        if (other == c) {
            if (dynamic_cast<btCompoundCompoundCollisionAlgorithm::CreateFunc*>(ab))
                impl_->install(dispatcher, c, c,
                               std::make_unique<CreateCompoundPair<btCompoundCompoundCollisionAlgorithm, false>>());
            continue;
        }
        if (dynamic_cast<btCompoundCollisionAlgorithm::CreateFunc*>(ab))
            impl_->install(dispatcher, c, other, std::make_unique<CreateCompoundPair<btCompoundCollisionAlgorithm, false>>());
        if (dynamic_cast<btCompoundCollisionAlgorithm::SwappedCreateFunc*>(ba))
            impl_->install(dispatcher, other, c, std::make_unique<CreateCompoundPair<btCompoundCollisionAlgorithm, true>>());
    }
}

SeparatedPairs::~SeparatedPairs() { delete impl_; }

btCollisionAlgorithmCreateFunc* SeparatedPairs::createFunc(int shapeTypeA, int shapeTypeB) const {
    for (const Impl::Entry& e : impl_->installed)
        if (e.a == shapeTypeA && e.b == shapeTypeB) return e.func;
    return impl_->config->getCollisionAlgorithmCreateFunc(shapeTypeA, shapeTypeB);
}

}  // namespace eng
