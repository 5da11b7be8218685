#pragma once
// Game time. The game clock counts scaled seconds since the engine started and
// stands still at time scale 0. Inside a physics-step callback deltaTime() is
// the fixed step.
#include <cstdint>

namespace eng {

// The clock state behind Time, owned by the engine.
struct TimeState {
    double clock = 0;
    double realtime = 0;
    float delta = 0;
    float unscaledDelta = 0;
    float fixedDelta = 0.02f;
    float scale = 1;
    float accumulator = 0;
    int maxStepsPerFrame = 5;
    std::uint64_t frame = 0;
    int targetFps = 60;
    bool inFixed = false;
};

namespace detail {
// The current engine's clock (set and cleared with the current engine), read
// inline: components ask for the time thousands of times a frame.
inline TimeState* g_time = nullptr;
TimeState& idleTime();  // without an engine
inline TimeState& timeState() { return g_time ? *g_time : idleTime(); }
}  // namespace detail

class Time {
public:
    static float time() { return static_cast<float>(detail::timeState().clock); }  // game clock, scaled seconds
    static double timePrecise() { return detail::timeState().clock; }
    // Scaled frame time (the fixed step inside physics steps).
    static float deltaTime() {
        const TimeState& s = detail::timeState();
        return s.inFixed ? s.fixedDelta : s.delta;
    }
    static float unscaledDeltaTime() { return detail::timeState().unscaledDelta; }
    static float fixedDeltaTime() { return detail::timeState().fixedDelta; }  // 0.02 s
    static float timeScale() { return detail::timeState().scale; }
    static void setTimeScale(float s) { detail::timeState().scale = s > 0 ? s : 0; }  // negative values are taken as 0
    // Index of the current frame, the first is 0.
    static std::uint64_t frameCount() { return detail::timeState().frame; }
    static int targetFrameRate() { return detail::timeState().targetFps; }
    static void setTargetFrameRate(int fps) { detail::timeState().targetFps = fps > 0 ? fps : 60; }
    // Unscaled seconds of frames run.
    static float realtimeSinceStartup() { return static_cast<float>(detail::timeState().realtime); }
    static bool inFixedStep() { return detail::timeState().inFixed; }
};

}  // namespace eng
