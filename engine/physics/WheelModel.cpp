// The wheel model of WheelCollider.h, run by the physics world before each
// Bullet step: one ground query per wheel, the suspension impulse, then the tyre
// forces and the bodies' drag in substeps.
#include <algorithm>
#include <cmath>

#include "engine/core/Object.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsInternal.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/RigidBody.h"
#include "engine/physics/WheelCollider.h"

namespace eng {

namespace {

constexpr float kMaxSpin = 400.0f;           // rad/s
constexpr float kMinLongSpeedSlip = 3.0f;    // m/s, floor of the forward slip's divisor
constexpr float kMinLongSpeedAngle = 2.0f;   // m/s, floor of the sideways slip's divisor
constexpr float kBumpFactor = 10.0f;         // bump stop: 10 × the spring beyond the travel
constexpr float kTwoPi = 6.28318530717958647f;

float sign(float v) { return v > 0 ? 1.0f : (v < 0 ? -1.0f : 0.0f); }

// What a car's wheel rays may hit near it: found once per body per step from
// the broadphase, so each ray then tests only these.
struct GroundCandidates : btBroadphaseAabbCallback {
    const btCollisionObject* self = nullptr;
    int mask = -1;
    std::vector<const btCollisionObject*> objects;
    std::vector<const ColliderState*> grids;

    bool process(const btBroadphaseProxy* proxy) override {
        auto* obj = static_cast<const btCollisionObject*>(proxy->m_clientObject);
        if (obj == self || !(proxy->m_collisionFilterGroup & mask)) return true;
        if (obj->getCollisionFlags() & btCollisionObject::CF_NO_CONTACT_RESPONSE) return true;
        if (obj->getUserIndex() == kKindStatic) {
            auto* c = static_cast<const ColliderState*>(obj->getUserPointer());
            if (c->grid) {
                grids.push_back(c);
                return true;
            }
        }
        objects.push_back(obj);
        return true;
    }
};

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

}  // namespace

void PhysicsWorld::runWheels(float h) {
    const float hs = h / float(kWheelSubsteps);
    GroundCandidates near;
    std::vector<BodyState*> driven;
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

        // 1. The rays: candidates from the broadphase around all the wheels.
        btVector3 lo(BT_LARGE_FLOAT, BT_LARGE_FLOAT, BT_LARGE_FLOAT), hi = -lo;
        for (WheelState* w : b.wheels) {
            WheelCollider& wc = *w->wheel;
            const Transform& t = wc.transform();
            const Quat r = t.rotation();
            w->mount = t.transformPoint(wc.center());
            w->up = glm::normalize(r * Vec3(0, 1, 0));
            w->forward = r * (angleAxisDegrees(wc.steerAngle(), Vec3(0, 1, 0)) * Vec3(0, 0, 1));
            const Vec3 end = w->mount - w->up * (wc.suspensionDistance() + wc.radius());
            lo.setMin(toBt(glm::min(w->mount, end)));
            hi.setMax(toBt(glm::max(w->mount, end)));
        }
        near.self = &rb;
        near.mask = int(matrix_[b.layer]);
        near.objects.clear();
        near.grids.clear();
        broadphase_->aabbTest(lo - btVector3(0.01f, 0.01f, 0.01f), hi + btVector3(0.01f, 0.01f, 0.01f), near);

        const float sprung = b.body->mass() / float(b.wheels.size());
        const float g = -kGravity;
        for (WheelState* w : b.wheels) {
            WheelCollider& wc = *w->wheel;
            const float travel = wc.suspensionDistance();
            const float length = travel + wc.radius();
            const Vec3 down = -w->up;
            float best = length;
            w->grounded = false;
            w->ground = nullptr;
            w->groundBody = nullptr;
            for (const ColliderState* c : near.grids) {
                if (auto hit = c->grid->raycast(w->mount, down, best)) {
                    best = hit->distance;
                    w->grounded = true;
                    w->normal = hit->normal;
                    w->ground = const_cast<ColliderState*>(c);
                    w->groundBody = nullptr;
                }
            }
            const btVector3 from = toBt(w->mount), to = toBt(w->mount + down * length);
            for (const btCollisionObject* obj : near.objects) {
                SingleRay ray(from, to);
                btCollisionWorld::rayTestSingle(btTransform(btQuaternion::getIdentity(), from),
                                                btTransform(btQuaternion::getIdentity(), to),
                                                const_cast<btCollisionObject*>(obj), obj->getCollisionShape(),
                                                obj->getWorldTransform(), ray);
                if (!ray.hasHit() || ray.m_closestHitFraction * length >= best) continue;
                best = ray.m_closestHitFraction * length;
                w->grounded = true;
                btVector3 n = ray.m_hitNormalWorld;
                w->normal = n.length2() > 0 ? toVec(n.normalized()) : w->up;
                w->ground = colliderOfHit(obj, ray.index);
                btRigidBody* other = const_cast<btRigidBody*>(btRigidBody::upcast(obj));
                w->groundBody = (other && !other->isStaticOrKinematicObject()) ? other : nullptr;
            }
            wc.grounded_ = w->grounded;
            if (!w->grounded) {
                w->load = 0;
                wc.compression_ = 0;
                continue;
            }
            w->distance = best;
            w->point = w->mount + down * best;

            // 2. The suspension's load and its impulse along the ground normal.
            const SuspensionSpring& sp = wc.suspensionSpring();
            const float x = std::clamp(length - best, 0.0f, travel);
            const float bump = std::max(0.0f, length - best - travel);
            const float rest = sp.targetPosition * travel;
            const Vec3 vRel = toVec(rb.getVelocityInLocalPoint(toBt(w->point) - rb.getCenterOfMassPosition())) -
                              groundVelocity(*w);
            const float closing = -glm::dot(vRel, w->up);
            const float bumpStiffness = std::min(kBumpFactor * sp.spring, sprung / (h * h));
            const float damper = std::min(sp.damper, sprung / h);
            w->load = std::max(0.0f, sprung * g + sp.spring * (x - rest) + damper * closing + bumpStiffness * bump);
            wc.compression_ = x;
        }
        // Every wheel read the same velocities; now they push.
        for (WheelState* w : b.wheels)
            if (w->grounded) push(rb, w->groundBody, w->normal * (w->load * h), w->point);
    }

