#include "engine/physics/SeparatedPairs.h"

#include <btBulletCollisionCommon.h>
#include <BulletCollision/CollisionDispatch/btCollisionDispatcher.h>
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
    std::vector<std::unique_ptr<CreateConvexPair>> funcs;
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
        impl_->funcs.push_back(std::make_unique<CreateConvexPair>(*usual));
        impl_->installed.push_back({p[0], p[1], impl_->funcs.back().get()});
        dispatcher.registerCollisionCreateFunc(p[0], p[1], impl_->funcs.back().get());
    }
}

SeparatedPairs::~SeparatedPairs() { delete impl_; }

btCollisionAlgorithmCreateFunc* SeparatedPairs::createFunc(int shapeTypeA, int shapeTypeB) const {
    for (const Impl::Entry& e : impl_->installed)
        if (e.a == shapeTypeA && e.b == shapeTypeB) return e.func;
    return impl_->config->getCollisionAlgorithmCreateFunc(shapeTypeA, shapeTypeB);
}

}  // namespace eng
