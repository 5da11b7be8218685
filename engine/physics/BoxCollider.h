/*
 * A box shape whose setters pass changes on through shapeChanged; the object's scale enters only
 * when a shape or volume is computed.
 */
#pragma once
#include "engine/physics/Collider.h"

namespace eng {

class BoxCollider : public Collider {
public:
    BoxCollider() = default;
    explicit BoxCollider(const Vec3& size, const Vec3& center = Vec3(0)) : size_(size), center_(center) {}

    // Full edge lengths in the object's own (unscaled) units.
    const Vec3& size() const { return size_; }
    // Signs are dropped: (-2, 1, 1) is stored as (2, 1, 1).
    void setSize(const Vec3& s);
    Vec3 center() const override { return center_; }
    void setCenter(const Vec3& c);

    std::unique_ptr<btCollisionShape> createShape(const Vec3& scale) const override;
    float volume(const Vec3& scale) const override;

private:
    Vec3 size_{1, 1, 1};
    Vec3 center_{0, 0, 0};
};

}  // namespace eng
