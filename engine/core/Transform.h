#pragma once
// Position, rotation and scale of an object relative to its parent. World values
// are derived from the parent chain, and kept until a set on this transform or
// an ancestor changes the chain's stamp; a set of a world value is converted
// into the local one.
#include <cstdint>
#include "engine/core/Math.h"

namespace eng {

class Object;

class Transform {
public:
    explicit Transform(Object& owner) : owner_(owner) {}

    Object& object() const { return owner_; }
    Transform* parent() const;

    const Vec3& localPosition() const { return localPosition_; }
    const Quat& localRotation() const { return localRotation_; }
    const Vec3& localScale() const { return localScale_; }
    void setLocalPosition(const Vec3& p);
    void setLocalRotation(const Quat& q);
    void setLocalScale(const Vec3& s);
    Vec3 localEulerAngles() const { return toEulerDegrees(localRotation_); }
    void setLocalEulerAngles(const Vec3& e) { setLocalRotation(eulerDegrees(e)); }

    Vec3 position() const;
    Quat rotation() const;
    Vec3 lossyScale() const;
    void setPosition(const Vec3& p);
    void setRotation(const Quat& q);
    void setPositionAndRotation(const Vec3& p, const Quat& q);
    Vec3 eulerAngles() const { return toEulerDegrees(rotation()); }
    void setEulerAngles(const Vec3& e) { setRotation(eulerDegrees(e)); }

    Vec3 forward() const { return eng::forward(rotation()); }
    Vec3 right() const { return eng::right(rotation()); }
    Vec3 up() const { return eng::up(rotation()); }

    Vec3 transformPoint(const Vec3& local) const;
    Vec3 inverseTransformPoint(const Vec3& world) const;
    Vec3 transformDirection(const Vec3& local) const;       // rotation only
    Vec3 inverseTransformDirection(const Vec3& world) const;
    Mat4 localToWorld() const;
    Mat4 worldToLocal() const;

    // Turns forward towards `target`; a target at the same place, or straight
    // above with the same up, leaves the rotation as it is.
    void lookAt(const Vec3& target, const Vec3& worldUp = Vec3(0, 1, 0));
    void rotate(const Vec3& eulerDegrees);               // about the object's own axes
    void rotateAround(const Vec3& point, const Vec3& axis, float degrees);
    void translate(const Vec3& delta);                   // in world space

    // Bumped by every set on this transform or an ancestor's, so that systems
    // holding their own copy of a pose (physics) can see that code moved it.
    std::uint64_t changeStamp() const;
    // The newest stamp of a set on this transform or on any below it (a set
    // raises it on every ancestor), so that such a system can tell that a
    // whole branch of the hierarchy stood still by reading its root alone.
    std::uint64_t branchStamp() const { return branchStamp_; }

private:
    void touch();
    const Quat& inverseLocalRotation() const;
    // A world value worked out from the parent chain, valid while the chain's
    // stamp (the newest set on this transform or an ancestor) is `at`.
    template <class V>
    struct Kept {
        V value{};
        std::uint64_t at = 0;
        bool valid = false;
    };
    Object& owner_;
    Vec3 localPosition_{0, 0, 0};
    Quat localRotation_{1, 0, 0, 0};
    Vec3 localScale_{1, 1, 1};
    bool unitScale_ = true;  // a division or product by 1 changes nothing
    mutable bool inverseRotationDue_ = true;
    mutable Quat inverseRotation_{1, 0, 0, 0};  // of localRotation_
    mutable Kept<Vec3> worldPosition_;
    mutable Kept<Quat> worldRotation_;
    mutable Kept<Vec3> worldScale_;
    std::uint64_t stamp_ = 0;
    std::uint64_t branchStamp_ = 0;
};

}  // namespace eng
