/*
 * Runs coroutine sequences on components and checks on which frame each of their waits ends.
 * Starting a sequence runs it at once up to its first co_await; the later steps run only while
 * frames() advances the game. Each step leaves a mark or raises a counter in its component, and
 * the tests read that after a chosen number of frames. The component pointers are taken while the
 * scene is built and hold only as long as the object lives.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "engine/core/Sequence.h"
#include "support/EngineFixture.h"

using namespace eng;

namespace {

class Timeline : public Component {
public:
    std::vector<std::pair<std::string, float>> marks;
    Sequence countdown() {
        marks.push_back({"start", Time::time()});
        co_await wait(1.0f);
        marks.push_back({"one", Time::time()});
        co_await nextFrame();
        marks.push_back({"frame", Time::time()});
        // The lambda captures this, so it reads the current value of go at each check and a test
        // can release the wait by setting the flag.
        co_await waitUntil([this] { return go; });
        marks.push_back({"go", Time::time()});
    }
    bool go = false;
};

class SequenceTest : public testsupport::EngineTest {
protected:
    Timeline* t = nullptr;
    void SetUp() override {
        loadScene("s", [this](Scene& s) { t = &s.createObject("t").addComponent<Timeline>(); });
    }
};

TEST_F(SequenceTest, FirstStepRunsInsideStartAndWaitsUseGameTime) {
    frames(1, 0.1f);
    t->startSequence(t->countdown());
    ASSERT_EQ(t->marks.size(), 1u);
    // Nine frames make 0.9 s, still short of the one-second wait; the tenth ends it.
    frames(9, 0.1f);
    EXPECT_EQ(t->marks.size(), 1u);
    frames(1, 0.1f);  // one second after the start
    ASSERT_EQ(t->marks.size(), 2u);
    frames(1, 0.1f);
    ASSERT_EQ(t->marks.size(), 3u);
    frames(5, 0.1f);
    EXPECT_EQ(t->marks.size(), 3u);
    t->go = true;
    frames(1, 0.1f);
    EXPECT_EQ(t->marks.size(), 4u);
}

TEST_F(SequenceTest, WaitStandsStillAtTimeScaleZero) {
    t->startSequence(t->countdown());
    Time::setTimeScale(0);
    frames(200, 0.1f);
    EXPECT_EQ(t->marks.size(), 1u);
    Time::setTimeScale(1);
    // Eleven frames make 1.1 s, enough for "one" and perhaps for the nextFrame step after it,
    // hence at least two marks.
    frames(11, 0.1f);
    EXPECT_GE(t->marks.size(), 2u);
}

TEST_F(SequenceTest, StoppedByDeactivationDestructionOrExplicitStop) {
    SequenceId id = t->startSequence(t->countdown());
    t->stopSequence(id);
    frames(30, 0.1f);
    EXPECT_EQ(t->marks.size(), 1u);

    t->marks.clear();
    t->startSequence(t->countdown());
    // Deactivating ends the sequence for good: activating the object again must not resume it, so
    // "start" stays the only mark.
    t->object().setActive(false);
    t->object().setActive(true);
    frames(30, 0.1f);
    EXPECT_EQ(t->marks.size(), 1u);

    t->marks.clear();
    t->startSequence(t->countdown());
    // From here t must not be read once the frame has ended, so the test only has to finish
    // without a crash.
    destroy(&t->object());
    frames(30, 0.1f);  // freed at the end of the first frame; nothing resumes
    SUCCEED();
}

TEST_F(SequenceTest, SequenceMayStopItselfAndStartOthers) {
    struct Self : Component {
        int steps = 0;
        Sequence loop() {
            for (;;) {
                ++steps;
                if (steps == 3) {
                    startSequence(other());
                    // Stopping from inside its own step doesn't cut the step short: the body runs
                    // on to the co_await below and is not resumed. Steps are 1, 2, 3, then 4 from
                    // other(), which finishes inside startSequence.
                    stopAllSequences();
                }
                co_await nextFrame();
            }
        }
        Sequence other() {
            ++steps;
            co_return;
        }
    };
    Self* s = nullptr;
    engine.registerScene("x", [&](Scene& sc) { s = &sc.createObject("s").addComponent<Self>(); });
    ASSERT_TRUE(engine.loadSceneNow("x"));
    s->startSequence(s->loop());
    frames(10);
    EXPECT_EQ(s->steps, 4);
}

// The resume pass skips its walk until the earliest timed wait ends: a shorter
// wait started later, one started from inside another's step, and waits on a
// frame or a condition must each still be resumed on their own frame.
TEST_F(SequenceTest, EachWaitEndsOnItsFrameWhateverElseIsWaiting) {
    struct Waits : Component {
        std::vector<std::pair<std::string, std::uint64_t>> ends;
        bool go = false;
        void mark(const std::string& what) { ends.push_back({what, Time::frameCount()}); }
        // The name is taken by value so that it lives in the coroutine; a reference to the
        // caller's temporary would dangle after the first wait.
        Sequence after(std::string what, float s) {
            co_await wait(s);
            mark(what);
        }
        Sequence chained() {
            co_await wait(0.5f);
            mark("outer");
            startSequence(after("inner", 0.2f));
        }
        Sequence untilGo() {
            co_await waitUntil([this] { return go; });
            mark("go");
        }
        Sequence oneFrame() {
            co_await nextFrame();
            mark("frame");
        }
    };
    Waits* w = nullptr;
    engine.registerScene("w", [&](Scene& sc) { w = &sc.createObject("w").addComponent<Waits>(); });
    ASSERT_TRUE(engine.loadSceneNow("w"));
    const std::uint64_t f0 = Time::frameCount();
    w->startSequence(w->after("long", 5.0f));
    frames(2, 0.1f);
    w->startSequence(w->after("short", 0.3f));  // ends long before the first one
    w->startSequence(w->chained());
    frames(3, 0.1f);
    w->startSequence(w->oneFrame());
    w->startSequence(w->untilGo());
    frames(2, 0.1f);
    w->go = true;
    frames(60, 0.1f);
    // The first frame run carries number f0 itself, so the 5 s of "long" end in the fiftieth, f0 +
    // 49. "inner" counts its 0.2 s from the step of "outer": f0 + 6 plus two frames. The order of
    // marks within a frame is compared too.
    const std::vector<std::pair<std::string, std::uint64_t>> expected = {
        {"short", f0 + 5}, {"outer", f0 + 6}, {"frame", f0 + 6}, {"go", f0 + 7}, {"inner", f0 + 8}, {"long", f0 + 49}};
    EXPECT_EQ(w->ends, expected);
}

}  // namespace
