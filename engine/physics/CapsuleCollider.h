/*
 * A capsule collider that stores unscaled dimensions and applies the object's scale when its shape
 * or volume is computed.
 */
#pragma once
#include "engine/physics/Collider.h"

namespace eng {

class CapsuleCollider : public Collider {
public:
    // The values index the components of the scale vector, so they must stay 0, 1 and 2.
    enum Axis { X = 0, Y = 1, Z = 2 };
    CapsuleCollider() = default;
    CapsuleCollider(float radius, float height, Axis axis = Y, const Vec3& center = Vec3(0))
        : radius_(radius), height_(height), axis_(axis), center_(center) {}

    float radius() const { return radius_; }
    void setRadius(float r);
    // End to end, both caps included (at least 2·radius).
    float height() const { return height_; }
    // Stores the absolute value; the minimum of two radii is applied later, when the shape is
    // built.
    void setHeight(float h);
    Axis direction() const { return axis_; }
    void setDirection(Axis a);
    Vec3 center() const override { return center_; }
    void setCenter(const Vec3& c);

    std::unique_ptr<btCollisionShape> createShape(const Vec3& scale) const override;
    float volume(const Vec3& scale) const override;

private:
    float radius_ = 0.5f;
    float height_ = 2.0f;
    Axis axis_ = Y;
    Vec3 center_{0, 0, 0};
};

}  // namespace eng
