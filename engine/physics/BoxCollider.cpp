#include "engine/physics/BoxCollider.h"

#include <glm/common.hpp>

#include "engine/physics/PhysicsInternal.h"

namespace eng {

void BoxCollider::setSize(const Vec3& s) {
    size_ = glm::abs(s);
    shapeChanged();
}

void BoxCollider::setCenter(const Vec3& c) {
    center_ = c;
    shapeChanged();
}

std::unique_ptr<btCollisionShape> BoxCollider::createShape(const Vec3& scale) const {
    Vec3 half = glm::max(size_ * scale * 0.5f, Vec3(1e-3f));
    auto shape = std::make_unique<btBoxShape>(toBt(half));
    // Bullet shrinks the box by its margin and adds it back around it, so the
    // margin must stay below the smallest half extent to keep the true size.
    shape->setMargin(std::min(0.04f, 0.5f * std::min({half.x, half.y, half.z})));
    return shape;
}

float BoxCollider::volume(const Vec3& scale) const {
    Vec3 s = size_ * scale;
    return s.x * s.y * s.z;
}

}  // namespace eng
