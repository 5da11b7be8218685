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
    t->object().setActive(false);
    t->object().setActive(true);
    frames(30, 0.1f);
    EXPECT_EQ(t->marks.size(), 1u);

    t->marks.clear();
    t->startSequence(t->countdown());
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

}  // namespace
