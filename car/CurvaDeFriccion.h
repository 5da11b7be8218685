#pragma once
// The ten friction-curve values a car gives its wheels: the forward curve
// (slip ratio) and the sideways curve (slip angle in radians), each as extremum
// slip and value, asymptote slip and value, and the stiffness that multiplies the
// whole curve.
#include "engine/physics/WheelFrictionCurve.h"

struct CurvaDeFriccion {
    float forward_friction_extremum_slip = 0;
    float forward_friction_extremum_value = 0;
    float forward_friction_asymptote_slip = 0;
    float forward_friction_asymptote_value = 0;
    float forward_friction_stiffness_factor = 0;
    float sideways_friction_extremum_slip = 0;
    float sideways_friction_extremum_value = 0;
    float sideways_friction_asymptote_slip = 0;
    float sideways_friction_asymptote_value = 0;
    float sideways_friction_stiffness_factor = 0;

    eng::WheelFrictionCurve Frontal() const {
        return {forward_friction_extremum_slip, forward_friction_extremum_value, forward_friction_asymptote_slip,
                forward_friction_asymptote_value, forward_friction_stiffness_factor};
    }
    eng::WheelFrictionCurve Lateral() const {
        return {sideways_friction_extremum_slip, sideways_friction_extremum_value, sideways_friction_asymptote_slip,
                sideways_friction_asymptote_value, sideways_friction_stiffness_factor};
    }
};
