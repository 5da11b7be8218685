#pragma once
// A wheel: a suspension ray, a spinning wheel and a tyre, acting on the rigid
// body found on its object or the nearest ancestor. Our own model on top of the
// physics world's ray casts; the world runs it every physics step.
//
// Frame. The wheel's object gives the axes: up u (the suspension pushes along
// it), forward (the rolling direction at steer angle 0) and right. The mount
// point C = the object's transform applied to `center`. The rolling direction
// f is forward turned by `steerAngle` degrees about u (positive steers right).
//
// Per physics step of h seconds (0.02 s):
// 1. One ray from C along -u, length L = suspensionDistance + radius, against
//    every collider but triggers and the wheel's own body, under the body's
//    layer (its row of the layer collision matrix).
//    Hit at distance d with point p and normal n:
//      compression x = clamp(L - d, 0, s), bump = max(0, L - d - s),
//      x_rest = targetPosition · s (the compression at which the spring alone
//      carries the wheel's share of the body's weight, W = sprung mass · g),
//      xdot = the closing speed of C towards the ground along u,
//      load N = max(0, W + spring·(x - x_rest) + damper·xdot + k_b·bump),
//      with the bump stop k_b = min(10·spring, m_s/h²) and the damper limited
//      to m_s/h (m_s = sprung mass) so that no step overshoots.
//    The load acts as the impulse N·h·n at p (and the opposite on a dynamic
//    ground body). A miss: no load, no ground hit, the wheel hangs at full travel.
// 2. The tyre runs 4 substeps of h/4 each, with the body's velocity as the
//    previous substeps left it:
//    ground axes: f_g = f projected on the ground plane, s_g = n × f_g (right);
//    contact velocity v_p (relative to the ground body), v_long = v_p·f_g,
//    v_lat = v_p·s_g.
//
// Slip definitions (what the curves, ground hits and the game's thresholds use):
//    forward slip   κ = (ω·r - v_long) / max(|v_long|, 3 m/s)     (a ratio)
//    sideways slip  α = atan2(v_lat, max(|v_long|, 2 m/s))          (radians)
// Forces (curve shape in WheelFrictionCurve.h):
//    Fx = sign(κ) · N · forwardFriction.stiffness · g_f(|κ|)
//    Fy = -sign(α) · N · sidewaysFriction.stiffness · g_s(|α|), limited to the
//         force that cancels the corner's sideways speed in one substep
//         (m_s·|v_lat|/substep), so a car at rest holds still sideways;
//    friction ellipse: when (Fx/(N·S_f·ev_f))² + (Fy/(N·S_s·ev_s))² = ρ > 1,
//         both forces are scaled by 1/√ρ.
//    The tyre force acts at p moved along u to the height of the body's centre
//    of mass (it turns the car but does not roll or pitch it).
// Wheel spin ω (rad/s), inertia I = ½·mass·r², bearing damping b = dampingRate:
//    free rolling (motor and brake torque both 0, grounded): ω = v_long/r, Fx = 0;
//    otherwise a semi-implicit step
//      ω' = ω + h'·(motorTorque - r·Fx(ω) - b·ω) / (I + h'·r·K + h'·b),
//      K = N·S_f·max(g_f', 0)·r / max(|v_long|, 3),
//    then brakeTorque lowers |ω'| by h'·brakeTorque/I without crossing 0, |ω| <= 400,
//    and Fx is taken at the final ω; in the air ω' = ω + h'·(motorTorque - b·ω)/I.
//
// All wheels of a body read the body's velocity before any of them pushes, in
// the suspension and in every tyre substep, so left and right act alike.
// At steady speed below the extremum slip the driven force is motorTorque/radius.
#include <optional>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/physics/WheelFrictionCurve.h"

namespace eng {

class Collider;
class Object;
class PhysicsWorld;
class RigidBody;
struct WheelState;

struct SuspensionSpring {
    float spring = 35000.0f;       // N/m
    float damper = 4500.0f;        // N·s/m
    float targetPosition = 0.5f;   // compression at rest as a fraction of the travel, 0..1
};

// The last ground contact of a wheel.
struct WheelHit {
    Handle<Collider> collider;     // the collider touched; its object carries the surface tag
    Vec3 point{0, 0, 0};           // world contact point
    Vec3 normal{0, 1, 0};          // ground normal
    Vec3 forwardDir{0, 0, 1};      // rolling direction on the ground (f_g)
    Vec3 sidewaysDir{1, 0, 0};     // right on the ground (s_g)
    float force = 0;               // suspension load N, newtons
    float forwardSlip = 0;         // κ of the last substep
    float sidewaysSlip = 0;        // α of the last substep, radians

