/*
 * Feeds InputState with events, either pushed by hand or read from a small text script, and checks
 * what beginFrame makes of them. Script lines start with the number of the frame they act in, so a
 * test adds its source first and then steps beginFrame through rising frame numbers, reading
 * touches, keys, pointer or tilt after the calls. The later tests also fill keyFingers, which
 * decides whether a pad button or the stick shows up as a touch or as tilt. One test instead gives
 * the parser malformed lines and reads its error text.
 */
#include <gtest/gtest.h>

#include "engine/input/Input.h"

using namespace eng;

namespace {

// A failed parse is reported with its message, but the null pointer is still returned, since
// EXPECT_TRUE does not stop the test.
std::unique_ptr<ScriptedInput> script(const std::string& text) {
    std::string err;
    auto s = ScriptedInput::parse(text, err);
    EXPECT_TRUE(s) << err;
    return s;
}

TEST(InputStateTest, TouchPhasesAcrossFrames) {
    InputState in;
    in.addSource(script("0 touch 1 began 10 10\n1 touch 1 moved 15 12\n3 touch 1 ended 15 12\n"));
    std::vector<TouchPhase> seen;
    for (std::uint64_t f = 0; f < 5; ++f) {
        in.beginFrame(f);
        // Canceled stands for no touch at all. No script line names frame 2, so the finger rests
        // there as Stationary; Ended is still listed in frame 3 and the touch is gone in frame 4.
        seen.push_back(in.touches.empty() ? TouchPhase::Canceled : in.touches[0].phase);
    }
    EXPECT_EQ(seen, (std::vector<TouchPhase>{TouchPhase::Began, TouchPhase::Moved, TouchPhase::Stationary,
                                             TouchPhase::Ended, TouchPhase::Canceled}));
}

TEST(InputStateTest, TouchBeganAndEndedBetweenFramesReportsBothPhases) {
    InputState in;
    // Both events are waiting before the first frame, yet a touch has one phase per frame, so
    // Ended is held back until frame 1. Reporting just the last one would hide the tap from code
    // that looks for Began.
    in.push({InputEvent::Kind::Touch, 4, TouchPhase::Began, {5, 5}});
    in.push({InputEvent::Kind::Touch, 4, TouchPhase::Ended, {5, 5}});
    in.beginFrame(0);
    ASSERT_EQ(in.touches.size(), 1u);
    EXPECT_EQ(in.touches[0].phase, TouchPhase::Began);
    EXPECT_TRUE(in.pointerDown);
    in.beginFrame(1);
    ASSERT_EQ(in.touches.size(), 1u);
    EXPECT_EQ(in.touches[0].phase, TouchPhase::Ended);
    EXPECT_TRUE(in.pointerUp);
    in.beginFrame(2);
    EXPECT_TRUE(in.touches.empty());
    EXPECT_FALSE(in.pointerHeld);
}

TEST(InputStateTest, KeysLastOneFrameTiltStays) {
    InputState in;
    // The comment line and the blank line must be skipped by the parser, not refused.
    in.addSource(script("# comment\n2 key Back\n2 tilt -0.5\n\n"));
    in.beginFrame(0);
    in.beginFrame(1);
    EXPECT_FALSE(in.keys[0]);
    in.beginFrame(2);
    EXPECT_TRUE(in.keys[static_cast<int>(DeviceKey::Back)]);
    EXPECT_FLOAT_EQ(in.tilt, -0.5f);
    // Frame 3 has no events: the key press is dropped, while the tilt keeps its last value.
    in.beginFrame(3);
    EXPECT_FALSE(in.keys[0]);
    EXPECT_FLOAT_EQ(in.tilt, -0.5f);
}

TEST(ScriptedInputTest, MalformedLinesAreRefusedWithTheirNumber) {
    const std::pair<const char*, const char*> cases[] = {
        {"0 tap 1\n", "line 1"},
        {"0 tap 1 2\nx tap 1 2\n", "line 2"},
        {"0 touch 1 flying 3 4\n", "line 1"},
        {"0 key Power\n", "line 1"},
        {"-1 tilt 0\n", "line 1"},
        {"0 tap 1 2 3\n", "line 1"},
        {"0 jump\n", "line 1"},
        {"0 keydown\n", "line 1"},
        {"0 keydown Space\n", "line 1"},
        {"0 keyup Left Right\n", "line 1"},
    };
    for (auto& [text, where] : cases) {
        std::string err;
        EXPECT_EQ(ScriptedInput::parse(text, err), nullptr) << text;
        EXPECT_NE(err.find(where), std::string::npos) << text << " -> " << err;
    }
}

// A held key's finger: Began where its place is, Stationary while held, Moved
// when the place moves, Ended on release; both keys of a button hold it.
TEST(InputStateTest, HeldKeysRestAFingerWhereTheGamePlacesIt) {
    InputState in;
    in.addSource(script("1 keydown Up\n2 keydown W\n3 keyup Up\n5 keyup W\n"));
    // Start and end are the same point and the slide time is 0, so this finger rests in one place.
    in.keyFingers[static_cast<int>(PadButton::Up)] = KeyFinger{{100, 50}, {100, 50}, 0};
    std::vector<std::pair<TouchPhase, Vec2>> seen;
    for (std::uint64_t f = 0; f < 7; ++f) {
        // Up was released in frame 3 but W still holds the button, so the new place gives Moved in
        // frame 4, and the release in frame 5 gives Ended.
        if (f == 4) in.keyFingers[static_cast<int>(PadButton::Up)] = KeyFinger{{300, 60}, {300, 60}, 0};
        in.beginFrame(f, 0.1f);
        seen.emplace_back(in.touches.empty() ? TouchPhase::Canceled : in.touches[0].phase,
                          in.touches.empty() ? Vec2(0) : in.touches[0].position);
        if (!in.touches.empty()) EXPECT_EQ(in.touches[0].fingerId, InputState::kKeyFingerId + 2);
    }
    const std::vector<std::pair<TouchPhase, Vec2>> expected = {
        {TouchPhase::Canceled, {0, 0}},    {TouchPhase::Began, {100, 50}},     {TouchPhase::Stationary, {100, 50}},
        {TouchPhase::Stationary, {100, 50}}, {TouchPhase::Moved, {300, 60}},   {TouchPhase::Ended, {300, 60}},
        {TouchPhase::Canceled, {0, 0}}};
    EXPECT_EQ(seen, expected);
    EXPECT_FLOAT_EQ(in.tilt, 0);  // a button with a place never tilts

    // A tap while a key is held: the tap is the pointer.
    in.addSource(script("8 keydown Up\n9 tap 40 30\n"));
    in.beginFrame(7, 0.1f);
    in.beginFrame(8, 0.1f);
    // The key's finger begins in this frame but does not count as a pointer press; the tap one
    // frame later does.
    EXPECT_FALSE(in.pointerDown);
    in.beginFrame(9, 0.1f);
    ASSERT_EQ(in.touches.size(), 2u);
    EXPECT_TRUE(in.pointerDown);
    EXPECT_EQ(in.pointerPosition, Vec2(40, 30));
}

// A finger that slides: a held key draws it along over the slide time, the
// stick holds it as far along as the stick is pushed.
TEST(InputStateTest, KeysSlideTheirFingerAndTheStickPlacesIt) {
    InputState in;
    in.keyFingers[static_cast<int>(PadButton::Right)] = KeyFinger{{0, 10}, {100, 10}, 1.0f};
    InputEvent key;
    key.kind = InputEvent::Kind::Pad;
    key.pad = PadButton::Right;
    key.down = true;
    in.push(key);
    in.beginFrame(0, 0.25f);
    ASSERT_EQ(in.touches.size(), 1u);
    EXPECT_EQ(in.touches[0].position, Vec2(0, 10));
    in.beginFrame(1, 0.25f);
    // The first frame shows the start. From then on the finger covers 100 units in 1 s, so 0.25 s
    // adds 25; frame 4 reaches x = 100 and the frames after it stay there.
    EXPECT_EQ(in.touches[0].position, Vec2(25, 10));
    for (int f = 2; f < 8; ++f) in.beginFrame(f, 0.25f);
    EXPECT_EQ(in.touches[0].position, Vec2(100, 10));  // no further than the end
    key.down = false;
    in.push(key);
    in.beginFrame(8, 0.25f);
    EXPECT_EQ(in.touches[0].phase, TouchPhase::Ended);

    InputEvent stick;
    stick.kind = InputEvent::Kind::Stick;
    stick.stick = 0.6f;
    in.push(stick);
    in.beginFrame(9, 0.25f);
    ASSERT_EQ(in.touches.size(), 1u);
    EXPECT_EQ(in.touches[0].phase, TouchPhase::Began);
    // The stick skips the slide: 0.6 of the way from x = 0 to x = 100 is 60, already in the Began
    // frame.
    EXPECT_NEAR(in.touches[0].position.x, 60, 1e-4f);
    stick.stick = -0.6f;  // towards Left, which has no place: it tilts
    in.push(stick);
    in.beginFrame(10, 0.25f);
    EXPECT_EQ(in.touches[0].phase, TouchPhase::Ended);
    EXPECT_FLOAT_EQ(in.tilt, -0.6f);
}

// With no places the steering keys tilt as before; idle keys leave a
// scripted tilt alone.
TEST(InputStateTest, SteeringKeysWithoutAPlaceTiltAndIdleKeysLeaveTheTilt) {
    InputState in;
    in.addSource(script("0 tilt 0.3\n2 keydown Left\n4 keyup Left\n"));
    std::vector<float> tilts;
    for (std::uint64_t f = 0; f < 8; ++f) {
        in.beginFrame(f, 0.1f);
        tilts.push_back(in.tilt);
    }
    const float ramp = InputState::kTiltRampPerSecond * 0.1f;
    EXPECT_FLOAT_EQ(tilts[1], 0.3f);
    // The key's tilt starts from 0, not from the scripted 0.3, so one frame gives -ramp. After the
    // release in frame 4 it runs back by one ramp per frame and rests at 0; the 0.3 does not
    // return.
    EXPECT_FLOAT_EQ(tilts[2], -ramp);
    EXPECT_FLOAT_EQ(tilts[3], -2 * ramp);
    EXPECT_FLOAT_EQ(tilts[4], -ramp);
    EXPECT_FLOAT_EQ(tilts[5], 0);
    EXPECT_FLOAT_EQ(tilts[7], 0);
}

}  // namespace
