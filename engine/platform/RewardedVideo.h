#pragma once
// The rewarded-video service, as a local stand-in for an advertising SDK: the
// same operations and events, with nothing loaded from outside. A load
// succeeds one frame later (or fails, when every request is set to fail);
// showing a video opens a full-screen panel with a 5 s countdown and a close
// button: the countdown's end grants the reward, the close button ends the
// video (rewarded or not). Events are delivered on the game thread at the
// start of the frame after the one that caused them, in the order they happened,
// never inside loadAd() or show(), so a handler that loads again cannot recurse.
// Tests script the outcome of each load and close a video early with close().
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Math.h"

namespace eng {

struct AdRequest {};  // no targeting options

enum class AdEvent { Loaded, FailedToLoad, Opening, Started, Rewarded, Closed, LeftApplication };

struct AdEventArgs {
    std::string message;          // FailedToLoad: the reason
    std::string rewardType = "";  // Rewarded
    double rewardAmount = 0;      // Rewarded
};

class RewardedVideo {
public:
    static constexpr float kVideoSeconds = 5.0f;

    using Handler = std::function<void(const AdEventArgs&)>;
    // The single service of the current engine.
    static RewardedVideo& instance();

    int subscribe(AdEvent event, Handler handler);  // returns an id for unsubscribe
    void unsubscribe(int id);

    void loadAd(const AdRequest& request, const std::string& adUnitId);
    bool isLoaded() const { return loaded_; }
    // Shows the loaded video; without one it does nothing.
    void show();

    // --ads=fail
    void setFailEveryRequest(bool fail) { failAll_ = fail; }
    bool failEveryRequest() const { return failAll_; }
    // The next loads succeed (true) or fail (false) in this order; once the
    // list is used up, loads go back to the rule above.
    void scriptLoadOutcomes(std::vector<bool> outcomes);
    // Every loadAd call so far, answered or ignored.
    int loadRequests() const { return loadRequests_; }
    int subscriptionCount() const { return static_cast<int>(subs_.size()); }

    // ---- driven by the frame back-end ----
    // Delivers the events of earlier frames and runs the countdown.
    void update(float unscaledDt);
    bool showing() const { return showing_; }
    float secondsLeft() const { return secondsLeft_; }
    // The player closed the panel.
    void close();
    // Draws the panel through the immediate-mode GUI (while showing).
    void drawPanel(int screenWidth, int screenHeight) const;
    // The panel's close button, in GUI pixels (top-left origin).
    static Rect closeButtonRect(int screenWidth, int screenHeight);

private:
    struct Pending {
        AdEvent event;
        AdEventArgs args;
    };
    struct Subscription {
        int id;
        AdEvent event;
        Handler handler;
    };
    void queue(AdEvent e, AdEventArgs args = {});
    std::vector<Subscription> subs_;
    std::vector<Pending> pending_;
    int nextId_ = 1;
    bool loading_ = false;
    bool loaded_ = false;
    bool showing_ = false;
    bool rewarded_ = false;
    bool failAll_ = false;
    float secondsLeft_ = 0;
    std::vector<bool> scripted_;  // outcomes still to come, next first
    int loadRequests_ = 0;
};

}  // namespace eng
