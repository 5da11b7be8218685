#include <gtest/gtest.h>

#include "engine/input/Input.h"

using namespace eng;

namespace {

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
        seen.push_back(in.touches.empty() ? TouchPhase::Canceled : in.touches[0].phase);
    }
    EXPECT_EQ(seen, (std::vector<TouchPhase>{TouchPhase::Began, TouchPhase::Moved, TouchPhase::Stationary,
                                             TouchPhase::Ended, TouchPhase::Canceled}));
}

TEST(InputStateTest, TouchBeganAndEndedBetweenFramesReportsBothPhases) {
    InputState in;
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
    in.addSource(script("# comment\n2 key Back\n2 tilt -0.5\n\n"));
    in.beginFrame(0);
    in.beginFrame(1);
    EXPECT_FALSE(in.keys[0]);
    in.beginFrame(2);
    EXPECT_TRUE(in.keys[static_cast<int>(DeviceKey::Back)]);
    EXPECT_FLOAT_EQ(in.tilt, -0.5f);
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
    };
    for (auto& [text, where] : cases) {
        std::string err;
        EXPECT_EQ(ScriptedInput::parse(text, err), nullptr) << text;
        EXPECT_NE(err.find(where), std::string::npos) << text << " -> " << err;
    }
}

}  // namespace
