#pragma once
// Per-frame input snapshot: touches in platform order, the primary pointer,
// device tilt, the device keys and the on-screen keyboard. Positions are pixels
// from the lower-left corner of the screen.
//
// Touch phases: a touch reports Began in the frame it starts, Moved in a frame
// it moved, Stationary otherwise, and Ended in the frame it lifts (a cancelled
// touch is reported as Ended). A touch that begins and ends between two frames
// reports Began in one frame and Ended in the next.
//
// Keys and a controller stand in for fingers: each of the four pad buttons
// (arrows, W/A/S/D, the d-pad, the triggers) can be given a place on the screen
// where its finger rests while it is held; the game then sees an ordinary
// touch there. Left and Right with no place tilt the device instead.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Math.h"

namespace eng {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };
enum class DeviceKey { Back, Home, Menu };
enum class PadButton { Left, Right, Up, Down };
constexpr int kPadButtons = 4;
// Which control holds a pad button: the arrow keys, the letter keys, the
// controller's d-pad or its triggers and stick. A button is held while any holds it.
enum class PadSource { Arrows, Letters, DPad, Triggers };

// Where a held pad button's finger rests: it lands on `from` and slides to `to`
// over `slideSeconds` (0: it stays on `from`). The controller's stick places
// the finger of Left or Right between the two by how far it is pushed.
struct KeyFinger {
    Vec2 from{0, 0};
    Vec2 to{0, 0};
    float slideSeconds = 0;
};

struct Touch {
    int fingerId = 0;
    Vec2 position{0, 0};
    Vec2 deltaPosition{0, 0};
    TouchPhase phase = TouchPhase::Began;
};

// What a Text event does to the open on-screen keyboard.
enum class KeyboardAction {
    Finish,     // the text becomes `text` and the keyboard is done
    Type,       // `text` is appended; the keyboard stays open
    Backspace,  // the last character is removed
    Confirm,    // done with the text as it stands
    Cancel,     // done and cancelled: the player backed out of the edit
};

// Raw events as a source reports them, before they become a frame's snapshot.
struct InputEvent {
    enum class Kind { Touch, Key, Tilt, Text, Pad, Stick };
    Kind kind = Kind::Touch;
    int id = 0;                          // touch id
    TouchPhase phase = TouchPhase::Began;
    Vec2 position{0, 0};
    DeviceKey key = DeviceKey::Back;
    float tilt = 0;
    std::string text;
    KeyboardAction keyboard = KeyboardAction::Finish;
    PadButton pad = PadButton::Left;     // Pad: which button, who holds it, pressed or let go
    PadSource padSource = PadSource::Arrows;
    bool down = false;
    float stick = 0;                     // Stick: the steering stick, -1 (left) to 1 (right)
};

class InputSource {
public:
    virtual ~InputSource() = default;
    // Appends the events that belong to frame `frame`.
    virtual void poll(std::uint64_t frame, std::vector<InputEvent>& out) = 0;
};

struct KeyboardOptions {
    bool autocorrection = false;
    bool multiline = false;
    bool secure = false;
    bool alert = true;
};

class Input {
public:
    // Queries for the current frame.
    static int touchCount();
    static const Touch& touch(int index);
    static const std::vector<Touch>& touches();
    // The primary pointer: pressed in the frame the first touch begins (the
    // mouse or a finger; a held key's finger is never the pointer).
    static bool pointerDown();
    static bool pointerHeld();
    static bool pointerUp();
    static Vec2 pointerPosition();
    // Acceleration along the screen axes in g; x is the tilt.
    static Vec3 acceleration();
    static bool keyDown(DeviceKey key);
    // Whether a pad button is held (by any of its controls).
    static bool padHeld(PadButton b);

    // Places a pad button's finger, or takes its place away (Left and Right
    // then tilt). The places end with the scene.
    static void setKeyFinger(PadButton b, const KeyFinger& f);
    static void clearKeyFinger(PadButton b);
    static void clearKeyFingers();

