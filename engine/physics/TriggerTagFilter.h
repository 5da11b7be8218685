#pragma once
// A trigger that belongs to one car (a gate's box for that car's tag, its pit
// box) means nothing to the other cars, yet Bullet would still run its
// closest-point tests between the box and every car that drives through it.
// For such pairs the world's dispatcher makes a collision algorithm that keeps
// the pair's contact manifold exactly when the real one would (so the order of
// every other manifold, and with it the solver's work, stays the same) but
// never looks for contact points: no test, and no trigger event either side.
#include <functional>

class btCollisionAlgorithmCreateFunc;
class btCollisionDispatcher;
class btCollisionObject;

namespace eng {

// Whether a and b are a tagged trigger and a body of another tag (either order).
bool strangers(const btCollisionObject* a, const btCollisionObject* b);

class TriggerTagFilter {
public:
    // What the dispatcher would make a pair of two shape types with otherwise.
    using Usual = std::function<btCollisionAlgorithmCreateFunc*(int shapeTypeA, int shapeTypeB)>;

    // Installs itself for the shape pairs a trigger box meets a car in. Lives
    // as long as the dispatcher.
    TriggerTagFilter(btCollisionDispatcher& dispatcher, const Usual& usualFor);
    ~TriggerTagFilter();
    TriggerTagFilter(const TriggerTagFilter&) = delete;
    TriggerTagFilter& operator=(const TriggerTagFilter&) = delete;

private:
    struct Impl;
    Impl* impl_;
};

}  // namespace eng
