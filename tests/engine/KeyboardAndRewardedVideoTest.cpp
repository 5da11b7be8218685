// The on-screen keyboard driven by a script (typing, backspace, confirm,
// cancel), and the rewarded-video stand-in: events arrive on the next frame,
// never inside the call that caused them, and each load's outcome can be scripted.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/input/Input.h"
#include "engine/platform/RewardedVideo.h"

using namespace eng;

namespace {

TEST(KeyboardScriptTest, TypedTextFollowsUntilConfirmedOrCancelled) {
    struct Caso {
        const char* script;
        const char* text;
        bool canceled;
    };
    // Typed pieces add up: Ma and rí give Marí, backspace takes off the whole last letter though í
    // is two bytes in UTF-8, and a makes Mara. Cancel keeps the text typed so far, and the text
    // command types and confirms in one step.
    const Caso casos[] = {
        {"1 type Ma\n2 type rí\n3 backspace\n4 type a\n5 confirm\n", "Mara", false},
        {"1 type Zed\n2 cancel\n", "Zed", true},
        {"1 text Eva\n", "Eva", false},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.script);
        Engine engine;
        std::string err;
        auto s = ScriptedInput::parse(c.script, err);
        ASSERT_TRUE(s) << err;
        engine.input().addSource(std::move(s));
        Input::openKeyboard("");
        for (int f = 0; f < 8; ++f) {
            engine.frame(1.0f / 60);
            // The text command may already have closed the keyboard by this frame, so that case is
            // let off; in the others it must still be open.
            if (f == 1) EXPECT_TRUE(Input::keyboardActive() || std::string(c.script).find("text") != std::string::npos);
        }
        EXPECT_TRUE(Input::keyboardDone());
        EXPECT_FALSE(Input::keyboardActive());
        EXPECT_EQ(Input::keyboardText(), c.text);
        EXPECT_EQ(Input::keyboardCanceled(), c.canceled);
    }
}

TEST(RewardedVideoScriptTest, EventsArriveOnTheNextUpdateAndScriptedLoadsFailOrSucceed) {
    RewardedVideo ads;
    std::vector<AdEvent> seen;
    for (AdEvent e : {AdEvent::Loaded, AdEvent::FailedToLoad, AdEvent::Opening, AdEvent::Started,
                      AdEvent::Rewarded, AdEvent::Closed})
        ads.subscribe(e, [&seen, e, &ads](const AdEventArgs&) {
            seen.push_back(e);
            // This runs inside update, so an answer given at once would arrive in the same round
            // and add a second event.
            if (e == AdEvent::FailedToLoad) ads.loadAd({}, "unit");  // a handler that asks again at once
        });
    // One outcome is used up per load: the first load fails, the retry from the handler succeeds.
    ads.scriptLoadOutcomes({false, true});
    ads.loadAd({}, "unit");
    EXPECT_TRUE(seen.empty()) << "nothing inside the call";
    ads.update(0.016f);
    EXPECT_EQ(seen, std::vector<AdEvent>{AdEvent::FailedToLoad}) << "the retry's answer waits for the next update";
    ads.update(0.016f);
    EXPECT_EQ(seen.back(), AdEvent::Loaded);
    EXPECT_TRUE(ads.isLoaded());
    EXPECT_EQ(ads.loadRequests(), 2);

    seen.clear();
    ads.show();
    EXPECT_FALSE(ads.isLoaded()) << "a shown video is used up";
    // The bound of 400 frames, about 6.7 s, turns a video that never closes into a failed check
    // instead of a hang.
    for (int i = 0; i < 400 && (ads.showing() || seen.size() < 4); ++i) ads.update(1.0f / 60);
    EXPECT_EQ(seen, (std::vector<AdEvent>{AdEvent::Opening, AdEvent::Started, AdEvent::Rewarded, AdEvent::Closed}));

    seen.clear();
    // Both scripted outcomes are spent by now, and a load without one succeeds.
    ads.loadAd({}, "unit");
    ads.update(0.016f);
    ads.show();
    ads.update(1.0f);
    ads.close();  // before the countdown's end
    // Ten more seconds show that a video closed early does not pay its reward later.
    for (int i = 0; i < 10; ++i) ads.update(1.0f);
    EXPECT_EQ(seen, (std::vector<AdEvent>{AdEvent::Loaded, AdEvent::Opening, AdEvent::Started, AdEvent::Closed}));
}

}  // namespace