    // The on-screen keyboard (one at a time; opening one replaces the last).
    // Done means confirmed or dismissed; a dismissed keyboard is also cancelled.
    static void openKeyboard(const std::string& text, const KeyboardOptions& opts = {});
    static bool keyboardActive();
    static bool keyboardDone();
    static bool keyboardCanceled();
    static const std::string& keyboardText();
    static void closeKeyboard();
};

// Builds each frame's snapshot from the sources' events.
class InputState {
public:
    void addSource(std::unique_ptr<InputSource> src);
    // Raw events fed directly (window back-ends and tests).
    void push(const InputEvent& e);
    // `dt`: the frame's real time, for the keys' tilt and the sliding fingers.
    void beginFrame(std::uint64_t frame, float dt = 0);

    // How fast held Left/Right keys tilt the device, per second.
    static constexpr float kTiltRampPerSecond = 4.0f;
    static constexpr float kStickDeadZone = 0.15f;
    // Touch ids of the pad buttons' fingers: kKeyFingerId + button.
    static constexpr int kKeyFingerId = 1000;

    std::optional<KeyFinger> keyFingers[kPadButtons];
    void clearKeyFingers() {
        for (auto& f : keyFingers) f.reset();
    }
    bool padHeld(PadButton b) const { return padSources_[static_cast<int>(b)] != 0; }
    std::vector<Touch> touches;
    bool pointerDown = false, pointerHeld = false, pointerUp = false;
    Vec2 pointerPosition{0, 0};
    float tilt = 0;
    bool keys[3] = {false, false, false};

    bool keyboardActive = false;
    bool keyboardDone = false;
    bool keyboardCanceled = false;
    bool keyboardWaitingForText = false;
    std::string keyboardText;
    KeyboardOptions keyboardOptions;

private:
    struct Live {
        Touch t;
        bool endPending = false;   // ended after beginning in the same frame
        bool beganThisFrame = false;
        bool movedThisFrame = false;
        bool endedThisFrame = false;
    };
    void apply(const InputEvent& e);
    void applyKeyboard(const InputEvent& e);
    // The pad buttons' fingers and tilt for this frame, as raw events.
    void padEvents(float dt, std::vector<InputEvent>& out);
    std::vector<std::unique_ptr<InputSource>> sources_;
    unsigned padSources_[kPadButtons] = {0, 0, 0, 0};  // bit per PadSource
    float stick_ = 0;
    float keyTilt_ = 0;
    struct PadFinger {
        bool down = false;
        float slide = 0;   // 0 at `from`, 1 at `to`
        Vec2 at{0, 0};
    };
    PadFinger padFingers_[kPadButtons];
    std::vector<InputEvent> queued_;
    std::vector<InputEvent> frameEvents_, padEvents_;  // beginFrame's, reused
    std::vector<Live> live_;
};

// Reads a script: one event per line, '#' starts a comment.
//   FRAME touch ID began|moved|stationary|ended|cancelled X Y
//   FRAME tap X Y          (began at FRAME, ended at FRAME+1)
//   FRAME key Back|Home|Menu
//   FRAME keydown|keyup Left|Right|Up|Down|A|D|W|S
//   FRAME tilt A
//   FRAME text STRING      (the on-screen keyboard's text, then done)
//   FRAME type STRING      (typed on the open keyboard, which stays open)
//   FRAME backspace | confirm | cancel   (on the open keyboard)
class ScriptedInput : public InputSource {
public:
    // Returns null and sets `error` ("line N: ...") on a malformed script.
    static std::unique_ptr<ScriptedInput> parse(const std::string& text, std::string& error);
    static std::unique_ptr<ScriptedInput> load(const std::string& path, std::string& error);
    void poll(std::uint64_t frame, std::vector<InputEvent>& out) override;

private:
    std::vector<std::pair<std::uint64_t, InputEvent>> events_;  // sorted by frame, stable
    std::size_t next_ = 0;
};

}  // namespace eng