    Object* object() const;        // the touched collider's object, or null
};

class WheelCollider : public Component {
public:
    WheelCollider();
    ~WheelCollider() override;

    // Wheel radius in metres (> 0) and mass in kg (> 0, gives the inertia).
    float radius() const { return radius_; }
    void setRadius(float r);
    float mass() const { return mass_; }
    void setMass(float kg);
    // Bearing damping b in N·m·s/rad.
    float dampingRate() const { return dampingRate_; }
    void setDampingRate(float b);

    // Mount point in the object's own frame.
    const Vec3& center() const { return center_; }
    void setCenter(const Vec3& c) { center_ = c; }
    // Suspension travel s in metres (>= 0).
    float suspensionDistance() const { return suspensionDistance_; }
    void setSuspensionDistance(float s);
    const SuspensionSpring& suspensionSpring() const { return spring_; }
    void setSuspensionSpring(const SuspensionSpring& s);

    const WheelFrictionCurve& forwardFriction() const { return forward_; }
    void setForwardFriction(const WheelFrictionCurve& c) { forward_ = c; }
    const WheelFrictionCurve& sidewaysFriction() const { return sideways_; }
    void setSidewaysFriction(const WheelFrictionCurve& c) { sideways_ = c; }

    // N·m; positive motor torque drives forward. Brake torque is >= 0.
    float motorTorque() const { return motorTorque_; }
    void setMotorTorque(float t);
    float brakeTorque() const { return brakeTorque_; }
    void setBrakeTorque(float t);
    // Degrees about the wheel's up axis, positive to the right.
    float steerAngle() const { return steerAngle_; }
    void setSteerAngle(float degrees) { steerAngle_ = degrees; }

    // Tyre forces at the height of the centre of mass (default) or at the contact point.
    bool forcesAtCenterOfMassHeight() const { return forcesAtComHeight_; }
    void setForcesAtCenterOfMassHeight(bool on) { forcesAtComHeight_ = on; }

    // Spin: rad/s and revolutions per minute, positive rolling forward.
    float angularVelocity() const { return omega_; }
    float rpm() const;
    // Suspension compression x of the last step, metres (0 in the air).
    float compression() const { return compression_; }
    // Share of the body's mass this wheel carries: body mass / its wheel count.
    float sprungMass() const;

    bool isGrounded() const { return grounded_; }
    // The last step's ground contact; false (and `out` untouched) in the air.
    bool getGroundHit(WheelHit& out) const;
    const std::optional<WheelHit>& groundHit() const { return hit_; }

    // The wheel's centre (C world + the suspension's extension, i.e. C - u·(s - x))
    // and its rotation (the object's rotation, turned by the steer angle about up,
    // then rolled about the axle by the accumulated spin).
    void getWorldPose(Vec3& position, Quat& rotation) const;
    // C in world space.
    Vec3 worldMountPoint() const;

    RigidBody* attachedRigidBody() const;

    void onEnable() override;
    void onDisable() override;
    void onDestroy() override;

private:
    friend class PhysicsWorld;
    friend struct WheelModel;
    PhysicsWorld* world_ = nullptr;
    WheelState* state_ = nullptr;

    float radius_ = 0.33f;
    float mass_ = 20.0f;
    float dampingRate_ = 0.02f;
    Vec3 center_{0, 0, 0};
    float suspensionDistance_ = 0.2f;
    SuspensionSpring spring_;
    WheelFrictionCurve forward_{0.3f, 1.0f, 0.8f, 0.6f, 1.0f};
    WheelFrictionCurve sideways_{0.15f, 1.0f, 0.5f, 0.7f, 1.0f};
    float motorTorque_ = 0;
    float brakeTorque_ = 0;
    float steerAngle_ = 0;
    bool forcesAtComHeight_ = true;

    // Simulation state, written by the physics step.
    float omega_ = 0;
    float spin_ = 0;          // accumulated roll angle, radians (kept in [0, 2π))
    float spinStep_ = 0;      // roll angle of the current step
    float compression_ = 0;
    bool grounded_ = false;
    std::optional<WheelHit> hit_;
};

}  // namespace eng