    // 3. Tyres and drag, substep by substep.
    for (int sub = 0; sub < kWheelSubsteps; ++sub) {
        for (BodyState* bp : driven) {
            BodyState& b = *bp;
            btRigidBody& rb = *b.rb;
            const float sprung = b.body->mass() / float(b.wheels.size());
            const Vec3 com = toVec(rb.getCenterOfMassPosition());
            for (WheelState* w : b.wheels) {
                WheelCollider& wc = *w->wheel;
                w->tyreImpulse = Vec3(0);
                const float r = wc.radius();
                const float inertia = 0.5f * wc.mass() * r * r;
                const float bearing = wc.dampingRate();
                const float motor = wc.motorTorque();
                const float brake = wc.brakeTorque();
                float omega = wc.omega_;
                auto brakeAndClamp = [&](float om) {
                    const float cut = hs * brake / inertia;
                    om = std::fabs(om) <= cut ? 0.0f : om - sign(om) * cut;
                    return std::clamp(om, -kMaxSpin, kMaxSpin);
                };
                if (!w->grounded) {
                    omega = brakeAndClamp(omega + hs * (motor - bearing * omega) / inertia);
                    wc.omega_ = omega;
                    wc.spin_ = std::fmod(wc.spin_ + omega * hs + kTwoPi * 64.0f, kTwoPi);
                    continue;
                }
                const Vec3 n = w->normal;
                Vec3 fg = w->forward - glm::dot(w->forward, n) * n;
                const float fgLen = glm::length(fg);
                if (fgLen < 1e-4f) continue;  // rolling direction along the normal: no tyre contact
                fg /= fgLen;
                const Vec3 sg = glm::normalize(glm::cross(n, fg));
                const Vec3 vp =
                    toVec(rb.getVelocityInLocalPoint(toBt(w->point - com))) - groundVelocity(*w);
                const float vLong = glm::dot(vp, fg);
                const float vLat = glm::dot(vp, sg);
                const float N = w->load;
                const WheelFrictionCurve& fc = wc.forwardFriction();
                const WheelFrictionCurve& sc = wc.sidewaysFriction();

                // Rolling direction: spin and forward force.
                const float slipDiv = std::max(std::fabs(vLong), kMinLongSpeedSlip);
                auto slipAt = [&](float om) { return (om * r - vLong) / slipDiv; };
                auto forceAt = [&](float kappa) { return sign(kappa) * N * fc.stiffness * fc.value(kappa); };
                float kappa = 0, fx = 0;
                if (motor == 0 && brake == 0) {
                    omega = vLong / r;
                } else {
                    kappa = slipAt(omega);
                    const float f0 = forceAt(kappa);
                    const float k = N * fc.stiffness * std::max(fc.slope(kappa), 0.0f) * r / slipDiv;
                    omega += hs * (motor - r * f0 - bearing * omega) / (inertia + hs * r * k + hs * bearing);
                    omega = brakeAndClamp(omega);
                    kappa = slipAt(omega);
                    fx = forceAt(kappa);
                }

                // Sideways force, never more than stops this corner in one substep.
                const float alpha = std::atan2(vLat, std::max(std::fabs(vLong), kMinLongSpeedAngle));
                float fy = -sign(alpha) * N * sc.stiffness * sc.value(alpha);
                const float fyCap = sprung * std::fabs(vLat) / hs;
                fy = std::clamp(fy, -fyCap, fyCap);

                // Friction ellipse.
                float rho = 0;
                const float limX = N * fc.stiffness * fc.extremumValue;
                const float limY = N * sc.stiffness * sc.extremumValue;
                if (limX > 0) rho += (fx / limX) * (fx / limX);
                if (limY > 0) rho += (fy / limY) * (fy / limY);
                if (rho > 1) {
                    const float scale = 1.0f / std::sqrt(rho);
                    fx *= scale;
                    fy *= scale;
                }

                w->tyreAt = w->point;
                if (wc.forcesAtCenterOfMassHeight()) w->tyreAt += w->up * glm::dot(com - w->point, w->up);
                w->tyreImpulse = (fg * fx + sg * fy) * hs;

                wc.omega_ = omega;
                wc.spin_ = std::fmod(wc.spin_ + omega * hs + kTwoPi * 64.0f, kTwoPi);
                if (sub == kWheelSubsteps - 1) {
                    WheelHit hit;
                    hit.collider = w->ground ? w->ground->collider->handle<Collider>() : Handle<Collider>();
                    hit.point = w->point;
                    hit.normal = n;
                    hit.forwardDir = fg;
                    hit.sidewaysDir = sg;
                    hit.force = N;
                    hit.forwardSlip = kappa;
                    hit.sidewaysSlip = alpha;
                    wc.hit_ = std::move(hit);
                }
            }
            for (WheelState* w : b.wheels)
                if (w->grounded) push(rb, w->groundBody, w->tyreImpulse, w->tyreAt);
        }
        applyDrag(hs);
    }
    for (BodyState* bp : driven)
        for (WheelState* w : bp->wheels)
            if (!w->grounded) w->wheel->hit_.reset();
}

}  // namespace eng
