// The wheel model of WheelCollider.h, run by the physics world before each
// Bullet step: one ground query per wheel, the suspension impulse, then the tyre
// forces and the bodies' drag in substeps.
#include <algorithm>
#include <cmath>

#include <BulletCollision/CollisionShapes/btCompoundShape.h>
#include <BulletCollision/NarrowPhaseCollision/btGjkEpa2.h>

#include "engine/core/Object.h"
#include "engine/physics/Collider.h"
#include "engine/physics/GroundIndex.h"
#include "engine/physics/PhysicsInternal.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/RigidBody.h"
#include "engine/physics/SlipAngle.h"
#include "engine/physics/WheelTurn.h"
#include "engine/physics/WheelCollider.h"

namespace eng {

namespace {

constexpr float kMaxSpin = 400.0f;           // rad/s
constexpr float kMinLongSpeedSlip = 3.0f;    // m/s, floor of the forward slip's divisor
constexpr float kMinLongSpeedAngle = 2.0f;   // m/s, floor of the sideways slip's divisor
constexpr float kBumpRecovery = 0.2f;        // share of the bump-stop overlap taken out per step

float sign(float v) { return v > 0 ? 1.0f : (v < 0 ? -1.0f : 0.0f); }

// Static things around a car's wheels, from the broadphase: every layer, so
// that the cached list also serves other rays cast from the car (each ray
// filters by its own mask).
struct StaticNear : btBroadphaseAabbCallback {
    std::vector<RayCandidate>* objects = nullptr;
    std::vector<const ColliderState*>* grids = nullptr;

