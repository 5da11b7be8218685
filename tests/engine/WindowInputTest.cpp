// SDL events become the same input as a script: touch phases, device keys,
// tilt and the on-screen keyboard. No window is needed: the events are made here.
#include <gtest/gtest.h>

#include <cstring>

#include "engine/platform/SdlInput.h"

using namespace eng;

namespace {

// Builds SDL events by hand, feeds them to an SdlInput and checks what the InputState then shows.
// Control takes the same path throughout: handle() takes in the events, beginFrame() turns them
// into the state of one frame, and the expectations read that state. The order counts, since an
// event handed over after beginFrame() belongs to the next frame. Mouse gestures are also compared
// frame by frame with a ScriptedInput playing the same gesture, while the other tests state their
// expected values directly.
SDL_Event mouseButton(Uint32 type, int x, int y) {
    SDL_Event e{};
    e.type = type;
    e.button.button = SDL_BUTTON_LEFT;
    // Zero stands for a real mouse, unlike SDL_TOUCH_MOUSEID, which marks the mouse events SDL
    // makes out of touches.
    e.button.which = 0;
    e.button.x = x;
    e.button.y = y;
    return e;
}

SDL_Event mouseMotion(int x, int y) {
    SDL_Event e{};
    e.type = SDL_MOUSEMOTION;
    e.motion.which = 0;
    e.motion.x = x;
    e.motion.y = y;
    return e;
}

// The zeroed event leaves key.repeat at 0, so this is a fresh press unless the caller sets it.
SDL_Event key(SDL_Keycode k, bool down = true) {
    SDL_Event e{};
    e.type = down ? SDL_KEYDOWN : SDL_KEYUP;
    e.key.type = e.type;
    e.key.keysym.sym = k;
    return e;
}

SDL_Event text(const char* s) {
    SDL_Event e{};
    e.type = SDL_TEXTINPUT;
    // The last byte stays 0 from the zeroed event, so the text is always terminated; a longer one
    // is cut.
    std::strncpy(e.text.text, s, sizeof e.text.text - 1);
    return e;
}

// Leaves out the finger id, so a scripted and a live gesture are compared by phase and position
// alone.
struct Seen {
    TouchPhase phase;
    Vec2 position;
    bool operator==(const Seen&) const = default;
};

using Frames = std::vector<std::vector<Seen>>;

// Feeds come before beginFrame, so what is fed for frame f is seen in frame f. A frame without
// touches still adds an empty list, which keeps the two runs aligned by index.
Frames collect(InputState& in, int frames, const std::function<void(int, InputState&)>& feed) {
    Frames out;
    for (int f = 0; f < frames; ++f) {
        feed(f, in);
        in.beginFrame(static_cast<std::uint64_t>(f));
        std::vector<Seen> now;
        for (const Touch& t : in.touches) now.push_back({t.phase, t.position});
        out.push_back(now);
    }
    return out;
}

// A 640 x 360 window: y 60 from the top is 300 from the bottom.
struct GestureCase {
    const char* name;
    // Each line is a frame number and an action; positions count y from the bottom, while the SDL
    // events beside them count it from the top.
    const char* script;
    std::vector<std::pair<int, SDL_Event>> events;  // frame, event
};

TEST(WindowInputTest, MouseGivesTheSameTouchPhasesAsAScript) {
    // In the drag, two motions fall in frame 1 and the script has a single move to 50: only the
    // last position of a frame counts. The 80 from the top in frame 3 is 360 - 80 = 280 in the
    // script.
    const GestureCase cases[] = {
        {"tap", "1 touch 0 began 100 300\n3 touch 0 ended 100 300\n",
         {{1, mouseButton(SDL_MOUSEBUTTONDOWN, 100, 60)}, {3, mouseButton(SDL_MOUSEBUTTONUP, 100, 60)}}},
        {"drag", "0 touch 0 began 10 300\n1 touch 0 moved 50 300\n3 touch 0 moved 90 280\n4 touch 0 ended 90 280\n",
         {{0, mouseButton(SDL_MOUSEBUTTONDOWN, 10, 60)},
          {1, mouseMotion(30, 60)},
          {1, mouseMotion(50, 60)},
          {3, mouseMotion(90, 80)},
          {4, mouseButton(SDL_MOUSEBUTTONUP, 90, 80)}}},
        {"tap shorter than a frame", "2 tap 5 355\n",
         {{2, mouseButton(SDL_MOUSEBUTTONDOWN, 5, 5)}, {2, mouseButton(SDL_MOUSEBUTTONUP, 5, 5)}}},
    };
    for (const GestureCase& c : cases) {
        std::string err;
        InputState scripted;
        scripted.addSource(ScriptedInput::parse(c.script, err));
        ASSERT_TRUE(err.empty()) << err;
        // The script is a source of the InputState itself, so there is nothing to feed. Six frames
        // reach past the last event, in frame 4, and show that the touch is gone afterwards.
        const Frames expected = collect(scripted, 6, [](int, InputState&) {});

        SdlInput sdl;
        sdl.setWindowSize(640, 360, 640, 360);
        InputState live;
        const Frames got = collect(live, 6, [&](int f, InputState& in) {
            // Events of one frame go in as listed; the short tap relies on it, with its press and
            // release both in frame 2.
            for (const auto& [frame, e] : c.events)
                if (frame == f) sdl.handle(e, in);
        });
        EXPECT_EQ(got, expected) << c.name;
    }
}

TEST(WindowInputTest, HighDensityWindowsScaleToDrawablePixels) {
    SdlInput sdl;
    sdl.setWindowSize(640, 360, 1280, 720);
    InputState in;
    sdl.handle(mouseButton(SDL_MOUSEBUTTONDOWN, 100, 60), in);
    in.beginFrame(0);
    ASSERT_EQ(in.touches.size(), 1u);
    // Two drawable pixels per window unit: x is 100 * 2 = 200, y is 720 - 60 * 2 = 600.
    EXPECT_EQ(in.touches[0].position, Vec2(200, 600));
    // Right button and mouse events made from touches are not touches.
    SDL_Event right = mouseButton(SDL_MOUSEBUTTONDOWN, 1, 1);
    right.button.button = SDL_BUTTON_RIGHT;
    // A left release, which would end the held touch if it were taken for the mouse's own.
    SDL_Event fromTouch = mouseButton(SDL_MOUSEBUTTONUP, 1, 1);
    fromTouch.button.which = SDL_TOUCH_MOUSEID;
    sdl.handle(right, in);
    sdl.handle(fromTouch, in);
    in.beginFrame(1);
    ASSERT_EQ(in.touches.size(), 1u);
    EXPECT_EQ(in.touches[0].phase, TouchPhase::Stationary);
}

TEST(WindowInputTest, FingersAreTouchesAfterTheMouse) {
    SdlInput sdl;
    sdl.setWindowSize(640, 360, 640, 360);
    InputState in;
    SDL_Event down{};
    down.type = SDL_FINGERDOWN;
    down.tfinger.fingerId = 77;
    down.tfinger.x = 0.25f;
    down.tfinger.y = 0.75f;
    sdl.handle(down, in);
    SDL_Event second = down;
    second.tfinger.fingerId = 78;
    sdl.handle(second, in);
    in.beginFrame(0);
    ASSERT_EQ(in.touches.size(), 2u);
    // SDL's 77 and 78 become small ids, counted from 1 even though no mouse button is down.
    EXPECT_EQ(in.touches[0].fingerId, 1);
    EXPECT_EQ(in.touches[1].fingerId, 2);
    // Finger positions are fractions of the window from its top left: 0.25 * 640 = 160 and (1 -
    // 0.75) * 360 = 90.
    EXPECT_EQ(in.touches[0].position, Vec2(160, 90));
    EXPECT_TRUE(in.pointerDown);
    SDL_Event up = down;
    up.type = SDL_FINGERUP;
    sdl.handle(up, in);
    in.beginFrame(1);
    EXPECT_EQ(in.touches[0].phase, TouchPhase::Ended);
    EXPECT_EQ(in.touches[1].phase, TouchPhase::Stationary);
    // The freed id is the next finger's.
    SDL_Event third = down;
    third.tfinger.fingerId = 90;
    sdl.handle(third, in);
    in.beginFrame(2);
    ASSERT_EQ(in.touches.size(), 2u);
    // The list is not sorted by id: the finger still down, with id 2, stays ahead of the newcomer.
    EXPECT_EQ(in.touches[1].fingerId, 1);
}

TEST(WindowInputTest, APlatformPanelEndsHeldTouchesAndTakesThePointer) {
    SdlInput sdl;
    sdl.setWindowSize(640, 360, 640, 360);
    InputState in;
    sdl.handle(mouseButton(SDL_MOUSEBUTTONDOWN, 100, 60), in);
    in.beginFrame(0);
    sdl.setBlocked(true, in);  // the rewarded-video panel opens
    sdl.handle(mouseMotion(200, 60), in);
    in.beginFrame(1);
    ASSERT_EQ(in.touches.size(), 1u);
    EXPECT_EQ(in.touches[0].phase, TouchPhase::Ended);
    // The motion to 200 came after the block, so the touch ends where it was last seen.
    EXPECT_EQ(in.touches[0].position, Vec2(100, 300));
    sdl.handle(mouseButton(SDL_MOUSEBUTTONDOWN, 10, 10), in);
    sdl.handle(mouseButton(SDL_MOUSEBUTTONUP, 10, 10), in);
    in.beginFrame(2);
    EXPECT_TRUE(in.touches.empty());
    sdl.setBlocked(false, in);
    // It takes a new press after unblocking to begin a touch; the one the panel ended does not
    // resume.
    sdl.handle(mouseButton(SDL_MOUSEBUTTONDOWN, 10, 10), in);
    in.beginFrame(3);
    ASSERT_EQ(in.touches.size(), 1u);
    EXPECT_EQ(in.touches[0].phase, TouchPhase::Began);
}

struct KeyCase {
    SDL_Keycode key;
    int deviceKey;  // -1: none
};

TEST(WindowInputTest, DeviceKeys) {
    const KeyCase cases[] = {
        {SDLK_ESCAPE, static_cast<int>(DeviceKey::Back)}, {SDLK_BACKSPACE, static_cast<int>(DeviceKey::Back)},
        {SDLK_HOME, static_cast<int>(DeviceKey::Home)},   {SDLK_F10, static_cast<int>(DeviceKey::Menu)},
        {SDLK_MENU, static_cast<int>(DeviceKey::Menu)},   {SDLK_SPACE, -1},
    };
    for (const KeyCase& c : cases) {
        SdlInput sdl;
        InputState in;
        sdl.handle(key(c.key), in);
        in.beginFrame(0);
        // Checks all three keys, so one press must set its own and no other; with -1 no index
        // matches and all must stay false.
        for (int k = 0; k < 3; ++k) EXPECT_EQ(in.keys[k], k == c.deviceKey) << SDL_GetKeyName(c.key) << " " << k;
        SDL_Event repeat = key(c.key);
        // SDL marks the key-downs it sends for a held key this way; no key-up comes between the
        // two.
        repeat.key.repeat = 1;
        sdl.handle(repeat, in);
        in.beginFrame(1);
        for (bool k : in.keys) EXPECT_FALSE(k);  // a held key is pressed once
    }
}

TEST(WindowInputTest, OnScreenKeyboardTakesTheKeysWhileOpen) {
    SdlInput sdl;
    InputState in;
    in.keyboardActive = true;  // opened by the game with an empty text
    sdl.handle(text("Pé"), in);
    // The line break is dropped and the letters before it are kept.
    sdl.handle(text("pe\n"), in);
    EXPECT_EQ(in.keyboardText, "Pépe");  // a single line
    sdl.handle(key(SDLK_BACKSPACE), in);
    sdl.handle(key(SDLK_BACKSPACE), in);
    EXPECT_EQ(in.keyboardText, "Pé");
    in.beginFrame(0);
    EXPECT_FALSE(in.keys[static_cast<int>(DeviceKey::Back)]);  // Backspace edits, it is not Back
    sdl.handle(key(SDLK_ESCAPE), in);  // dismissed: counted as done
    in.beginFrame(1);
    EXPECT_FALSE(in.keys[static_cast<int>(DeviceKey::Back)]);
    EXPECT_TRUE(in.keyboardDone);
    EXPECT_FALSE(in.keyboardActive);
    EXPECT_EQ(in.keyboardText, "Pé");
    // Enter finishes too; typing with the keyboard closed changes nothing.
    in.keyboardActive = true;
    // Cleared by hand so that the true read below can only come from Enter.
    in.keyboardDone = false;
    sdl.handle(key(SDLK_RETURN), in);
    in.beginFrame(2);
    EXPECT_TRUE(in.keyboardDone);
    // Enter has closed the keyboard, so this text has nowhere to go.
    sdl.handle(text("x"), in);
    EXPECT_EQ(in.keyboardText, "Pé");
}

TEST(WindowInputTest, ArrowKeysRampTheTiltAndTheStickSetsIt) {
    SdlInput sdl;
    InputState in;
    sdl.handle(key(SDLK_RIGHT), in);
    in.beginFrame(0, 0.1f);
    // The ramp is 4 per second: 0.1 s gives 0.4. Without the limit, the six frames in all would
    // reach 2.4.
    EXPECT_NEAR(in.tilt, 0.4f, 1e-5);
    for (int i = 1; i < 6; ++i) in.beginFrame(i, 0.1f);
    EXPECT_FLOAT_EQ(in.tilt, 1.0f);  // held: up to the full tilt and no further
    sdl.handle(key(SDLK_RIGHT, false), in);
    sdl.handle(key(SDLK_a), in);  // A steers left too
    in.beginFrame(6, 0.25f);
    // From 1.0, a quarter of a second towards the left at 4 per second lands exactly on 0.
    EXPECT_FLOAT_EQ(in.tilt, 0.0f);
    sdl.handle(key(SDLK_a, false), in);
    SDL_Event stick{};
    stick.type = SDL_CONTROLLERAXISMOTION;
    stick.caxis.axis = SDL_CONTROLLER_AXIS_LEFTX;
    stick.caxis.value = -16384;
    sdl.handle(stick, in);
    in.beginFrame(7, 0.01f);
    // The stick takes effect at once: the ramp would have moved only 0.04 in this 0.01 s frame.
    EXPECT_NEAR(in.tilt, -0.5f, 1e-3);
    stick.caxis.value = 1000;  // inside the dead zone
    sdl.handle(stick, in);
    in.beginFrame(8, 0.01f);
    // With A released the keys ask for 0, so the tilt goes from -0.5 by 4 * 0.01 to -0.46.
    EXPECT_NEAR(in.tilt, -0.46f, 1e-3);  // back to the keys, ramping towards 0
}

// The keyboard, the d-pad and the triggers hold the four pad buttons; a
// trigger presses past one mark and lets go below a lower one.
TEST(WindowInputTest, KeysDPadAndTriggersHoldThePadButtons) {
    SdlInput sdl;
    InputState in;
    auto held = [&](PadButton b) { return in.padHeld(b); };
    sdl.handle(key(SDLK_w), in);
    sdl.handle(key(SDLK_DOWN), in);
    in.beginFrame(0);
    EXPECT_TRUE(held(PadButton::Up));
    EXPECT_TRUE(held(PadButton::Down));
    // Pressed before W is let go, so two keys hold Up together and releasing one must not release
    // the button.
    sdl.handle(key(SDLK_UP), in);
    sdl.handle(key(SDLK_w, false), in);  // the arrow still holds it
    sdl.handle(key(SDLK_DOWN, false), in);
    in.beginFrame(1);
    EXPECT_TRUE(held(PadButton::Up));
    EXPECT_FALSE(held(PadButton::Down));
    sdl.handle(key(SDLK_UP, false), in);

    SDL_Event pad{};
    pad.type = SDL_CONTROLLERBUTTONDOWN;
    pad.cbutton.button = SDL_CONTROLLER_BUTTON_DPAD_LEFT;
    sdl.handle(pad, in);
    SDL_Event gatillo{};
    gatillo.type = SDL_CONTROLLERAXISMOTION;
    gatillo.caxis.axis = SDL_CONTROLLER_AXIS_TRIGGERLEFT;
    // The left trigger holds Down and the right one Up. 16000 presses, 9000 keeps it pressed and
    // 5000 lets go, so a trigger wavering between the marks doesn't flicker.
    gatillo.caxis.value = 16000;
    sdl.handle(gatillo, in);
    in.beginFrame(2);
    EXPECT_FALSE(held(PadButton::Up));
    EXPECT_TRUE(held(PadButton::Left));
    EXPECT_TRUE(held(PadButton::Down));
    gatillo.caxis.value = 9000;  // between the marks: still pressed
    sdl.handle(gatillo, in);
    pad.type = SDL_CONTROLLERBUTTONUP;
    sdl.handle(pad, in);
    in.beginFrame(3);
    EXPECT_TRUE(held(PadButton::Down));
    EXPECT_FALSE(held(PadButton::Left));
    gatillo.caxis.value = 5000;
    sdl.handle(gatillo, in);
    // The same event now serves the other trigger; the left one has already been let go by the
    // 5000 sent before.
    gatillo.caxis.axis = SDL_CONTROLLER_AXIS_TRIGGERRIGHT;
    gatillo.caxis.value = 30000;
    sdl.handle(gatillo, in);
    in.beginFrame(4);
    EXPECT_FALSE(held(PadButton::Down));
    EXPECT_TRUE(held(PadButton::Up));
}

}  // namespace
