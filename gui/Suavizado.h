#pragma once
// The easing of the movers, the information panel and the upgrade carousel:
// each frame an element moves from p to p + (g - p) * t, t = rate * dt clamped to
// 0..1, so a rate times frame time of 1 or more lands on the goal at once.
#include "engine/core/Math.h"

namespace gui {

inline float FactorSuavizado(float smooth, float dt) { return eng::clamp01(smooth * dt); }
inline float Suavizar(float p, float g, float t) { return p + (g - p) * t; }

}  // namespace gui