    bool process(const btBroadphaseProxy* proxy) override {
        auto* obj = static_cast<const btCollisionObject*>(proxy->m_clientObject);
        if (obj->getUserIndex() != kKindStatic) return true;
        auto* c = static_cast<const ColliderState*>(obj->getUserPointer());
        if (c->hasGround()) {
            grids->push_back(c);
            return true;
        }
        objects->push_back(rayCandidate(obj));
        return true;
    }
};

bool pointInBox(const btVector3& p, const btVector3& lo, const btVector3& hi) {
    return p.x() > lo.x() && p.y() > lo.y() && p.z() > lo.z() && p.x() < hi.x() && p.y() < hi.y() && p.z() < hi.z();
}

// Whether the world point p lies inside the solid of `obj`: a box from its own
// bounds, other convex shapes and the convex parts of a body by their signed
// distance. Concave shapes (track meshes) have no inside.
bool startsInside(const btCollisionObject* obj, const RayCandidate& cand, const btVector3& p, const btVector3& local) {
    const btCollisionShape* shape = obj->getCollisionShape();
    auto inConvex = [&](const btCollisionShape* sh, const btTransform& tr) {
        if (!sh->isConvex()) return false;
        btGjkEpaSolver2::sResults r;
        return btGjkEpaSolver2::SignedDistance(p, 0, static_cast<const btConvexShape*>(sh), tr, r) < 0;
    };
    if (!pointInBox(local, cand.lo, cand.hi)) return false;
    if (shape->getShapeType() == BOX_SHAPE_PROXYTYPE) return true;
    if (shape->isCompound()) {
        const auto* compound = static_cast<const btCompoundShape*>(shape);
        for (int i = 0; i < compound->getNumChildShapes(); ++i)
            if (inConvex(compound->getChildShape(i), obj->getWorldTransform() * compound->getChildTransform(i)))
                return true;
        return false;
    }
    return inConvex(shape, obj->getWorldTransform());
}

struct SingleRay : btCollisionWorld::ClosestRayResultCallback {
    using ClosestRayResultCallback::ClosestRayResultCallback;
    btScalar addSingleResult(btCollisionWorld::LocalRayResult& r, bool normalInWorld) override {
        index = r.m_localShapeInfo ? r.m_localShapeInfo->m_triangleIndex : -1;
        return ClosestRayResultCallback::addSingleResult(r, normalInWorld);
    }
    int index = -1;
};

ColliderState* colliderOfHit(const btCollisionObject* obj, int index) {
    if (obj->getUserIndex() == kKindBody) {
        auto* b = static_cast<BodyState*>(obj->getUserPointer());
        if (b->colliders.empty()) return nullptr;
        std::size_t i = (index >= 0 && std::size_t(index) < b->colliders.size()) ? std::size_t(index) : 0;
        return b->colliders[i];
    }
    return static_cast<ColliderState*>(const_cast<void*>(obj->getUserPointer()));
}

Vec3 groundVelocity(const WheelState& w) {
    if (!w.groundBody) return Vec3(0);
    return toVec(w.groundBody->getVelocityInLocalPoint(toBt(w.point) - w.groundBody->getCenterOfMassPosition()));
}

void push(btRigidBody& rb, btRigidBody* ground, const Vec3& impulse, const Vec3& at) {
    const btVector3 j = toBt(impulse), p = toBt(at);
    rb.applyImpulse(j, p - rb.getCenterOfMassPosition());
    if (ground) {
        ground->activate(true);
        ground->applyImpulse(-j, p - ground->getCenterOfMassPosition());
    }
}

// Casts one wheel's ray against the ground meshes and the candidates; fills the hit.
void castWheel(WheelState& w, float length, int mask, const std::optional<GroundIndex::Hit>& ground,
               const std::vector<RayCandidate>& statics, const std::vector<RayCandidate>& bodies) {
    const Vec3 down = -w.up;
    float best = length;
    w.grounded = false;
    w.ground = nullptr;
    w.groundBody = nullptr;
    if (ground) {
        best = ground->distance;
        w.grounded = true;
        w.normal = ground->normal;
        w.ground = const_cast<ColliderState*>(ground->collider);
    }
    const btVector3 from = toBt(w.mount), to = toBt(w.mount + down * length);
    // The static things first, then the bodies, as one list would be read.
    auto test = [&](const RayCandidate& cand) {
        if (!(cand.group & mask)) return;
        const btVector3 a = cand.toLocal * from;
        if (!segmentMeetsBox(a, cand.toLocal * to, cand.lo, cand.hi)) return;
        const btCollisionObject* obj = cand.object;
        // A wheel whose mount is inside a solid (a wall it is pressed against,
        // a crate it has run into) finds no ground in it: its ray goes on to
        // what lies below, so the solid never lifts the car onto its top.
        if (startsInside(obj, cand, from, a)) return;
        SingleRay ray(from, to);
        btCollisionWorld::rayTestSingle(btTransform(btQuaternion::getIdentity(), from),
                                        btTransform(btQuaternion::getIdentity(), to),
                                        const_cast<btCollisionObject*>(obj), obj->getCollisionShape(),
                                        obj->getWorldTransform(), ray);
        if (!ray.hasHit() || ray.m_closestHitFraction * length >= best) return;
        best = ray.m_closestHitFraction * length;
        w.grounded = true;
        const btVector3 n = ray.m_hitNormalWorld;
        w.normal = n.length2() > 0 ? toVec(n.normalized()) : w.up;
        w.ground = colliderOfHit(obj, ray.index);
        btRigidBody* other = const_cast<btRigidBody*>(btRigidBody::upcast(obj));
        w.groundBody = (other && !other->isStaticOrKinematicObject()) ? other : nullptr;
    };
    for (const RayCandidate& cand : statics) test(cand);
    for (const RayCandidate& cand : bodies) test(cand);
    w.distance = best;
    w.point = w.mount + down * best;
}

}  // namespace

RayCandidate rayCandidate(const btCollisionObject* obj) {
    RayCandidate r;
    r.object = obj;
    r.group = obj->getBroadphaseHandle() ? obj->getBroadphaseHandle()->m_collisionFilterGroup : 0;
    r.toLocal = obj->getWorldTransform().inverse();
    obj->getCollisionShape()->getAabb(btTransform::getIdentity(), r.lo, r.hi);
    return r;
}

// Whether the segment a→b (in a shape's own frame) meets the box [lo, hi].
bool segmentMeetsBox(const btVector3& a, const btVector3& b, const btVector3& lo, const btVector3& hi) {
    float t0 = 0, t1 = 1;
    for (int i = 0; i < 3; ++i) {
        const float d = b[i] - a[i];
        if (std::fabs(d) < 1e-9f) {
            if (a[i] < lo[i] || a[i] > hi[i]) return false;
            continue;
        }
        float ta = (lo[i] - a[i]) / d, tb = (hi[i] - a[i]) / d;
        if (ta > tb) std::swap(ta, tb);
        t0 = std::max(t0, ta);
        t1 = std::min(t1, tb);
        if (t0 > t1) return false;
    }
    return true;
}

bool boxInside(const btVector3& lo, const btVector3& hi, const btVector3& outerLo, const btVector3& outerHi) {
    return lo.x() >= outerLo.x() && lo.y() >= outerLo.y() && lo.z() >= outerLo.z() && hi.x() <= outerHi.x() &&
           hi.y() <= outerHi.y() && hi.z() <= outerHi.z();
}

void PhysicsWorld::runWheels(float h) {
    const float hs = h / float(kWheelSubsteps);
    const float g = -kGravity;
    StaticNear query;
    std::vector<RayCandidate>& dynamicNear = dynamicNear_;
    std::vector<BodyState*>& driven = driven_;
    driven.clear();
    // The bodies a wheel may stand on: moving things without wheels of their own.
    std::vector<BodyState*>& grounds = groundBodies_;
    grounds.clear();
    for (auto& op : bodies_)
        if (op->inWorld && op->wheels.empty()) grounds.push_back(op.get());
    for (auto& bp : bodies_) {
        BodyState& b = *bp;
        if (b.wheels.empty()) continue;
        if (!b.dynamic()) {
            for (WheelState* w : b.wheels) w->grounded = false;
            continue;
        }
        btRigidBody& rb = *b.rb;
        if (!rb.isActive()) {
            bool torque = std::any_of(b.wheels.begin(), b.wheels.end(), [](WheelState* w) {
                return w->wheel->motorTorque() != 0 || w->wheel->brakeTorque() != 0;
            });
            if (!torque) continue;  // asleep and left alone: the wheels keep their last state
            rb.activate(true);
        }
        driven.push_back(&b);

        // 1. Each wheel's frame, from the body's pose and the wheel's place on it.
        const Transform& bt = b.owner().transform();
        const Vec3 bodyPos = bt.position();
        const Quat bodyRot = bt.rotation();
        btVector3 lo(BT_LARGE_FLOAT, BT_LARGE_FLOAT, BT_LARGE_FLOAT), hi = -lo;
        for (WheelState* w : b.wheels) {
            WheelCollider& wc = *w->wheel;
            const Transform& t = wc.transform();
            const std::uint64_t cs = t.changeStamp();
            if (w->poseStamp == 0 || (cs != w->poseStamp && cs > b.stamp)) {
                const Quat inv = glm::inverse(bodyRot);
                w->relPos = inv * (t.position() - bodyPos);
                w->relRot = inv * t.rotation();
                w->relScale = t.lossyScale();
                w->poseStamp = cs;
                w->mountFor = std::nullopt;
            }
            // The mount in the body's frame stays put while the wheel's pose and
            // centre do.
            if (w->mountFor != wc.center()) {
                w->relMount = w->relPos + w->relRot * (w->relScale * wc.center());
                w->mountFor = wc.center();
            }
            const Quat r = bodyRot * w->relRot;
            w->mount = bodyPos + bodyRot * w->relMount;
            w->up = glm::normalize(r * Vec3(0, 1, 0));
            // Unsteered (the rear wheels, a straight), sin and cos of ±0 are ±0 and 1.
            const float steer = wc.steerAngle() * kDeg2Rad;
            w->forward = r * (steer == 0 ? Vec3(steer, 0, 1) : Vec3(std::sin(steer), 0, std::cos(steer)));
            const Vec3 end = w->mount - w->up * (wc.suspensionDistance() + wc.radius());
            lo.setMin(toBt(glm::min(w->mount, end)));
            hi.setMax(toBt(glm::max(w->mount, end)));
        }

        // 2. What the rays may meet: static things from a kept broadphase query
        // (refreshed when the rays leave its box), bodies from their bounds now.
        const int mask = int(matrix_[b.layer]);
        if (b.nearEpoch != staticEpoch_ || !boxInside(lo, hi, b.nearLo, b.nearHi)) {
            const float reach = 0.5f + glm::length(toVec(rb.getLinearVelocity())) * h * 8;
            b.nearLo = lo - btVector3(reach, reach, reach);
            b.nearHi = hi + btVector3(reach, reach, reach);
            b.staticNear.clear();
            b.gridsNear.clear();
            query.objects = &b.staticNear;
            query.grids = &b.gridsNear;
            broadphase_->aabbTest(b.nearLo, b.nearHi, query);
            b.nearEpoch = staticEpoch_;
        }
        dynamicNear.clear();
        for (BodyState* op : grounds) {
            BodyState& o = *op;
            // Another car is never ground: two cars that meet push each other
            // apart body on body, one never drives up onto the other.
            const btBroadphaseProxy* p = o.rb->getBroadphaseHandle();
            if (!p || !(p->m_collisionFilterGroup & mask)) continue;
            if (p->m_aabbMin.x() > hi.x() || p->m_aabbMax.x() < lo.x() || p->m_aabbMin.y() > hi.y() ||
                p->m_aabbMax.y() < lo.y() || p->m_aabbMin.z() > hi.z() || p->m_aabbMax.z() < lo.z())
                continue;
            dynamicNear.push_back(rayCandidate(o.rb.get()));
        }

        // 3. The rays and the suspension loads, all from the same velocities.
        const float sprung = b.body->mass() / float(b.wheels.size());
        const GroundIndex::Selection meshes = ground_->select(colliders_, b.gridsNear, mask);
        for (WheelState* w : b.wheels) {
            WheelCollider& wc = *w->wheel;
            const float travel = wc.suspensionDistance();
            const float length = travel + wc.radius();
            castWheel(*w, length, mask, ground_->raycast(meshes, w->mount, -w->up, length), b.staticNear,
                      dynamicNear);
            wc.grounded_ = w->grounded;
            w->tyreContact = false;
            if (!w->grounded) {
                w->load = 0;
                wc.compression_ = 0;
                continue;
            }
            const SuspensionSpring& sp = wc.suspensionSpring();
            const float x = std::clamp(length - w->distance, 0.0f, travel);
            const float bump = std::max(0.0f, length - w->distance - travel);
            const float rest = sp.targetPosition * travel;
            Vec3 vRel = toVec(rb.getVelocityInLocalPoint(toBt(w->point) - rb.getCenterOfMassPosition()));
            if (w->groundBody) vRel -= groundVelocity(*w);
            const float closing = -glm::dot(vRel, w->up);
            const float damper = std::min(sp.damper, sprung / h);
            // Beyond the travel the wheel is on its bump stop, which takes up the
            // corner's closing speed at once, as a contact does, and eases the
            // overlap out over a few steps: a stiff spring there would give the
            // energy of a knock back and throw the car into the air.
            const float bumpLoad =
                bump > 0 ? sprung * (std::max(closing, 0.0f) / h + kBumpRecovery * bump / (h * h)) : 0.0f;
            w->load = std::max(0.0f, sprung * g + sp.spring * (x - rest) + damper * closing + bumpLoad);
            wc.compression_ = x;

            // The tyre's ground axes and where its force acts stay put over the substeps.
            const Vec3 n = w->normal;
            Vec3 fg = w->forward - glm::dot(w->forward, n) * n;
            const float fgLen = glm::length(fg);
            if (fgLen < 1e-4f) continue;  // rolling direction along the normal: no tyre contact
            w->tyreContact = true;
            w->groundForward = fg / fgLen;
            w->groundSide = glm::normalize(glm::cross(n, w->groundForward));
            w->tyreAt = w->point;
            if (wc.forcesAtCenterOfMassHeight())
                w->tyreAt += w->up * glm::dot(toVec(rb.getCenterOfMassPosition()) - w->point, w->up);
        }
        for (WheelState* w : b.wheels)
            if (w->grounded) push(rb, w->groundBody, w->normal * (w->load * h), w->point);
        for (WheelState* w : b.wheels) w->wheel->spinStep_ = 0;
    }

    // 4. Tyres and drag, substep by substep. What stays put over the substeps
    // is worked out once, each value by the same operations as in the substep.
    for (BodyState* bp : driven) {
        const btVector3 com = bp->rb->getCenterOfMassPosition();
        for (WheelState* w : bp->wheels) {
            const WheelCollider& wc = *w->wheel;
            TyreStep& t = w->tyre;
            t.radius = wc.radius();
            t.inertia = 0.5f * wc.mass() * t.radius * t.radius;
            t.bearing = wc.dampingRate();
            t.motor = wc.motorTorque();
            t.brake = wc.brakeTorque();
            t.cut = hs * t.brake / t.inertia;
            t.hsRadius = hs * t.radius;
            t.hsBearing = hs * t.bearing;
            if (!w->tyreContact) continue;
            t.forward = wc.forwardFriction();
            t.sideways = wc.sidewaysFriction();
            const float N = w->load;
            t.loadStiffness = N * t.forward.stiffness;
            t.limX = N * t.forward.stiffness * t.forward.extremumValue;
            t.limY = N * t.sideways.stiffness * t.sideways.extremumValue;
            t.fromCom = toBt(w->point) - com;
            t.atFromCom = toBt(w->tyreAt) - com;
        }
    }
    prepareDrag(hs);
    for (int sub = 0; sub < kWheelSubsteps; ++sub) {
        for (BodyState* bp : driven) {
            BodyState& b = *bp;
            btRigidBody& rb = *b.rb;
            const float sprung = b.body->mass() / float(b.wheels.size());
            const btVector3 v0 = rb.getLinearVelocity(), w0 = rb.getAngularVelocity();
            for (WheelState* w : b.wheels) {
                WheelCollider& wc = *w->wheel;
                const TyreStep& t = w->tyre;
                const float r = t.radius;
                const float motor = t.motor;
                float omega = wc.omega_;
                auto brakeAndClamp = [&](float om) {
                    om = std::fabs(om) <= t.cut ? 0.0f : om - sign(om) * t.cut;
                    return std::clamp(om, -kMaxSpin, kMaxSpin);
                };
                if (!w->tyreContact) {
                    if (!w->grounded) omega = brakeAndClamp(omega + hs * (motor - t.bearing * omega) / t.inertia);
                    wc.omega_ = omega;
                    wc.spinStep_ += omega * hs;
                    continue;
                }
                const Vec3& fg = w->groundForward;
                const Vec3& sg = w->groundSide;
                // The body's velocity at the contact, as getVelocityInLocalPoint
                // gives it, less the ground's (taking away a zero changes nothing).
                Vec3 vp = toVec(v0 + w0.cross(t.fromCom));
                if (w->groundBody) vp -= groundVelocity(*w);
                const float vLong = glm::dot(vp, fg);
                const float vLat = glm::dot(vp, sg);
                const float N = w->load;
                const WheelFrictionCurve& fc = t.forward;
                const WheelFrictionCurve& sc = t.sideways;

                // Rolling direction: spin and forward force.
                const float slipDiv = std::max(std::fabs(vLong), kMinLongSpeedSlip);
                auto slipAt = [&](float om) { return (om * r - vLong) / slipDiv; };
                auto forceAt = [&](float kappa) { return sign(kappa) * N * fc.stiffness * fc.value(kappa); };
                float kappa = 0, fx = 0;
                if (motor == 0 && t.brake == 0) {
                    omega = vLong / r;
                } else {
                    kappa = slipAt(omega);
                    const float f0 = forceAt(kappa);
                    const float k = t.loadStiffness * std::max(fc.slope(kappa), 0.0f) * r / slipDiv;
                    omega += hs * (motor - r * f0 - t.bearing * omega) / (t.inertia + t.hsRadius * k + t.hsBearing);
                    omega = brakeAndClamp(omega);
                    kappa = slipAt(omega);
                    fx = forceAt(kappa);
                }

                // Sideways force, never more than stops this corner in one substep.
                const float alpha = slipAngle(vLat, std::max(std::fabs(vLong), kMinLongSpeedAngle));
                float fy = -sign(alpha) * N * sc.stiffness * sc.value(alpha);
                const float fyCap = sprung * std::fabs(vLat) / hs;
                fy = std::clamp(fy, -fyCap, fyCap);

                // Friction ellipse.
                float rho = 0;
                if (t.limX > 0) rho += (fx / t.limX) * (fx / t.limX);
                if (t.limY > 0) rho += (fy / t.limY) * (fy / t.limY);
                if (rho > 1) {
                    const float scale = 1.0f / std::sqrt(rho);
                    fx *= scale;
                    fy *= scale;
                }
                w->tyreImpulse = (fg * fx + sg * fy) * hs;
                w->kappa = kappa;
                w->alpha = alpha;
                wc.omega_ = omega;
                wc.spinStep_ += omega * hs;
            }
            // The impulses as applyImpulse adds them, one after the other, into
            // velocities kept in registers and stored once.
            // A body free on every axis has factors of one, and a product by one
            // is the number itself.
            const bool moves = rb.getInvMass() != 0;
            const btVector3& linearFactor = rb.getLinearFactor();
            const btVector3& angularFactor = rb.getAngularFactor();
            const bool free = linearFactor == btVector3(1, 1, 1) && angularFactor == btVector3(1, 1, 1);
            const btMatrix3x3& invInertia = rb.getInvInertiaTensorWorld();
            const btScalar invMass = rb.getInvMass();
            btVector3 v = v0, spin = w0;
            for (WheelState* w : b.wheels) {
                if (!w->tyreContact) continue;
                const btVector3 j = toBt(w->tyreImpulse);
                if (moves && free) {
                    v += j * invMass;
                    spin += invInertia * w->tyre.atFromCom.cross(j);
                } else if (moves) {
                    v += j * linearFactor * invMass;
                    spin += invInertia * w->tyre.atFromCom.cross(j * linearFactor) * angularFactor;
                }
                if (btRigidBody* ground = w->groundBody) {
                    ground->activate(true);
                    ground->applyImpulse(-j, toBt(w->tyreAt) - ground->getCenterOfMassPosition());
                }
            }
            if (moves) {
                rb.setLinearVelocity(v);
                rb.setAngularVelocity(spin);
            }
        }
        applyDrag();
    }

    // 5. What the wheels report.
    for (BodyState* bp : driven) {
        for (WheelState* w : bp->wheels) {
            WheelCollider& wc = *w->wheel;
            wc.spin_ = wrapTurn(wc.spin_ + wc.spinStep_);
            if (wc.spin_ < 0) wc.spin_ += kTwoPi;
            if (!w->grounded) {
                wc.hit_.reset();
                continue;
            }
            if (!wc.hit_) wc.hit_.emplace();
            WheelHit& hit = *wc.hit_;
            Collider* touched = w->ground ? w->ground->collider : nullptr;
            if (hit.collider.rawUnchecked() != touched || !hit.collider)
                hit.collider = touched ? touched->handle<Collider>() : Handle<Collider>();
            hit.point = w->point;
            hit.normal = w->normal;
            hit.forwardDir = w->tyreContact ? w->groundForward : Vec3(0);
            hit.sidewaysDir = w->tyreContact ? w->groundSide : Vec3(0);
            hit.force = w->load;
            hit.forwardSlip = w->tyreContact ? w->kappa : 0;
            hit.sidewaysSlip = w->tyreContact ? w->alpha : 0;
        }
    }
}

}  // namespace eng
