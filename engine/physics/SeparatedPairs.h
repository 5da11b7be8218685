#pragma once
// Bullet runs a full closest-point search (GJK over every corner of a car's
// hull) for each pair of convex shapes whose world bounds overlap, though most
// such pairs are plainly apart: two cars one behind the other, a car beside a
// wall box turned at an angle. For the convex pairs a car meets (hull or box
// against hull or box) the world's dispatcher makes an algorithm that first
// looks at the two shapes' own boxes, turned with them, and passes the search
// over when those lie further apart than any contact could be found at while
// the pair's manifold is empty. Bullet's search would then add no point and
// drop none, so the step's results are the same to the bit.
//
// Likewise a body's compound shape against another object is passed over while
// none of its children holds an algorithm of its own and the two objects'
// broadphase boxes (which hold each child's bounds and the other's, with room
// to spare) do not meet: the children's bounds test, all Bullet would do, is
// answered already.
class btCollisionAlgorithmCreateFunc;
class btCollisionConfiguration;
class btCollisionDispatcher;
class btCollisionObjectWrapper;

namespace eng {

// Whether the bounds of the two wrapped convex shapes, each in its own frame,
// lie more than `gap` apart along one of their six face normals.
bool boundsApart(const btCollisionObjectWrapper& a, const btCollisionObjectWrapper& b, float gap);

class SeparatedPairs {
public:
    // Installs itself for the convex pairs of hulls and boxes and for compounds
    // against anything. Lives as long as the dispatcher.
    SeparatedPairs(btCollisionDispatcher& dispatcher, btCollisionConfiguration& config);
    ~SeparatedPairs();
    SeparatedPairs(const SeparatedPairs&) = delete;
    SeparatedPairs& operator=(const SeparatedPairs&) = delete;

    // What the dispatcher makes the pair's algorithm with now.
    btCollisionAlgorithmCreateFunc* createFunc(int shapeTypeA, int shapeTypeB) const;

private:
    struct Impl;
    Impl* impl_;
};

}  // namespace eng
