#pragma once
// Game time. The game clock counts scaled seconds since the engine started and
// stands still at time scale 0. Inside a physics-step callback deltaTime() is
// the fixed step.
#include <cstdint>

namespace eng {

class Time {
public:
    static float time();               // game clock, scaled seconds
    static double timePrecise();
    static float deltaTime();          // scaled frame time (the fixed step inside physics steps)
    static float unscaledDeltaTime();
    static float fixedDeltaTime();     // 0.02 s
    static float timeScale();
    static void setTimeScale(float s); // negative values are taken as 0
    static std::uint64_t frameCount(); // index of the current frame, the first is 0
    static int targetFrameRate();
    static void setTargetFrameRate(int fps);
    static float realtimeSinceStartup();  // unscaled seconds of frames run
    static bool inFixedStep();
};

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

}  // namespace eng
