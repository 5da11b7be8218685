#pragma once
// Turns SDL events into the engine's input: the left mouse button is touch 0,
// touch-screen fingers are touches 1 and up, the device keys come from the
// keyboard, and the arrows, W/A/S/D, a controller's d-pad, triggers and left
// stick become the pad buttons (fingers where the game places them, tilt
// otherwise); typed text feeds the on-screen keyboard while it is open.
#include <SDL.h>

#include <cstdint>
#include <map>

#include "engine/input/Input.h"

namespace eng {

class SdlInput {
public:
    // A trigger pulled this far presses its pedal; let go below the lower mark.
    static constexpr float kTriggerPress = 0.35f, kTriggerRelease = 0.25f;

    // The window's size in points and its drawable size in pixels (they differ
    // on high-density screens); positions are scaled and flipped to the lower left.
    void setWindowSize(int windowW, int windowH, int drawableW, int drawableH);

    // One event. Returns true when it asks to quit.
    bool handle(const SDL_Event& e, InputState& input);

    // While true, pointer and finger events are held back from the game (a
    // full-screen panel of the platform owns them); touches held at that
    // moment are cancelled.
    void setBlocked(bool blocked, InputState& input);

private:
    Vec2 fromWindow(float x, float y) const;
    Vec2 fromNormalized(float x, float y) const;
    void touch(InputState& input, int id, TouchPhase phase, const Vec2& pos);
    void keyboardKey(const SDL_KeyboardEvent& k, InputState& input);
    void trigger(int which, float value, InputState& input);

    int windowW_ = 1, windowH_ = 1, drawableW_ = 1, drawableH_ = 1;
    bool mouseDown_ = false;
    std::map<SDL_FingerID, int> fingers_;  // SDL finger -> touch id
    bool triggers_[2] = {false, false};  // right (throttle), left (brake)
    bool blocked_ = false;
};

}  // namespace eng
