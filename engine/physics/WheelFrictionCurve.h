#pragma once
// The friction curve of a tyre in one direction (rolling or sideways).
//
// g(σ) for the slip magnitude σ >= 0, with extremum (es, ev) and asymptote (as, av):
//   σ <= es:       g = ev·t·(2 - t), t = σ/es   (rises with slope 2·ev/es, flat at the extremum;
//                                                 es <= 0 gives ev at once)
//   es < σ < as:   g = ev + (av - ev)·(3q² - 2q³), q = (σ - es)/(as - es)   (smooth step)
//   σ >= as:       g = av
// The force is sign(slip) · g(|slip|) · stiffness · the wheel's load (N): the
// stiffness multiplies the whole curve, and 0 means no grip at all.
namespace eng {

struct WheelFrictionCurve {
    float extremumSlip = 0.3f;
    float extremumValue = 1.0f;
    float asymptoteSlip = 0.8f;
    float asymptoteValue = 0.6f;
    float stiffness = 1.0f;

    // g(σ) of the slip magnitude, without the stiffness.
    float value(float slip) const {
        const float s = slip < 0 ? -slip : slip;
        if (s <= extremumSlip) {
            if (extremumSlip <= 0) return extremumValue;
            const float t = s / extremumSlip;
            return extremumValue * t * (2 - t);
        }
        if (s >= asymptoteSlip) return asymptoteValue;
        const float q = (s - extremumSlip) / (asymptoteSlip - extremumSlip);
        return extremumValue + (asymptoteValue - extremumValue) * q * q * (3 - 2 * q);
    }
    // dg/dσ, the slope of the curve at the slip magnitude.
    float slope(float slip) const {
        const float s = slip < 0 ? -slip : slip;
        if (s <= extremumSlip) {
            if (extremumSlip <= 0) return 0;
            const float t = s / extremumSlip;
            return 2 * extremumValue * (1 - t) / extremumSlip;
        }
        if (s >= asymptoteSlip) return 0;
        const float span = asymptoteSlip - extremumSlip;
        const float q = (s - extremumSlip) / span;
        return 6 * (asymptoteValue - extremumValue) * (q - q * q) / span;
    }
};

}  // namespace eng
