/*
 * Keeps the debug lines in one static list that drawLine fills and endFrame thins out.
 */
#include "engine/render/DebugLines.h"

#include <algorithm>

#include "engine/core/Time.h"

namespace eng::debug {

std::vector<DebugLine>& lines() {
    static std::vector<DebugLine> all;
    return all;
}

void drawLine(const Vec3& from, const Vec3& to, const Color& color, float duration) {
    auto& all = lines();
    if (all.size() >= 100000) return;  // a runaway caller can't eat the memory
    // Without a duration `until` is 0, which is below any running time, so the next endFrame drops
    // the line.
    all.push_back(DebugLine{from, to, color, duration > 0 ? Time::realtimeSinceStartup() + duration : 0.0f});
}

void drawRay(const Vec3& from, const Vec3& direction, const Color& color, float duration) {
    drawLine(from, from + direction, color, duration);
}

void endFrame(float now) {
    std::erase_if(lines(), [now](const DebugLine& l) { return l.until <= now; });
}

}  // namespace eng::debug
