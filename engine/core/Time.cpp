#include "engine/core/Time.h"

#include "engine/core/Engine.h"

namespace eng {
namespace {
TimeState& state() {
    if (Engine* e = Engine::currentOrNull()) return e->time();
    static TimeState idle;
    return idle;
}
}  // namespace

float Time::time() { return static_cast<float>(state().clock); }
double Time::timePrecise() { return state().clock; }
float Time::deltaTime() {
    const TimeState& s = state();
    return s.inFixed ? s.fixedDelta : s.delta;
}
float Time::unscaledDeltaTime() { return state().unscaledDelta; }
float Time::fixedDeltaTime() { return state().fixedDelta; }
float Time::timeScale() { return state().scale; }
void Time::setTimeScale(float s) { state().scale = s > 0 ? s : 0; }
std::uint64_t Time::frameCount() { return state().frame; }
int Time::targetFrameRate() { return state().targetFps; }
void Time::setTargetFrameRate(int fps) { state().targetFps = fps > 0 ? fps : 60; }
float Time::realtimeSinceStartup() { return static_cast<float>(state().realtime); }
bool Time::inFixedStep() { return state().inFixed; }

}  // namespace eng
