#pragma once
// Vector maths for the whole game. Axes: x right, y up, z forward (a left-handed
// frame); a positive rotation about y turns +z towards +x, so headings run
// clockwise seen from above. Only the renderer's projection converts to OpenGL's
// right-handed clip space.
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace eng {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Quat = glm::quat;
using Mat4 = glm::mat4;

struct Color {
    float r = 1, g = 1, b = 1, a = 1;
    constexpr Color() = default;
    constexpr Color(float r_, float g_, float b_, float a_ = 1.0f) : r(r_), g(g_), b(b_), a(a_) {}
    bool operator==(const Color&) const = default;
};

struct Rect {  // x, y of a corner, width, height
    float x = 0, y = 0, w = 0, h = 0;
    bool operator==(const Rect&) const = default;
};

inline constexpr float kDeg2Rad = 0.017453292519943295f;
inline constexpr float kRad2Deg = 57.29577951308232f;

inline Vec3 forward(const Quat& q) { return q * Vec3(0, 0, 1); }
inline Vec3 right(const Quat& q) { return q * Vec3(1, 0, 0); }
inline Vec3 up(const Quat& q) { return q * Vec3(0, 1, 0); }

// Euler angles in degrees, applied about z, then x, then y.
Quat eulerDegrees(float x, float y, float z);
inline Quat eulerDegrees(const Vec3& e) { return eulerDegrees(e.x, e.y, e.z); }
// The same angles back, each in [0, 360).
Vec3 toEulerDegrees(const Quat& q);
Quat angleAxisDegrees(float degrees, const Vec3& axis);
// Rotation whose forward is `dir` and whose up is as close to `upHint` as possible.
// A zero or vertical-with-vertical-up direction gives `fallback` unchanged.
Quat lookRotation(const Vec3& dir, const Vec3& upHint, const Quat& fallback);
Quat slerp(const Quat& a, const Quat& b, float t);
float clamp01(float v);
float lerp(float a, float b, float t);

}  // namespace eng
