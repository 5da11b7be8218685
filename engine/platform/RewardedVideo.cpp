/*
 * Plays the part of a video ad service with flags, a countdown and an event queue. loadAd(),
 * show() and close() change the flags and queue events; update() delivers what was queued before
 * it and then runs the countdown. A normal run goes Loaded, Opening, Started, Rewarded, Closed,
 * and a video closed early skips Rewarded. update() has to run every frame, since a load only
 * completes when its event is delivered there.
 */
#include "engine/platform/RewardedVideo.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/gui/Gui.h"

namespace eng {

RewardedVideo& RewardedVideo::instance() {
    if (Engine* e = Engine::currentOrNull()) return e->global<RewardedVideo>();
    static RewardedVideo detached;
    return detached;
}

int RewardedVideo::subscribe(AdEvent event, Handler handler) {
    // Ids count up from 1 and aren't reused, so an old id can't remove a newer subscription.
    const int id = nextId_++;
    subs_.push_back(Subscription{id, event, std::move(handler)});
    return id;
}

void RewardedVideo::unsubscribe(int id) {
    std::erase_if(subs_, [id](const Subscription& s) { return s.id == id; });
}

void RewardedVideo::queue(AdEvent e, AdEventArgs args) {
    pending_.push_back(Pending{e, std::move(args)});
}

void RewardedVideo::scriptLoadOutcomes(std::vector<bool> outcomes) { scripted_ = std::move(outcomes); }

void RewardedVideo::loadAd(const AdRequest&, const std::string&) {
    ++loadRequests_;
    // An ignored call takes nothing from the scripted outcomes, though it is counted above.
    if (loaded_ || loading_) return;  // one video at a time: the loaded one stays
    bool fails = failAll_;
    if (!scripted_.empty()) {
        fails = !scripted_.front();
        scripted_.erase(scripted_.begin());
    }
    if (fails) {
        // loading_ stays false after a failure, so the next request is answered at once.
        log::info("rewarded video: no video to load");
        queue(AdEvent::FailedToLoad, AdEventArgs{"No fill"});
        return;
    }
    loading_ = true;
    queue(AdEvent::Loaded);  // the video is ready when the event is delivered
}

void RewardedVideo::show() {
    if (!loaded_ || showing_) return;
    // The loaded video is used up here, so another can be loaded while this one plays.
    loaded_ = false;
    showing_ = true;
    rewarded_ = false;
    secondsLeft_ = kVideoSeconds;
    queue(AdEvent::Opening);
    queue(AdEvent::Started);
}

void RewardedVideo::close() {
    if (!showing_) return;
    showing_ = false;
    queue(AdEvent::Closed);
}

void RewardedVideo::update(float dt) {
    // What happened before this frame is delivered now; what handlers raise waits for the next one.
    std::vector<Pending> due;
    // Swapping empties the queue before any handler runs; events raised by handlers land in the
    // new one, and the loop's vector never changes under it.
    due.swap(pending_);
    for (const Pending& p : due) {
        // Set before the handlers are called, so a Loaded handler can call show() directly.
        if (p.event == AdEvent::Loaded) {
            loading_ = false;
            loaded_ = true;
        }
        // The copy decides who gets this event: a handler removed during delivery is still called
        // for it, and one added waits for the next event.
        const auto subs = subs_;  // a handler may subscribe or unsubscribe
        for (const Subscription& s : subs)
            if (s.event == p.event && s.handler) s.handler(p.args);
    }
    if (showing_) {
        // A negative dt counts as 0, so the countdown never runs backwards.
        secondsLeft_ = std::max(0.0f, secondsLeft_ - std::max(dt, 0.0f));
        if (secondsLeft_ <= 0 && !rewarded_) {
            rewarded_ = true;
            // Queued before close() adds Closed, so the reward arrives while listeners still await
            // the end of the video.
            queue(AdEvent::Rewarded, AdEventArgs{"", "Reward", 1.0});
            close();
        }
    }
}

Rect RewardedVideo::closeButtonRect(int w, int h) {
    // At 1920x1080 the button is 86.4 pixels wide, at x 1812 and y 21.6, a quarter of its size
    // from both edges. Small screens keep it at 32.
    const float size = std::max(32.0f, static_cast<float>(std::min(w, h)) * 0.08f);
    return Rect{static_cast<float>(w) - size * 1.25f, size * 0.25f, size, size};
}

void RewardedVideo::drawPanel(int w, int h) const {
    if (!showing_) return;
    const float W = static_cast<float>(w), H = static_cast<float>(h);
    auto style = [](Color back, Color text, int size, TextAnchor align) {
        GuiStyle st;
        st.backgroundColor = back;
        st.textColor = text;
        st.fontSize = size;
        st.alignment = align;
        st.richText = false;
        return st;
    };
    const Color white(1, 1, 1, 1), none(0, 0, 0, 0);
    // A dark "screen" with a band of colour across it, as a sponsor's clip would open.
    Gui::box(Rect{0, 0, W, H}, "", style(Color(0.04f, 0.04f, 0.06f, 1), white, 12, TextAnchor::MiddleCenter));
    Gui::box(Rect{0, H * 0.30f, W, H * 0.40f}, "", style(Color(0.55f, 0.08f, 0.06f, 1), white, 12, TextAnchor::MiddleCenter));
    Gui::box(Rect{0, H * 0.68f, W, H * 0.02f}, "", style(Color(0.95f, 0.75f, 0.1f, 1), white, 12, TextAnchor::MiddleCenter));
    Gui::label(Rect{0, H * 0.32f, W, H * 0.22f}, "VIDEO", style(none, white, std::max(16, h / 7), TextAnchor::MiddleCenter));
    // Rounded up, so 4.2 seconds left reads "5 s" and the text doesn't reach 0 early.
    const int seconds = static_cast<int>(std::ceil(secondsLeft_));
    const std::string left = seconds > 0 ? "Reward in " + std::to_string(seconds) + " s" : "Reward earned";
    Gui::label(Rect{0, H * 0.54f, W, H * 0.12f}, left,
               style(none, Color(1, 0.9f, 0.75f, 1), std::max(12, h / 20), TextAnchor::MiddleCenter));
    // Progress along the bottom.
    const float done = 1.0f - secondsLeft_ / kVideoSeconds;
    const Rect bar{W * 0.1f, H * 0.86f, W * 0.8f, std::max(6.0f, H * 0.012f)};
    Gui::box(bar, "", style(Color(0.25f, 0.25f, 0.28f, 1), white, 12, TextAnchor::MiddleCenter));
    Gui::box(Rect{bar.x, bar.y, bar.w * std::clamp(done, 0.0f, 1.0f), bar.h}, "",
             style(Color(0.95f, 0.75f, 0.1f, 1), white, 12, TextAnchor::MiddleCenter));
    const Rect r = closeButtonRect(w, h);
    Gui::box(r, "X", style(Color(0.3f, 0.3f, 0.35f, 1), white, std::max(10, static_cast<int>(r.h * 0.6f)),
                           TextAnchor::MiddleCenter));
}

}  // namespace eng
