/*
 * Converts between quaternions, Euler angles in degrees and look directions. eulerDegrees fixes
 * the rotation order, and toEulerDegrees reads the angles back from the matrix entries which that
 * order produces, so the two must change together.
 */
#include "engine/core/Math.h"

#include <algorithm>
#include <cmath>

namespace eng {

Quat angleAxisDegrees(float degrees, const Vec3& axis) {
    return glm::angleAxis(degrees * kDeg2Rad, glm::normalize(axis));
}

Quat eulerDegrees(float x, float y, float z) {
    return angleAxisDegrees(y, Vec3(0, 1, 0)) * angleAxisDegrees(x, Vec3(1, 0, 0)) *
           angleAxisDegrees(z, Vec3(0, 0, 1));
}

static float wrap360(float a) {
    a = std::fmod(a, 360.0f);
    if (a < 0) a += 360.0f;
    // A tiny negative such as -1e-9 plus 360 rounds to exactly 360.0f, which lies outside [0,
    // 360).
    if (a >= 360.0f) a -= 360.0f;
    return a;
}

Vec3 toEulerDegrees(const Quat& qIn) {
    // Inverse of q = Ry * Rx * Rz.
    Quat q = glm::normalize(qIn);
    glm::mat3 m = glm::mat3_cast(q);
    // m[col][row]; with q = Ry Rx Rz, element (row 1, col 2) = -sin(x).
    float sx = -m[2][1];
    // Rounding can push the entry just past 1, where asin gives NaN.
    sx = std::clamp(sx, -1.0f, 1.0f);
    float x = std::asin(sx);
    float y, z;
    if (std::abs(sx) < 0.99999f) {
        y = std::atan2(m[2][0], m[2][2]);
        z = std::atan2(m[0][1], m[1][1]);
    } else {
        // With x near 90 or -90, y and z turn about the same axis, so y takes the whole turn and z
        // is 0.
        y = std::atan2(-m[0][2], m[0][0]);
        z = 0;
    }
    return Vec3(wrap360(x * kRad2Deg), wrap360(y * kRad2Deg), wrap360(z * kRad2Deg));
}

Quat lookRotation(const Vec3& dir, const Vec3& upHint, const Quat& fallback) {
    float len = glm::length(dir);
    // Written as a negated test so that a NaN length takes the fallback too.
    if (!(len > 1e-6f)) return fallback;
    Vec3 f = dir / len;
    Vec3 r = glm::cross(upHint, f);  // left-handed: right = up x forward
    float rl = glm::length(r);
    if (!(rl > 1e-6f)) return fallback;
    r /= rl;
    Vec3 u = glm::cross(f, r);
    glm::mat3 m(r, u, f);  // columns: the images of x, y, z
    return glm::normalize(glm::quat_cast(m));
}

Quat slerp(const Quat& a, const Quat& b, float t) { return glm::slerp(a, b, clamp01(t)); }

float clamp01(float v) { return v < 0 ? 0 : (v > 1 ? 1 : v); }
float lerp(float a, float b, float t) { return a + (b - a) * clamp01(t); }

}  // namespace eng
