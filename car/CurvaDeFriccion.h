#pragma once
// The ten friction-curve values a car gives its wheels: the forward curve
// (slip ratio) and the sideways curve (slip angle in radians), each as extremum
// slip and value, asymptote slip and value, and the stiffness that multiplies the
// whole curve.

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
};
