#include "engine/platform/SdlInput.h"

#include <algorithm>
#include <cmath>

namespace eng {

void SdlInput::setWindowSize(int windowW, int windowH, int drawableW, int drawableH) {
    windowW_ = std::max(windowW, 1);
    windowH_ = std::max(windowH, 1);
    drawableW_ = std::max(drawableW, 1);
    drawableH_ = std::max(drawableH, 1);
}

Vec2 SdlInput::fromWindow(float x, float y) const {
    const float sx = static_cast<float>(drawableW_) / static_cast<float>(windowW_);
    const float sy = static_cast<float>(drawableH_) / static_cast<float>(windowH_);
    return Vec2(x * sx, static_cast<float>(drawableH_) - y * sy);
}

Vec2 SdlInput::fromNormalized(float x, float y) const {
    return Vec2(x * static_cast<float>(drawableW_), (1.0f - y) * static_cast<float>(drawableH_));
}

void SdlInput::setBlocked(bool blocked, InputState& input) {
    if (blocked && !blocked_) {
        // The game sees the touches it had end, where they were last.
        for (const Touch& t : input.touches) {
            const bool ours = (t.fingerId == 0 && mouseDown_) ||
                              std::any_of(fingers_.begin(), fingers_.end(), [&](auto& f) { return f.second == t.fingerId; });
            if (ours) touch(input, t.fingerId, TouchPhase::Canceled, t.position);
        }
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
        if ((c & 0xC0) != 0x80) break;
    }
}

void pushKey(InputState& input, DeviceKey k) {
    InputEvent e;
    e.kind = InputEvent::Kind::Key;
    e.key = k;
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
    if (key == SDLK_LEFT || key == SDLK_a) left_ = down;
    if (key == SDLK_RIGHT || key == SDLK_d) right_ = down;
    if (!down) return;
    // The on-screen keyboard has the keys while it is open.
    if (input.keyboardActive) {
        if (key == SDLK_RETURN || key == SDLK_KP_ENTER) {
            if (!k.repeat) finishKeyboard(input, KeyboardAction::Confirm);
        } else if (key == SDLK_ESCAPE) {
            if (!k.repeat) finishKeyboard(input, KeyboardAction::Cancel);  // Escape never doubles as Back here
        } else if (key == SDLK_BACKSPACE) {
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

bool SdlInput::handle(const SDL_Event& e, InputState& input) {
    switch (e.type) {
        case SDL_QUIT: return true;
        case SDL_MOUSEBUTTONDOWN:
            if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT || blocked_) break;
            if (!mouseDown_) {
                mouseDown_ = true;
                touch(input, 0, TouchPhase::Began, fromWindow(static_cast<float>(e.button.x), static_cast<float>(e.button.y)));
            }
            break;
        case SDL_MOUSEMOTION:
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
            if (it != fingers_.end()) touch(input, it->second, TouchPhase::Moved, fromNormalized(e.tfinger.x, e.tfinger.y));
            break;
        }
        case SDL_FINGERUP: {
            auto it = fingers_.find(e.tfinger.fingerId);
            if (it == fingers_.end()) break;
            touch(input, it->second, TouchPhase::Ended, fromNormalized(e.tfinger.x, e.tfinger.y));
            fingers_.erase(it);
            break;
        }
        case SDL_KEYDOWN:
        case SDL_KEYUP: keyboardKey(e.key, input); break;
        case SDL_TEXTINPUT:
            if (input.keyboardActive)
                for (const char* p = e.text.text; *p; ++p)
                    if (*p != '\n' && *p != '\r') input.keyboardText.push_back(*p);  // single line
            break;
        case SDL_CONTROLLERAXISMOTION:
            if (e.caxis.axis == SDL_CONTROLLER_AXIS_LEFTX) {
                float v = static_cast<float>(e.caxis.value) / 32767.0f;
                stick_ = std::fabs(v) < kStickDeadZone ? 0.0f : std::clamp(v, -1.0f, 1.0f);
            }
            break;
        default: break;
    }
    return false;
}

void SdlInput::endOfEvents(float dt, InputState& input) {
    float next;
    if (stick_ != 0) {
        next = stick_;
    } else {
        const float target = (right_ ? 1.0f : 0.0f) - (left_ ? 1.0f : 0.0f);
        const float step = kTiltRampPerSecond * std::max(dt, 0.0f);
        next = tilt_ < target ? std::min(target, tilt_ + step) : std::max(target, tilt_ - step);
    }
    if (next != tilt_ || input.tilt != next) {
        tilt_ = next;
        InputEvent e;
        e.kind = InputEvent::Kind::Tilt;
        e.tilt = tilt_;
        input.push(e);
    }
}

}  // namespace eng
