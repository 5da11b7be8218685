#pragma once
// Lines for the development view: drawn over the scene by every camera only
// when the window was opened with the development view, and ignored otherwise.
#include <vector>

#include "engine/core/Math.h"

namespace eng {

struct DebugLine {
    Vec3 from{0, 0, 0};
    Vec3 to{0, 0, 0};
    Color color{1, 1, 1, 1};
    float until = 0;  // realtime since start-up at which it goes; 0: this frame only
};

namespace debug {
// A line for `duration` seconds (0: this frame).
void drawLine(const Vec3& from, const Vec3& to, const Color& color = {1, 1, 1, 1}, float duration = 0);
void drawRay(const Vec3& from, const Vec3& direction, const Color& color = {1, 1, 1, 1}, float duration = 0);
// The lines to draw now; the renderer takes them once per frame.
std::vector<DebugLine>& lines();
// Drops the lines whose time is over (called after each frame is drawn).
void endFrame(float realtimeNow);
}  // namespace debug

}  // namespace eng
