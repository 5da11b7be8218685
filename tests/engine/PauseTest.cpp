// The engine's one pause: held by any number of components, lifted only when
// the last holder lets go; a holder whose scene ended holds nothing.
#include <gtest/gtest.h>

#include "engine/audio/AudioDevice.h"
#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/platform/Pause.h"
#include "support/EngineFixture.h"

namespace {

class Holder : public eng::Component {};

class PauseTest : public testsupport::EngineTest {
protected:
    ~PauseTest() override { eng::Time::setTimeScale(1); }
    bool Stopped() const { return eng::Time::timeScale() == 0.0f && eng::Audio::masterVolume() == 0.0f; }
    bool Running() const { return eng::Time::timeScale() == 1.0f && eng::Audio::masterVolume() == 1.0f; }
};

TEST_F(PauseTest, TheGameRunsAgainOnlyWhenTheLastHolderLetsGo) {
    Holder *a = nullptr, *b = nullptr;
    loadScene("pause", [&](eng::Scene& s) {
        a = &s.createObject("a").addComponent<Holder>();
        b = &s.createObject("b").addComponent<Holder>();
    });
    eng::Pause::request(*a);
    eng::Pause::request(*a);  // twice by one holder is one hold
    eng::Pause::request(*b);
    EXPECT_TRUE(Stopped());
    eng::Pause::release(*a);
    EXPECT_TRUE(Stopped()) << "b still holds the pause";
    eng::Pause::release(*a);  // a holds nothing any more
    EXPECT_TRUE(eng::Pause::paused());
    EXPECT_TRUE(Stopped());
    eng::Pause::release(*b);
    EXPECT_FALSE(eng::Pause::paused());
    EXPECT_TRUE(Running());

    // Letting go of a pause one never held changes nothing.
    eng::Time::setTimeScale(0.5f);
    eng::Pause::release(*a);
    EXPECT_EQ(eng::Time::timeScale(), 0.5f);
}

TEST_F(PauseTest, AHolderFromAnEndedSceneHoldsNothing) {
    Holder* viejo = nullptr;
    loadScene("race", [&](eng::Scene& s) { viejo = &s.createObject("panel").addComponent<Holder>(); });
    eng::Pause::request(*viejo);
    Holder* nuevo = nullptr;
    loadScene("next", [&](eng::Scene& s) { nuevo = &s.createObject("panel").addComponent<Holder>(); });
    EXPECT_FALSE(eng::Pause::paused());
    eng::Pause::request(*nuevo);
    eng::Pause::release(*nuevo);
    EXPECT_TRUE(Running()) << "the ended scene's holder does not keep the new scene paused";
}

}  // namespace
