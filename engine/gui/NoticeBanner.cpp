#include "engine/gui/NoticeBanner.h"

#include <algorithm>

#include "engine/gui/Gui.h"

namespace eng {
namespace {

// The look, as fractions of the screen height unless said otherwise.
struct BannerLook {
    float top = 0.12f;            // gap above the first notice: clear of a menu's top bar
    float gap = 0.012f;           // between notices
    float fontSize = 1.0f / 30;   // of the height, at least minFontPx
    int minFontPx = 13;
    float maxWidth = 0.8f;        // of the screen width
    float padding = 0.9f;         // of the font size, around the text
    float stripe = 0.35f;         // of the font size, the coloured edge on the left
    Color background{0.06f, 0.06f, 0.08f, 0.88f};
    Color edge{1.0f, 0.72f, 0.1f, 1};
    Color textColor{1, 1, 1, 1};
};
constexpr BannerLook kLook{};

}  // namespace

void NoticeBanner::show(int slot, Text text, float seconds) {
    auto it = std::find_if(notices_.begin(), notices_.end(), [slot](const Notice& n) { return n.slot == slot; });
    if (it != notices_.end()) notices_.erase(it);
    notices_.push_back({slot, std::move(text), seconds});
}

void NoticeBanner::advance(float realSeconds) {
    for (Notice& n : notices_) n.secondsLeft -= realSeconds;
    std::erase_if(notices_, [](const Notice& n) { return n.secondsLeft <= 0; });
}

void NoticeBanner::draw(int width, int height) const {
    if (notices_.empty()) return;
    const float W = static_cast<float>(width), H = static_cast<float>(height);
    GuiStyle style;
    style.fontSize = std::max(kLook.minFontPx, static_cast<int>(H * kLook.fontSize));
    const float pad = static_cast<float>(style.fontSize) * kLook.padding;
    const float stripe = static_cast<float>(style.fontSize) * kLook.stripe;
    style.padding = RectOffset{pad + stripe, pad, pad * 0.6f, pad * 0.6f};
    style.alignment = TextAnchor::MiddleLeft;
    style.backgroundColor = kLook.background;
    style.textColor = kLook.textColor;
    style.richText = false;
    GuiStyle edge;
    edge.backgroundColor = kLook.edge;

    float y = H * kLook.top;
    for (const Notice& n : notices_) {
        const std::string text = n.text ? n.text() : std::string();
        if (text.empty()) continue;
        Vec2 size = Gui::contentSize(style, text);
        const float w = std::min(size.x, W * kLook.maxWidth);
        const Rect r{(W - w) * 0.5f, y, w, size.y};
        Gui::box(r, text, style);
        Gui::box(Rect{r.x, r.y, stripe, r.h}, "", edge);
        y += size.y + H * kLook.gap;
    }
}

std::vector<std::string> NoticeBanner::shown() const {
    std::vector<std::string> out;
    for (const Notice& n : notices_)
        if (n.text) out.push_back(n.text());
    return out;
}

}  // namespace eng
