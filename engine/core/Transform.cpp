/*
 * Stores local values and derives world values by walking the parent chain. Every local setter
 * goes through touch(), whose stamps tell position(), rotation() and lossyScale() when their kept
 * results are out of date. World setters convert into the parent's space first and then use the
 * local setters, so they invalidate in the same way.
 */
#include "engine/core/Transform.h"

#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/Object.h"

namespace eng {
namespace {
// Shared by all transforms, so stamps of different objects can be compared and the larger one is
// the later set.
std::uint64_t g_stampCounter = 0;
}

Transform* Transform::parent() const {
    Object* p = owner_.parent();
    return p ? &p->transform() : nullptr;
}

void Transform::touch() {
    stamp_ = ++g_stampCounter;
    // The new stamp is the highest yet, so plain assignment suffices to raise every ancestor.
    for (Transform* t = this; t; t = t->parent()) t->branchStamp_ = stamp_;
}

// The maximum along the chain: an own stamp of 3 under a parent stamped 7 gives 7.
std::uint64_t Transform::changeStamp() const {
    std::uint64_t s = stamp_;
    for (Transform* p = parent(); p; p = p->parent())
        if (p->stamp_ > s) s = p->stamp_;
    return s;
}

void Transform::setLocalPosition(const Vec3& p) {
    localPosition_ = p;
    touch();
}
void Transform::setLocalRotation(const Quat& q) {
    // Normalized here because the world rotation products rely on unit length; the inverse is left
    // until a point conversion needs it.
    localRotation_ = glm::normalize(q);
    inverseRotationDue_ = true;
    touch();
}
void Transform::setLocalScale(const Vec3& s) {
    localScale_ = s;
    unitScale_ = s == Vec3(1, 1, 1);
    touch();
}

const Quat& Transform::inverseLocalRotation() const {
    if (inverseRotationDue_) {
        inverseRotation_ = glm::inverse(localRotation_);
        inverseRotationDue_ = false;
    }
    return inverseRotation_;
}

Mat4 Transform::localToWorld() const {
    Mat4 m = glm::translate(Mat4(1.0f), localPosition_) * glm::mat4_cast(localRotation_) *
             glm::scale(Mat4(1.0f), localScale_);
    if (Transform* p = parent()) return p->localToWorld() * m;
    return m;
}

Mat4 Transform::worldToLocal() const { return glm::inverse(localToWorld()); }

// The chain's stamp costs a step per ancestor, far less than the arithmetic
// of working a world value out again.
Vec3 Transform::position() const {
    Transform* p = parent();
    if (!p) return localPosition_;
    const std::uint64_t at = changeStamp();
    // A chain never set has stamp 0, the same as an unfilled entry, so `valid` has to tell them
    // apart.
    if (!worldPosition_.valid || worldPosition_.at != at)
        worldPosition_ = {p->transformPoint(localPosition_), at, true};
    return worldPosition_.value;
}

Quat Transform::rotation() const {
    Transform* p = parent();
    if (!p) return localRotation_;
    const std::uint64_t at = changeStamp();
    if (!worldRotation_.valid || worldRotation_.at != at) worldRotation_ = {p->rotation() * localRotation_, at, true};
    return worldRotation_.value;
}

Vec3 Transform::lossyScale() const {
    Transform* p = parent();
    if (!p) return localScale_;
    const std::uint64_t at = changeStamp();
    // Multiplied axis by axis, so rotations between parent and child are not taken into account.
    if (!worldScale_.valid || worldScale_.at != at) worldScale_ = {p->lossyScale() * localScale_, at, true};
    return worldScale_.value;
}

void Transform::setPosition(const Vec3& p) {
    if (Transform* par = parent())
        setLocalPosition(par->inverseTransformPoint(p));
    else
        setLocalPosition(p);
}

void Transform::setRotation(const Quat& q) {
    if (Transform* par = parent())
        setLocalRotation(glm::inverse(par->rotation()) * q);
    else
        setLocalRotation(q);
}

void Transform::setPositionAndRotation(const Vec3& p, const Quat& q) {
    setPosition(p);
    setRotation(q);
}

// Scale, rotation, then offset, and so on up to the root. With offset 1, scale 2 and no rotation,
// 3 becomes 7.
Vec3 Transform::transformPoint(const Vec3& local) const {
    Vec3 p = localPosition_ + localRotation_ * (unitScale_ ? local : localScale_ * local);
    if (Transform* par = parent()) return par->transformPoint(p);
    return p;
}

// Recursion reaches the root first, then each level undoes transformPoint in reverse order: (7 -
// 1) / 2 gives 3 again.
Vec3 Transform::inverseTransformPoint(const Vec3& world) const {
    Vec3 inParent = world;
    if (Transform* par = parent()) inParent = par->inverseTransformPoint(world);
    Vec3 v = inverseLocalRotation() * (inParent - localPosition_);
    if (unitScale_) return v;
    // An axis scaled to 0 has lost its coordinate, so it comes back as 0 instead of infinity or
    // NaN.
    auto safeDiv = [](float a, float b) { return b != 0 ? a / b : 0.0f; };
    return Vec3(safeDiv(v.x, localScale_.x), safeDiv(v.y, localScale_.y), safeDiv(v.z, localScale_.z));
}

Vec3 Transform::transformDirection(const Vec3& local) const { return rotation() * local; }
Vec3 Transform::inverseTransformDirection(const Vec3& world) const {
    return glm::inverse(rotation()) * world;
}

void Transform::lookAt(const Vec3& target, const Vec3& worldUp) {
    Quat q = lookRotation(target - position(), worldUp, rotation());
    setRotation(q);
}

// Multiplying on the right turns about the object's own axes; rotateAround multiplies on the left,
// for world axes.
void Transform::rotate(const Vec3& e) { setLocalRotation(localRotation_ * eulerDegrees(e)); }

void Transform::rotateAround(const Vec3& point, const Vec3& axis, float degrees) {
    Quat q = angleAxisDegrees(degrees, axis);
    Vec3 pos = position();
    setPosition(point + q * (pos - point));
    setRotation(q * rotation());
}

void Transform::translate(const Vec3& delta) { setPosition(position() + delta); }

}  // namespace eng
