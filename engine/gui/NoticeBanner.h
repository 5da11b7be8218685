#pragma once
// Short messages at the top of every scene for what the player must know and
// no scene shows (the saved career can't be used or can't be saved). Drawn in
// the GUI pass over the scene's own GUI. Each stays for its time in real
// seconds, so a paused game does not hold it; several stack downwards, oldest
// first.
#include <functional>
#include <string>
#include <vector>

namespace eng {

class NoticeBanner {
public:
    // Asked whenever the notice is drawn, so it follows a change of language.
    using Text = std::function<std::string()>;

    // Shows `text` for `seconds`; a notice already in `slot` is replaced.
    void show(int slot, Text text, float seconds);
    void advance(float realSeconds);
    // Records the notices as GUI controls for a screen of `width` x `height`.
    void draw(int width, int height) const;
    // The texts on screen now, oldest first.
    std::vector<std::string> shown() const;

private:
    struct Notice {
        int slot;
        Text text;
        float secondsLeft;
    };
    std::vector<Notice> notices_;
};

}  // namespace eng
