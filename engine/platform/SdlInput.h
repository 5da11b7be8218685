#pragma once
// Turns SDL events into the engine's input: the left mouse button is touch 0,
// touch-screen fingers are touches 1 and up, the device keys come from the
// keyboard, tilt from the arrow keys (ramped) or a controller's left stick, and
// typed text feeds the on-screen keyboard while it is open.
#include <SDL.h>

#include <cstdint>
#include <map>

#include "engine/input/Input.h"

namespace eng {

class SdlInput {
public:
    // How fast the arrow-key tilt moves towards its target, per second.
    static constexpr float kTiltRampPerSecond = 4.0f;
    static constexpr float kStickDeadZone = 0.15f;

    // The window's size in points and its drawable size in pixels (they differ
    // on high-density screens); positions are scaled and flipped to the lower left.
    void setWindowSize(int windowW, int windowH, int drawableW, int drawableH);

    // One event. Returns true when it asks to quit.
    bool handle(const SDL_Event& e, InputState& input);
    // After the frame's events: advances the keyboard tilt by dt seconds.
    void endOfEvents(float dt, InputState& input);

    // While true, pointer and finger events are held back from the game (a
    // full-screen panel of the platform owns them); touches held at that
    // moment are cancelled.
    void setBlocked(bool blocked, InputState& input);
    float tilt() const { return tilt_; }

private:
    Vec2 fromWindow(float x, float y) const;
    Vec2 fromNormalized(float x, float y) const;
    void touch(InputState& input, int id, TouchPhase phase, const Vec2& pos);
    void keyboardKey(const SDL_KeyboardEvent& k, InputState& input);

    int windowW_ = 1, windowH_ = 1, drawableW_ = 1, drawableH_ = 1;
    bool mouseDown_ = false;
    std::map<SDL_FingerID, int> fingers_;  // SDL finger -> touch id
    bool left_ = false, right_ = false;
    float stick_ = 0;
    float tilt_ = 0;
    bool blocked_ = false;
};

}  // namespace eng
