/*
 * Turns raw input events into one snapshot per frame and answers the game's queries from it.
 * beginFrame retires the last frame's touches and flags, applies the polled and pushed events,
 * lets padEvents turn held buttons and the stick into further touch and tilt events, and finally
 * rebuilds the touch list and the pointer from live_. The static Input functions read and write
 * the current engine's InputState. ScriptedInput is a source that parses a whole text script up
 * front and then hands out its events by frame number.
 */
#include "engine/input/Input.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <sstream>

#include "engine/core/Engine.h"

namespace eng {

// ---- per-frame snapshot ----------------------------------------------------

void InputState::addSource(std::unique_ptr<InputSource> src) {
    if (src) sources_.push_back(std::move(src));
}

// The event waits here until the next beginFrame, which applies it after everything the sources
// reported.
void InputState::push(const InputEvent& e) { queued_.push_back(e); }

// Several events for one finger may arrive in a frame, so this only gathers position, movement and
// flags in live_. beginFrame derives the one reported phase from the flags afterwards.
void InputState::apply(const InputEvent& e) {
    switch (e.kind) {
        case InputEvent::Kind::Touch: {
            auto it = std::find_if(live_.begin(), live_.end(), [&](const Live& l) { return l.t.fingerId == e.id; });
            if (e.phase == TouchPhase::Began) {
                if (it != live_.end() && !it->endedThisFrame && !it->endPending) {
                    // A second begin for a held finger: take it as a move.
                    it->t.deltaPosition += e.position - it->t.position;
                    it->t.position = e.position;
                    it->movedThisFrame = true;
                    break;
                }
                // A finger id whose earlier touch has ended but is still being reported gets a new
                // entry, so the old touch can still show its Ended.
                Live l;
                l.t.fingerId = e.id;
                l.t.position = e.position;
                l.beganThisFrame = true;
                live_.push_back(l);
                break;
            }
            // Events for a finger that never began, or that has already lifted, are dropped.
            if (it == live_.end() || it->endedThisFrame || it->endPending) break;
            if (e.phase == TouchPhase::Moved || e.phase == TouchPhase::Stationary) {
                if (e.position != it->t.position) {
                    // Deltas add up over the frame: moves from x 10 to 14 and then to 20 give a
                    // delta of 10, measured from where the frame started.
                    it->t.deltaPosition += e.position - it->t.position;
                    it->t.position = e.position;
                    it->movedThisFrame = true;
                }
            } else {  // Ended or Canceled
                // The last step counts towards the delta but sets no moved flag, since Ended
                // outranks Moved when the phase is chosen.
                if (e.position != it->t.position) {
                    it->t.deltaPosition += e.position - it->t.position;
                    it->t.position = e.position;
                }
                // Began and Ended can't both be reported in one frame. The end is held back, and
                // the next beginFrame turns it into endedThisFrame.
                if (it->beganThisFrame)
                    it->endPending = true;
                else
                    it->endedThisFrame = true;
            }
            break;
        }
        // Lasts for this frame only, while tilt, the pad bits and the stick keep their values
        // until another event changes them.
        case InputEvent::Kind::Key: keys[static_cast<int>(e.key)] = true; break;
        case InputEvent::Kind::Tilt: tilt = e.tilt; break;
        case InputEvent::Kind::Pad: {
            // Each source owns one bit, so releasing one control can't release another's hold.
            // With the left arrow and A both down the mask is 1 | 2 = 3; letting go of the arrow
            // leaves 2, and Left is still held.
            const unsigned bit = 1u << static_cast<unsigned>(e.padSource);
            unsigned& held = padSources_[static_cast<int>(e.pad)];
            held = e.down ? (held | bit) : (held & ~bit);
            break;
        }
        case InputEvent::Kind::Stick:
            // clamp would let NaN through, so a value that is not finite counts as a centred
            // stick.
            stick_ = std::isfinite(e.stick) ? std::clamp(e.stick, -1.0f, 1.0f) : 0.0f;
            // Values outside the dead zone are not rescaled: 0.1 becomes 0, but 0.2 stays 0.2.
            if (std::fabs(stick_) < kStickDeadZone) stick_ = 0;
            break;
        case InputEvent::Kind::Text: applyKeyboard(e); break;
    }
}

namespace {
// Removes the last UTF-8 character.
void popLastCharacter(std::string& s) {
    while (!s.empty() && (static_cast<unsigned char>(s.back()) & 0xC0) == 0x80) s.pop_back();
    // The loop has removed the continuation bytes (10xxxxxx); this removes the lead byte or a
    // plain ASCII character. For the two bytes C3 A9, the loop takes A9 and this line takes C3.
    if (!s.empty()) s.pop_back();
}
}  // namespace

void InputState::applyKeyboard(const InputEvent& e) {
    if (e.keyboard == KeyboardAction::Finish) keyboardText = e.text;  // also with no keyboard open
    if (!keyboardActive) return;
    // Typing and backspace return and leave the keyboard open. The other actions fall out of the
    // switch to the lines that close it. keyboardDone then stays set over later frames until
    // openKeyboard or closeKeyboard clears it.
    switch (e.keyboard) {
        case KeyboardAction::Type: keyboardText += e.text; return;
        case KeyboardAction::Backspace: popLastCharacter(keyboardText); return;
        case KeyboardAction::Cancel: keyboardCanceled = true; break;
        case KeyboardAction::Finish:
        case KeyboardAction::Confirm: break;
    }
    keyboardDone = true;
    keyboardActive = false;
}

// Compares the wanted state of each button's finger with what padFingers_ last sent and emits just
// the difference. It works on the held bits and the stick value, so the frame's own events must
// have been applied before.
void InputState::padEvents(float dt, std::vector<InputEvent>& out) {
    dt = std::max(dt, 0.0f);
    float keysTilt = 0;
    for (int b = 0; b < kPadButtons; ++b) {
        const PadButton button = static_cast<PadButton>(b);
        // A held key takes precedence over the stick for the same button: its slide runs by time
        // and the stick's amount is not used.
        const bool keyHeld = padSources_[b] != 0;
        float stickAmount = 0;
        if (button == PadButton::Left && stick_ < 0) stickAmount = -stick_;
        if (button == PadButton::Right && stick_ > 0) stickAmount = stick_;
        const std::optional<KeyFinger>& finger = keyFingers[b];
        // Left and Right held together cancel out to a target tilt of 0.
        if (!finger && keyHeld) {
            if (button == PadButton::Left) keysTilt -= 1;
            if (button == PadButton::Right) keysTilt += 1;
        }
        PadFinger& pf = padFingers_[b];
        const bool want = finger && (keyHeld || stickAmount > 0);
        InputEvent e;
        e.kind = InputEvent::Kind::Touch;
        e.id = kKeyFingerId + b;
        // The finger lifts when the button is let go, and also when its place is taken away while
        // the button is held. It ends at the last position sent, because the place may no longer
        // exist.
        if (!want) {
            if (pf.down) {
                e.phase = TouchPhase::Ended;
                e.position = pf.at;
                out.push_back(e);
            }
            pf.down = false;
            pf.slide = 0;
            continue;
        }
        // The first frame lands on `from`, and time counts from the next one. With slideSeconds
        // 0.5 and dt 0.1 the slide goes 0, 0.2, 0.4 and so on, reaching `to` five frames after
        // landing. The test for slideSeconds > 0 also avoids a division by zero.
        if (keyHeld) {
            if (!pf.down) pf.slide = 0;
            else if (finger->slideSeconds > 0) pf.slide = std::min(1.0f, pf.slide + dt / finger->slideSeconds);
        } else {
            pf.slide = stickAmount;
        }
        // With no slide time a held key stays on `from`, while the stick still places the finger
        // by its amount.
        const float along = finger->slideSeconds > 0 || !keyHeld ? pf.slide : 0.0f;
        const Vec2 at = finger->from + (finger->to - finger->from) * along;
        if (!pf.down) {
            e.phase = TouchPhase::Began;
        } else if (at != pf.at) {
            e.phase = TouchPhase::Moved;
        } else {
            // A resting finger needs no event; beginFrame reports a live touch without flags as
            // Stationary.
            continue;
        }
        e.position = at;
        out.push_back(e);
        pf.down = true;
        pf.at = at;
    }

    // Left and Right with no finger tilt the device: keys ramp it, the stick sets it.
    const bool stickTilts = (stick_ < 0 && !keyFingers[static_cast<int>(PadButton::Left)]) ||
                            (stick_ > 0 && !keyFingers[static_cast<int>(PadButton::Right)]);
    float next;
    if (stickTilts) {
        next = stick_;
    } else {
        // The tilt moves towards its target by at most this step and never past it. At dt 0.05 the
        // step is 0.2, so a held Right takes five frames from 0 to 1, and as many to return after
        // release.
        const float step = kTiltRampPerSecond * dt;
        next = keyTilt_ < keysTilt ? std::min(keysTilt, keyTilt_ + step) : std::max(keysTilt, keyTilt_ - step);
    }
    // Idle keys leave the tilt to the device (or a script).
    if (next != keyTilt_ || next != 0) {
        // The frame in which the tilt comes back to 0 still sends an event, or the device would
        // stay tilted at the last value.
        InputEvent e;
        e.kind = InputEvent::Kind::Tilt;
        e.tilt = next;
        out.push_back(e);
    }
    keyTilt_ = next;
}

void InputState::beginFrame(std::uint64_t frame, float dt) {
    // Touches that ended were reported in the last frame and go first. Held-back ends become
    // endedThisFrame below, after this, so they survive for the one frame that reports them.
    live_.erase(std::remove_if(live_.begin(), live_.end(), [](const Live& l) { return l.endedThisFrame; }),
                live_.end());
    for (auto& l : live_) {
        l.beganThisFrame = false;
        l.movedThisFrame = false;
        l.t.deltaPosition = Vec2(0, 0);
        if (l.endPending) {
            l.endPending = false;
            l.endedThisFrame = true;
        }
    }
    std::fill(std::begin(keys), std::end(keys), false);

    // The frame's events go through lists kept from frame to frame, so that a
    // frame with a touch or two allocates nothing.
    std::vector<InputEvent>& events = frameEvents_;
    events.clear();
    for (auto& s : sources_) s->poll(frame, events);
    events.insert(events.end(), queued_.begin(), queued_.end());
    queued_.clear();
    for (auto& e : events) apply(e);
    // The pad comes after the other events, so a key pressed in this frame puts its finger down in
    // this frame. Its tilt also overrides one that a source sent for the same frame.
    std::vector<InputEvent>& pad = padEvents_;
    pad.clear();
    padEvents(dt, pad);
    for (auto& e : pad) apply(e);

    touches.clear();
    for (auto& l : live_) {
        Touch t = l.t;
        // The order of the tests ranks the phases: a touch that began and moved in one frame
        // reports Began, at its latest position.
        if (l.beganThisFrame)
            t.phase = TouchPhase::Began;
        else if (l.endedThisFrame)
            t.phase = TouchPhase::Ended;
        else if (l.movedThisFrame)
            t.phase = TouchPhase::Moved;
        else
            t.phase = TouchPhase::Stationary;
        touches.push_back(t);
    }
    // The pointer is a finger or the mouse, never a key's finger: a key held
    // while tapping must not take the tap's place.
    auto pointer = std::find_if(touches.begin(), touches.end(), [](const Touch& t) {
        // The ids 1000 to 1003 belong to the four pad buttons.
        return t.fingerId < kKeyFingerId || t.fingerId >= kKeyFingerId + kPadButtons;
    });
    if (pointer != touches.end()) {
        const Touch& p = *pointer;
        pointerPosition = p.position;
        pointerDown = p.phase == TouchPhase::Began;
        pointerUp = p.phase == TouchPhase::Ended;
        pointerHeld = p.phase != TouchPhase::Ended;
    } else {
        // pointerPosition is left alone, so it keeps the last known place.
        pointerDown = pointerUp = pointerHeld = false;
    }
}

// ---- static queries --------------------------------------------------------

namespace {
// With no current engine the calls share one idle state, so queries still have something to answer
// from.
InputState& st() {
    if (Engine* e = Engine::currentOrNull()) return e->input();
    static InputState idle;
    return idle;
}
}  // namespace

int Input::touchCount() { return static_cast<int>(st().touches.size()); }
// An index out of range gives a shared default touch whose phase reads Began, so loops should go
// by touchCount. A reference into the list holds until the next beginFrame rebuilds it.
const Touch& Input::touch(int index) {
    static const Touch none{};
    auto& t = st().touches;
    return (index >= 0 && index < static_cast<int>(t.size())) ? t[index] : none;
}
const std::vector<Touch>& Input::touches() { return st().touches; }
bool Input::pointerDown() { return st().pointerDown; }
bool Input::pointerHeld() { return st().pointerHeld; }
bool Input::pointerUp() { return st().pointerUp; }
Vec2 Input::pointerPosition() { return st().pointerPosition; }
Vec3 Input::acceleration() { return Vec3(st().tilt, 0, -1); }
bool Input::keyDown(DeviceKey key) { return st().keys[static_cast<int>(key)]; }
bool Input::padHeld(PadButton b) { return st().padHeld(b); }
// Takes effect in the next beginFrame, even for a button that is already held.
void Input::setKeyFinger(PadButton b, const KeyFinger& f) { st().keyFingers[static_cast<int>(b)] = f; }
void Input::clearKeyFinger(PadButton b) { st().keyFingers[static_cast<int>(b)].reset(); }
void Input::clearKeyFingers() { st().clearKeyFingers(); }

void Input::openKeyboard(const std::string& text, const KeyboardOptions& opts) {
    auto& s = st();
    s.keyboardActive = true;
    s.keyboardDone = false;
    s.keyboardCanceled = false;
    s.keyboardText = text;
    s.keyboardOptions = opts;
}
bool Input::keyboardActive() { return st().keyboardActive; }
bool Input::keyboardDone() { return st().keyboardDone; }
bool Input::keyboardCanceled() { return st().keyboardCanceled; }
const std::string& Input::keyboardText() { return st().keyboardText; }
// Clears the flags but leaves keyboardText readable.
void Input::closeKeyboard() {
    auto& s = st();
    s.keyboardActive = false;
    s.keyboardDone = false;
    s.keyboardCanceled = false;
}

// ---- scripted input --------------------------------------------------------

std::unique_ptr<ScriptedInput> ScriptedInput::parse(const std::string& text, std::string& error) {
    auto out = std::unique_ptr<ScriptedInput>(new ScriptedInput());
    std::istringstream in(text);
    std::string line;
    int lineNo = 0;
    // Returning null here drops the partly built script, so one bad line rejects all of it.
    auto fail = [&](const std::string& why) {
        error = "line " + std::to_string(lineNo) + ": " + why;
        return nullptr;
    };
    while (std::getline(in, line)) {
        ++lineNo;
        // The cut comes before any parsing, so the string of a text or type command can't contain
        // '#' either.
        if (auto hash = line.find('#'); hash != std::string::npos) line.resize(hash);
        std::istringstream ls(line);
        long long frame = 0;
        std::string cmd;
        if (!(ls >> frame)) {
            std::string rest;
            std::istringstream probe(line);
            if (probe >> rest) return fail("expected a frame number");
            continue;  // blank line
        }
        // Must be checked before the cast below, which would wrap a negative number to a huge
        // frame.
        if (frame < 0) return fail("negative frame");
        if (!(ls >> cmd)) return fail("missing command");
        InputEvent e;
        auto f = static_cast<std::uint64_t>(frame);
        if (cmd == "touch") {
            std::string phase;
            float x, y;
            if (!(ls >> e.id >> phase >> x >> y)) return fail("touch needs ID PHASE X Y");
            if (phase == "began") e.phase = TouchPhase::Began;
            else if (phase == "moved") e.phase = TouchPhase::Moved;
            else if (phase == "stationary") e.phase = TouchPhase::Stationary;
            else if (phase == "ended") e.phase = TouchPhase::Ended;
            else if (phase == "cancelled" || phase == "canceled") e.phase = TouchPhase::Canceled;
            else return fail("unknown touch phase \"" + phase + "\"");
            e.kind = InputEvent::Kind::Touch;
            e.position = Vec2(x, y);
            out->events_.push_back({f, e});
        } else if (cmd == "tap") {
            float x, y;
            if (!(ls >> x >> y)) return fail("tap needs X Y");
            e.kind = InputEvent::Kind::Touch;
            e.id = 0;
            e.position = Vec2(x, y);
            e.phase = TouchPhase::Began;
            out->events_.push_back({f, e});
            e.phase = TouchPhase::Ended;
            out->events_.push_back({f + 1, e});
        } else if (cmd == "key") {
            std::string k;
            if (!(ls >> k)) return fail("key needs Back, Home or Menu");
            if (k == "Back") e.key = DeviceKey::Back;
            else if (k == "Home") e.key = DeviceKey::Home;
            else if (k == "Menu") e.key = DeviceKey::Menu;
            else return fail("unknown key \"" + k + "\"");
            e.kind = InputEvent::Kind::Key;
            out->events_.push_back({f, e});
        } else if (cmd == "keydown" || cmd == "keyup") {
            struct KeyName {
                const char* name;
                PadButton button;
                PadSource source;
            };
            // An arrow and its letter share a button but differ in source, so a script can hold
            // and release them independently.
            static constexpr KeyName kNames[] = {
                {"Left", PadButton::Left, PadSource::Arrows},   {"Right", PadButton::Right, PadSource::Arrows},
                {"Up", PadButton::Up, PadSource::Arrows},       {"Down", PadButton::Down, PadSource::Arrows},
                {"A", PadButton::Left, PadSource::Letters},     {"D", PadButton::Right, PadSource::Letters},
                {"W", PadButton::Up, PadSource::Letters},       {"S", PadButton::Down, PadSource::Letters}};
            std::string k;
            if (!(ls >> k)) return fail(cmd + " needs Left, Right, Up, Down, A, D, W or S");
            const KeyName* n = std::find_if(std::begin(kNames), std::end(kNames), [&](const KeyName& x) { return k == x.name; });
            if (n == std::end(kNames)) return fail("unknown key \"" + k + "\"");
            e.kind = InputEvent::Kind::Pad;
            e.pad = n->button;
            e.padSource = n->source;
            e.down = cmd == "keydown";
            out->events_.push_back({f, e});
        } else if (cmd == "tilt") {
            if (!(ls >> e.tilt)) return fail("tilt needs a number");
            e.kind = InputEvent::Kind::Tilt;
            out->events_.push_back({f, e});
        } else if (cmd == "text" || cmd == "type") {
            std::string rest;
            // Takes the rest of the line as it is, minus the one separating space; further leading
            // spaces belong to the text. No trailing-word check is needed after it.
            std::getline(ls, rest);
            if (!rest.empty() && rest.front() == ' ') rest.erase(0, 1);
            e.kind = InputEvent::Kind::Text;
            e.keyboard = cmd == "text" ? KeyboardAction::Finish : KeyboardAction::Type;
            e.text = rest;
            out->events_.push_back({f, e});
            continue;
        } else if (cmd == "backspace" || cmd == "confirm" || cmd == "cancel") {
            e.kind = InputEvent::Kind::Text;
            e.keyboard = cmd == "backspace" ? KeyboardAction::Backspace
                         : cmd == "confirm" ? KeyboardAction::Confirm
                                            : KeyboardAction::Cancel;
            out->events_.push_back({f, e});
        } else {
            return fail("unknown command \"" + cmd + "\"");
        }
        std::string extra;
        if (ls >> extra) return fail("unexpected \"" + extra + "\"");
    }
    // Lines may be in any order, and poll relies on the sorting. Stability keeps events of the
    // same frame in script order, such as a keydown before its keyup.
    std::stable_sort(out->events_.begin(), out->events_.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    return out;
}

std::unique_ptr<ScriptedInput> ScriptedInput::load(const std::string& path, std::string& error) {
    std::ifstream f(path);
    if (!f) {
        error = "cannot read " + path;
        return nullptr;
    }
    std::stringstream ss;
    ss << f.rdbuf();
    return parse(ss.str(), error);
}

// next_ only moves forward, so each event is delivered once. With events at 3, 4 and 7, a first
// poll for frame 5 returns 3 and 4, and 7 waits.
void ScriptedInput::poll(std::uint64_t frame, std::vector<InputEvent>& out) {
    // Events for frames already past are delivered now, in order.
    while (next_ < events_.size() && events_[next_].first <= frame) out.push_back(events_[next_++].second);
}

}  // namespace eng
