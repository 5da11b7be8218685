#pragma once
// Per-frame input snapshot: touches in platform order, the primary pointer,
// device tilt, the device keys and the on-screen keyboard. Positions are pixels
// from the lower-left corner of the screen.
//
// Touch phases: a touch reports Began in the frame it starts, Moved in a frame
// it moved, Stationary otherwise, and Ended in the frame it lifts (a cancelled
// touch is reported as Ended). A touch that begins and ends between two frames
// reports Began in one frame and Ended in the next.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Math.h"

namespace eng {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };
enum class DeviceKey { Back, Home, Menu };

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
    enum class Kind { Touch, Key, Tilt, Text };
    Kind kind = Kind::Touch;
    int id = 0;                          // touch id
    TouchPhase phase = TouchPhase::Began;
    Vec2 position{0, 0};
    DeviceKey key = DeviceKey::Back;
    float tilt = 0;
    std::string text;
    KeyboardAction keyboard = KeyboardAction::Finish;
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
    // The primary pointer: pressed in the frame the first touch begins.
    static bool pointerDown();
    static bool pointerHeld();
    static bool pointerUp();
    static Vec2 pointerPosition();
    // Acceleration along the screen axes in g; x is the tilt.
    static Vec3 acceleration();
    static bool keyDown(DeviceKey key);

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
    void beginFrame(std::uint64_t frame);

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
    std::vector<std::unique_ptr<InputSource>> sources_;
    std::vector<InputEvent> queued_;
    std::vector<Live> live_;
};

// Reads a script: one event per line, '#' starts a comment.
//   FRAME touch ID began|moved|stationary|ended|cancelled X Y
//   FRAME tap X Y          (began at FRAME, ended at FRAME+1)
//   FRAME key Back|Home|Menu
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
