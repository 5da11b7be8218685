/*
 * Keeps the list of components that hold the pause and switches time scale and master volume
 * between 0 and 1 as it fills and empties. The list belongs to the current engine, and the calls
 * that change it prune dead handles first.
 */
#include "engine/platform/Pause.h"

#include <algorithm>

#include "engine/audio/AudioDevice.h"
#include "engine/core/Component.h"
#include "engine/core/Engine.h"
#include "engine/core/Time.h"

namespace eng {

namespace {

Pause::State& state() {
    static Pause::State idle;  // no engine: nothing to pause
    if (Engine* e = Engine::currentOrNull()) return e->global<Pause::State>();
    return idle;
}

void apply(bool pause) {
    Time::setTimeScale(pause ? 0.0f : 1.0f);
    if (Engine::currentOrNull()) Audio::setMasterVolume(pause ? 0.0f : 1.0f);
}

}  // namespace

void Pause::State::prune() {
    holders.erase(std::remove_if(holders.begin(), holders.end(), [](const Handle<Component>& h) { return !h; }),
                  holders.end());
}

void Pause::request(Component& holder) {
    State& s = state();
    s.prune();
    // The check keeps one entry per holder, so a single release() is enough however often it
    // asked.
    if (!heldBy(holder)) s.holders.push_back(holder.handle());
    apply(true);
}

void Pause::release(Component& holder) {
    State& s = state();
    s.prune();
    auto it = std::find_if(s.holders.begin(), s.holders.end(),
                           [&](const Handle<Component>& h) { return h.get() == &holder; });
    if (it == s.holders.end()) return;
    s.holders.erase(it);
    // With A destroyed and B letting go, prune() drops A, B is erased, and the empty list resumes
    // the game.
    if (s.holders.empty()) apply(false);
}

bool Pause::paused() {
    State& s = state();
    s.prune();
    return !s.holders.empty();
}

bool Pause::heldBy(const Component& holder) {
    const State& s = state();
    return std::any_of(s.holders.begin(), s.holders.end(),
                       [&](const Handle<Component>& h) { return h.get() == &holder; });
}

}  // namespace eng
