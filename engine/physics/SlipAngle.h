#pragma once
// A tyre's sideways slip angle, atan2(v_lat, d), for a divisor d > 0 (the
// rolling speed held above a floor). With d > 0 the C library takes atan2 as
// the arctangent of |v_lat / d| carrying v_lat's sign; taking that form at
// once skips its tests for the other quadrants, zeros and infinities, which
// cost as much again as the arctangent in the wheels' four substeps.
#include <cmath>

namespace eng {

inline float slipAngle(float vLat, float d) {
    const float z = std::atan(std::fabs(vLat / d));
    return std::signbit(vLat) ? -z : z;
}

}  // namespace eng
