/*
 * Turns SDL events into the engine's InputState: mouse and fingers become touches, keys and
 * controller buttons become pad or device keys, and typed text goes to the on-screen keyboard.
 * handle() takes each event and passes it to the helpers, which push InputEvents; text edits
 * change keyboardText directly. The mouse is touch 0 and fingers get ids from 1, and mouseDown_
 * and fingers_ record which touches are in progress. Positions depend on the sizes given to
 * setWindowSize(), so it must be called again whenever the window changes.
 */
#include "engine/platform/SdlInput.h"

#include <algorithm>
#include <cmath>

namespace eng {

void SdlInput::setWindowSize(int windowW, int windowH, int drawableW, int drawableH) {
    // At least 1, because fromWindow() divides by the window size and a size of 0 would break it.
    windowW_ = std::max(windowW, 1);
    windowH_ = std::max(windowH, 1);
    drawableW_ = std::max(drawableW, 1);
    drawableH_ = std::max(drawableH, 1);
}

// Window units become drawable pixels, and y is turned to count from the bottom. With an 800x600
// window on a 1600x1200 drawable, (100, 50) becomes (200, 1100).
Vec2 SdlInput::fromWindow(float x, float y) const {
    const float sx = static_cast<float>(drawableW_) / static_cast<float>(windowW_);
    const float sy = static_cast<float>(drawableH_) / static_cast<float>(windowH_);
    return Vec2(x * sx, static_cast<float>(drawableH_) - y * sy);
}

// Finger positions run from 0 to 1 from the top left: (0.25, 0.25) on a 1600x1200 drawable becomes
// (400, 900).
Vec2 SdlInput::fromNormalized(float x, float y) const {
    return Vec2(x * static_cast<float>(drawableW_), (1.0f - y) * static_cast<float>(drawableH_));
}

void SdlInput::setBlocked(bool blocked, InputState& input) {
    // Only the change to blocked cancels touches; repeating the call does nothing more.
    if (blocked && !blocked_) {
        // The game sees the touches it had end, where they were last.
        for (const Touch& t : input.touches) {
            // Touches that didn't come from this object's mouse or fingers are left alone.
            const bool ours = (t.fingerId == 0 && mouseDown_) ||
                              std::any_of(fingers_.begin(), fingers_.end(), [&](auto& f) { return f.second == t.fingerId; });
            if (ours) touch(input, t.fingerId, TouchPhase::Canceled, t.position);
        }
        // Forgetting the presses makes their later moves and releases go unanswered, so a canceled
        // touch gets no second ending. After unblocking, a finger still down must be lifted and
        // pressed again.
        mouseDown_ = false;
        fingers_.clear();
    }
    blocked_ = blocked;
}

void SdlInput::touch(InputState& input, int id, TouchPhase phase, const Vec2& pos) {
    InputEvent e;
    e.kind = InputEvent::Kind::Touch;
    e.id = id;
    e.phase = phase;
    e.position = pos;
    input.push(e);
}

namespace {
// Removes the last UTF-8 character.
void popCharacter(std::string& s) {
    while (!s.empty()) {
        const unsigned char c = static_cast<unsigned char>(s.back());
        s.pop_back();
        // Bytes of the form 10xxxxxx continue a character, so removal goes on to its first byte:
        // for the two bytes C3 A9, A9 goes, then C3, and the loop stops.
        if ((c & 0xC0) != 0x80) break;
    }
}

void pushKey(InputState& input, DeviceKey k) {
    InputEvent e;
    e.kind = InputEvent::Kind::Key;
    e.key = k;
    input.push(e);
}

void pushPad(InputState& input, PadButton b, PadSource from, bool down) {
    InputEvent e;
    e.kind = InputEvent::Kind::Pad;
    e.pad = b;
    e.padSource = from;
    e.down = down;
    input.push(e);
}

void finishKeyboard(InputState& input, KeyboardAction how) {
    InputEvent e;
    e.kind = InputEvent::Kind::Text;
    e.keyboard = how;
    input.push(e);
}
}  // namespace

void SdlInput::keyboardKey(const SDL_KeyboardEvent& k, InputState& input) {
    const SDL_Keycode key = k.keysym.sym;
    const bool down = k.type == SDL_KEYDOWN;
    // Arrows and letters report separate sources, so the receiver can tell a release of A from a
    // Left arrow that is still held.
    struct PadKey {
        SDL_Keycode key;
        PadButton button;
        PadSource source;
    };
    static constexpr PadKey kPadKeys[] = {
        {SDLK_LEFT, PadButton::Left, PadSource::Arrows}, {SDLK_RIGHT, PadButton::Right, PadSource::Arrows},
        {SDLK_UP, PadButton::Up, PadSource::Arrows},     {SDLK_DOWN, PadButton::Down, PadSource::Arrows},
        {SDLK_a, PadButton::Left, PadSource::Letters},   {SDLK_d, PadButton::Right, PadSource::Letters},
        {SDLK_w, PadButton::Up, PadSource::Letters},     {SDLK_s, PadButton::Down, PadSource::Letters}};
    // Typing into the on-screen keyboard drives nothing; a key let go always counts.
    for (const PadKey& p : kPadKeys)
        if (key == p.key && !k.repeat && !(down && input.keyboardActive)) pushPad(input, p.button, p.source, down);
    if (!down) return;
    // The on-screen keyboard has the keys while it is open.
    if (input.keyboardActive) {
        if (key == SDLK_RETURN || key == SDLK_KP_ENTER) {
            // Repeats are ignored, so a Return held down since before the keyboard opened doesn't
            // confirm it.
            if (!k.repeat) finishKeyboard(input, KeyboardAction::Confirm);
        } else if (key == SDLK_ESCAPE) {
            if (!k.repeat) finishKeyboard(input, KeyboardAction::Cancel);  // Escape never doubles as Back here
        } else if (key == SDLK_BACKSPACE) {
            // Repeats do count here: holding Backspace keeps deleting.
            popCharacter(input.keyboardText);
        }
        return;
    }
    if (k.repeat) return;
    switch (key) {
        case SDLK_ESCAPE:
        case SDLK_BACKSPACE:
        case SDLK_AC_BACK: pushKey(input, DeviceKey::Back); break;
        case SDLK_HOME:
        case SDLK_AC_HOME: pushKey(input, DeviceKey::Home); break;
        case SDLK_F1:
        case SDLK_F10:
        case SDLK_MENU:
        case SDLK_APPLICATION: pushKey(input, DeviceKey::Menu); break;
        default: break;
    }
}

// Returns true only for a quit request; everything else is handled or ignored.
bool SdlInput::handle(const SDL_Event& e, InputState& input) {
    switch (e.type) {
        case SDL_QUIT: return true;
        case SDL_MOUSEBUTTONDOWN:
            // SDL also reports touches as mouse events under SDL_TOUCH_MOUSEID. They are skipped
            // here and below, or one finger would count as two touches.
            if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT || blocked_) break;
            if (!mouseDown_) {
                mouseDown_ = true;
                touch(input, 0, TouchPhase::Began, fromWindow(static_cast<float>(e.button.x), static_cast<float>(e.button.y)));
            }
            break;
        case SDL_MOUSEMOTION:
            // Motion with the button up is no touch, so hovering sends nothing.
            if (e.motion.which == SDL_TOUCH_MOUSEID || !mouseDown_) break;
            touch(input, 0, TouchPhase::Moved, fromWindow(static_cast<float>(e.motion.x), static_cast<float>(e.motion.y)));
            break;
        case SDL_MOUSEBUTTONUP:
            if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT || !mouseDown_) break;
            mouseDown_ = false;
            touch(input, 0, TouchPhase::Ended, fromWindow(static_cast<float>(e.button.x), static_cast<float>(e.button.y)));
            break;
        case SDL_FINGERDOWN: {
            if (blocked_) break;
            int id = 1;  // the lowest free touch id after the mouse's
            // The search starts over after each step, since fingers_ needn't be in order of touch
            // id. With 1 and 3 in use the new finger gets 2; with 2 and 1, in that order, it gets
            // 3.
            for (bool taken = true; taken; ) {
                taken = false;
                for (auto& [f, t] : fingers_)
                    if (t == id) {
                        taken = true;
                        ++id;
                        break;
                    }
            }
            fingers_[e.tfinger.fingerId] = id;
            touch(input, id, TouchPhase::Began, fromNormalized(e.tfinger.x, e.tfinger.y));
            break;
        }
        case SDL_FINGERMOTION: {
            auto it = fingers_.find(e.tfinger.fingerId);
            // Fingers that went down while blocked aren't in the map, so their motion is dropped.
            if (it != fingers_.end()) touch(input, it->second, TouchPhase::Moved, fromNormalized(e.tfinger.x, e.tfinger.y));
            break;
        }
        case SDL_FINGERUP: {
            auto it = fingers_.find(e.tfinger.fingerId);
            if (it == fingers_.end()) break;
            touch(input, it->second, TouchPhase::Ended, fromNormalized(e.tfinger.x, e.tfinger.y));
            // Frees the touch id for the next finger.
            fingers_.erase(it);
            break;
        }
        case SDL_KEYDOWN:
        case SDL_KEYUP: keyboardKey(e.key, input); break;
        case SDL_TEXTINPUT:
            // Characters arrive through this event and not through key presses, so layout and
            // Shift are already applied. Copying byte by byte keeps UTF-8 intact.
            if (input.keyboardActive)
                for (const char* p = e.text.text; *p; ++p)
                    if (*p != '\n' && *p != '\r') input.keyboardText.push_back(*p);  // single line
            break;
        case SDL_CONTROLLERAXISMOTION: {
            // The axis goes from -32768 to 32767, so the lowest value would come out just under -1
            // without the clamp.
            const float v = std::clamp(static_cast<float>(e.caxis.value) / 32767.0f, -1.0f, 1.0f);
            if (e.caxis.axis == SDL_CONTROLLER_AXIS_LEFTX) {
                InputEvent s;
                s.kind = InputEvent::Kind::Stick;
                s.stick = v;
                input.push(s);
            } else if (e.caxis.axis == SDL_CONTROLLER_AXIS_TRIGGERRIGHT) {
                trigger(0, v, input);
            } else if (e.caxis.axis == SDL_CONTROLLER_AXIS_TRIGGERLEFT) {
                trigger(1, v, input);
            }
            break;
        }
        case SDL_CONTROLLERBUTTONDOWN:
        case SDL_CONTROLLERBUTTONUP: {
            const bool down = e.type == SDL_CONTROLLERBUTTONDOWN;
            switch (e.cbutton.button) {
                case SDL_CONTROLLER_BUTTON_DPAD_LEFT: pushPad(input, PadButton::Left, PadSource::DPad, down); break;
                case SDL_CONTROLLER_BUTTON_DPAD_RIGHT: pushPad(input, PadButton::Right, PadSource::DPad, down); break;
                case SDL_CONTROLLER_BUTTON_DPAD_UP: pushPad(input, PadButton::Up, PadSource::DPad, down); break;
                case SDL_CONTROLLER_BUTTON_DPAD_DOWN: pushPad(input, PadButton::Down, PadSource::DPad, down); break;
                default: break;
            }
            break;
        }
        default: break;
    }
    return false;
}

void SdlInput::trigger(int which, float value, InputState& input) {
    // Gives an analog trigger two thresholds: a released one must reach kTriggerPress, a pressed
    // one must fall to kTriggerRelease. A value between them keeps the current state, so small
    // wobbles don't send a string of presses.
    bool& pressed = triggers_[which];
    const bool now = pressed ? value > kTriggerRelease : value >= kTriggerPress;
    // Axis events come with every small movement; only a change of state is passed on.
    if (now == pressed) return;
    pressed = now;
    // The right trigger (0) acts as Up and the left as Down, under a source of their own beside
    // the D-pad and keys.
    pushPad(input, which == 0 ? PadButton::Up : PadButton::Down, PadSource::Triggers, now);
}

}  // namespace eng
