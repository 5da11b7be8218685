/*
 * Gathers the four wheel colliders into one array on creation and gives them their starting
 * friction and suspension; later grip changes go through the same array. A wheel pointer assigned
 * after onCreate is therefore not seen until the array is refilled. Missing wheels are logged once
 * and then skipped.
 */
#include "car/opponents/ParametrosCocheIA.h"

#include "engine/core/Log.h"
#include "engine/physics/WheelCollider.h"

void ParametrosCocheIA::onCreate() {
    array_wheel_colliders = {wheel_collider_delantero_derecho, wheel_collider_delantero_izquierdo,
                             wheel_collider_trasero_derecho, wheel_collider_trasero_izquierdo};
    for (eng::WheelCollider* w : array_wheel_colliders)
        if (!w) eng::log::error("ParametrosCocheIA: a wheel collider is missing", &object());
    ParametrosInicialesWheelColliders();
}

void ParametrosCocheIA::ParametrosInicialesWheelColliders() {
    const eng::WheelFrictionCurve frontal = curva_de_friccion.Frontal();
    const eng::WheelFrictionCurve lateral = curva_de_friccion.Lateral();
    for (eng::WheelCollider* w : array_wheel_colliders) {
        if (!w) continue;
        w->setForwardFriction(frontal);
        w->setSidewaysFriction(lateral);
        w->setSuspensionDistance(altura_suspension);
    }
}

void ParametrosCocheIA::EstablecerParametrosWheelColliders(int efecto) {
    float frontal = 0, lateral = 0;
    if (efecto == kAgarreNormal) {
        frontal = curva_de_friccion.forward_friction_stiffness_factor;
        lateral = curva_de_friccion.sideways_friction_stiffness_factor;
    } else if (efecto != kSinAgarre) {
        return;
    }
    for (eng::WheelCollider* w : array_wheel_colliders) {
        if (!w) continue;
        // The collider's current curves are read back and only their stiffness is replaced, so the
        // rest of each curve survives. With kSinAgarre both factors are still 0.
        eng::WheelFrictionCurve f = w->forwardFriction();
        eng::WheelFrictionCurve s = w->sidewaysFriction();
        f.stiffness = frontal;
        s.stiffness = lateral;
        w->setForwardFriction(f);
        w->setSidewaysFriction(s);
    }
}
