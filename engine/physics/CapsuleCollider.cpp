/*
 * Builds Bullet capsules and their volume from a radius, a full height and an axis; both go
 * through scaled, so shape and volume agree on the dimensions.
 */
#include "engine/physics/CapsuleCollider.h"

#include <algorithm>
#include <cmath>

#include "engine/physics/PhysicsInternal.h"

namespace eng {

namespace {
struct Dimensions {
    float radius, cylinder;  // cap radius, length of the straight part
};
// The larger cross scale widens the caps, which stay round. Radius 0.5 and height 2 along Y at
// scale (1, 2, 3) give r = 1.5, total 4 and a straight part of 1. A height below two radii leaves
// a sphere.
Dimensions scaled(float radius, float height, int axis, const Vec3& scale) {
    float along = scale[axis];
    float across = std::max(scale[(axis + 1) % 3], scale[(axis + 2) % 3]);
    float r = std::max(radius * across, 1e-3f);
    float total = std::max(height * along, 2 * r);
    return {r, total - 2 * r};
}
}  // namespace

void CapsuleCollider::setRadius(float r) {
    radius_ = std::fabs(r);
    shapeChanged();
}

void CapsuleCollider::setHeight(float h) {
    height_ = std::fabs(h);
    shapeChanged();
}

void CapsuleCollider::setDirection(Axis a) {
    axis_ = a;
    shapeChanged();
}

void CapsuleCollider::setCenter(const Vec3& c) {
    center_ = c;
    shapeChanged();
}

std::unique_ptr<btCollisionShape> CapsuleCollider::createShape(const Vec3& scale) const {
    Dimensions d = scaled(radius_, height_, axis_, scale);
    switch (axis_) {
        case X: return std::make_unique<btCapsuleShapeX>(d.radius, d.cylinder);
        case Z: return std::make_unique<btCapsuleShapeZ>(d.radius, d.cylinder);
        default: return std::make_unique<btCapsuleShape>(d.radius, d.cylinder);
    }
}

float CapsuleCollider::volume(const Vec3& scale) const {
    Dimensions d = scaled(radius_, height_, axis_, scale);
    const float pi = 3.14159265f;
    // Cylinder plus the two caps as one sphere, with pi r² factored out.
    return pi * d.radius * d.radius * (d.cylinder + 4.0f / 3.0f * d.radius);
}

}  // namespace eng
