/*
 * Builds the Bullet sphere and its volume from the same scaled radius, so the two agree.
 */
#include "engine/physics/SphereCollider.h"

#include <algorithm>
#include <cmath>

#include "engine/physics/PhysicsInternal.h"

namespace eng {

namespace {
// Radius 0.5 at scale (1, 2, 3) gives 1.5; a zero scale gives the 0.001 floor, so the sphere never
// degenerates.
float scaledRadius(float r, const Vec3& scale) { return std::max(r * std::max({scale.x, scale.y, scale.z}), 1e-3f); }
}  // namespace

void SphereCollider::setRadius(float r) {
    radius_ = std::fabs(r);
    shapeChanged();
}

void SphereCollider::setCenter(const Vec3& c) {
    center_ = c;
    shapeChanged();
}

std::unique_ptr<btCollisionShape> SphereCollider::createShape(const Vec3& scale) const {
    return std::make_unique<btSphereShape>(scaledRadius(radius_, scale));
}

float SphereCollider::volume(const Vec3& scale) const {
    float r = scaledRadius(radius_, scale);
    return 4.0f / 3.0f * 3.14159265f * r * r * r;
}

}  // namespace eng
