#pragma once
// A wheel's roll angle brought back into one turn, as std::fmod(a, 2π) gives
// it, without the library call for the angles a step's roll leaves: within a
// turn either way fmod gives a itself, and within two turns a ∓ 2π, which is
// exact there (the two lie within a factor of two of each other).
#include <cmath>

namespace eng {

inline constexpr float kTwoPi = 6.28318530717958647f;

inline float wrapTurn(float a) {
    if (a > -kTwoPi && a < kTwoPi) return a;
    if (a >= kTwoPi && a < 2 * kTwoPi) return a - kTwoPi;
    if (a < -kTwoPi && a > -2 * kTwoPi) return a + kTwoPi;
    return std::fmod(a, kTwoPi);
}

}  // namespace eng
