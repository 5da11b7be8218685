/*
 * Keeps a sphere's unscaled radius and centre; scale arrives as an argument of createShape and
 * volume instead of being stored.
 */
#pragma once
#include "engine/physics/Collider.h"

namespace eng {

class SphereCollider : public Collider {
public:
    SphereCollider() = default;
    explicit SphereCollider(float radius, const Vec3& center = Vec3(0)) : radius_(radius), center_(center) {}

    // Scaled by the largest of the object's three scale factors.
    float radius() const { return radius_; }
    void setRadius(float r);
    Vec3 center() const override { return center_; }
    void setCenter(const Vec3& c);

    // The centre is not applied here: the sphere is built around its own origin.
    std::unique_ptr<btCollisionShape> createShape(const Vec3& scale) const override;
    float volume(const Vec3& scale) const override;

private:
    float radius_ = 0.5f;
    Vec3 center_{0, 0, 0};
};

}  // namespace eng
