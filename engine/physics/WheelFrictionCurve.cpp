/*
 * Evaluates the curve and its derivative through matching branches, so a change to one formula
 * needs its counterpart changed too.
 */
#include "engine/physics/WheelFrictionCurve.h"

namespace eng {

float WheelFrictionCurve::value(float slip) const {
    const float s = slip < 0 ? -slip : slip;
    if (s <= extremumSlip) {
        // As s is never negative, this is reached only when both are zero, where the division
        // would be 0/0.
        if (extremumSlip <= 0) return extremumValue;
        const float t = s / extremumSlip;
        return extremumValue * t * (2 - t);
    }
    if (s >= asymptoteSlip) return asymptoteValue;
    const float q = (s - extremumSlip) / (asymptoteSlip - extremumSlip);
    // With the default fields, slip 0.55 gives q = 0.5 and 0.8.
    return extremumValue + (asymptoteValue - extremumValue) * q * q * (3 - 2 * q);
}

float WheelFrictionCurve::slope(float slip) const {
    const float s = slip < 0 ? -slip : slip;
    if (s <= extremumSlip) {
        if (extremumSlip <= 0) return 0;
        const float t = s / extremumSlip;
        return 2 * extremumValue * (1 - t) / extremumSlip;
    }
    if (s >= asymptoteSlip) return 0;
    const float span = asymptoteSlip - extremumSlip;
    const float q = (s - extremumSlip) / span;
    // Negative where the curve falls (-1.2 at default slip 0.55); runWheels floors it at zero.
    return 6 * (asymptoteValue - extremumValue) * (q - q * q) / span;
}

}  // namespace eng
