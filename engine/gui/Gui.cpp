/*
 * Turns immediate-mode control calls into a list of drawing commands and lays controls out in
 * nested rows and columns. The calls reach their state through pass(), which starts a new pass
 * when the frame number has changed, so skin, tint, matrix, groups and commands last one frame.
 * The pressed control and the focused field outlast the pass and are matched by an id handed out
 * in call order. A GuiLayout control works out its size, reserves a rectangle in the innermost
 * open group and hands that rectangle to the matching Gui call, which handles input and records
 * the drawing. Begin and end calls of areas and groups must therefore nest properly.
 */
#include "engine/gui/Gui.h"

#include <algorithm>
#include <cmath>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/Engine.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"

namespace eng {
namespace {

// One open area, row or column. The cursor stops at the far edge of the last control and leaves
// out its trailing margin, which waits in lastMargin so that it can be merged with the next
// control's leading margin.
struct Group {
    bool horizontal = false;
    Rect area;             // where the group may place (its width or height may be open)
    float cursor = 0;      // along the group's direction, from area's start
    float extent = 0;      // largest size across the direction, margins included
    float lastMargin = 0;  // trailing margin of the last control
    bool first = true;
    bool isArea = false;
};

// Holds what one pass builds up, plus hot and focus, which carry over from frame to frame. Ids
// count up from 1, so 0 can mean "no control" and -1 in hot can mean "press already used up"
// without matching a control.
struct GuiState {
    std::uint64_t frame = ~0ull;
    const GuiSkin* skin = nullptr;
    Color color{1, 1, 1, 1};
    Mat4 matrix{1.0f};
    std::vector<GuiDrawCommand> list;
    int nextId = 1;
    int hot = 0;        // control that holds the pointer since its press
    int focus = 0;      // text field that has the keyboard
    std::vector<Group> groups;
};

// Each engine keeps its own GUI state (tests make several engines).
GuiState& state() {
    if (Engine* e = Engine::currentOrNull()) return e->global<GuiState>();
    static GuiState detached;
    return detached;
}

// Kept apart from GuiState, so one measure function serves all engines and outlives a pass. It is
// empty until setTextMeasure fills it.
GuiTextMeasure& textMeasure() {
    static GuiTextMeasure measure;
    return measure;
}

// Starts a new pass when the frame changed since the last call.
GuiState& pass() {
    // beginPass() stores the current frame number, so further calls in the same frame return the
    // running pass untouched.
    GuiState& s = state();
    if (s.frame != Time::frameCount()) Gui::beginPass();
    return s;
}

Color tint(const Color& a, const Color& b) { return Color(a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a); }

// The right and bottom edges are excluded, so a point on the border shared by two adjacent
// rectangles belongs to just one of them. With x = 0 and w = 10, 0 is inside and 10 is not.
bool contains(const Rect& r, const Vec2& p) { return p.x >= r.x && p.x < r.x + r.w && p.y >= r.y && p.y < r.y + r.h; }

// The size stops at zero when the padding is larger than the rectangle, but the corner still moves
// by the full left and top offsets.
Rect shrink(const Rect& r, const RectOffset& o) {
    return Rect{r.x + o.left, r.y + o.top, std::max(0.0f, r.w - o.horizontal()), std::max(0.0f, r.h - o.vertical())};
}

// A rough measure for runs without a font (headless): DejaVu Sans averages a
// little over half an em per character and a line of 1.17 em.
Vec2 estimateText(const std::string& text, int fontSize, bool richText) {
    std::string plain;
    plain.reserve(text.size());
    for (std::size_t i = 0; i < text.size();) {
        // An opening tag takes 15 characters: 8 for "<color=#", 6 for the colour and 1 for ">",
        // which is why the closing bracket is looked up at i + 14. Text that doesn't fit this
        // shape is counted as visible characters.
        if (richText && text.compare(i, 8, "<color=#") == 0 && i + 15 <= text.size() && text[i + 14] == '>') {
            i += 15;
            continue;
        }
        if (richText && text.compare(i, 8, "</color>") == 0) {
            i += 8;
            continue;
        }
        plain.push_back(text[i]);
        ++i;
    }
    int lines = 1, chars = 0, widest = 0;
    for (std::size_t i = 0; i < plain.size(); ++i) {
        unsigned char c = static_cast<unsigned char>(plain[i]);
        if (c == '\n') {
            ++lines;
            chars = 0;
            continue;
        }
        if ((c & 0xC0) != 0x80) ++chars;  // count code points, not bytes
        widest = std::max(widest, chars);
    }
    // For example, "Hi" at size 14 gives 2 * 14 * 0.56 = 15.68, so 16 wide, and 14 * 1.17 = 16.38,
    // so 17 high. Rounding up keeps the box from being smaller than the estimate.
    const float size = static_cast<float>(std::max(fontSize, 0));
    return Vec2(std::ceil(widest * size * 0.56f), std::ceil(lines * size * 1.17f));
}

// The matrix and the tint are copied into the command, so a later setMatrix or setColor affects
// only what is recorded after it.
void pushRect(GuiState& s, const Rect& r, const Color& c) {
    GuiDrawCommand cmd;
    cmd.kind = GuiDrawCommand::Kind::Rect;
    cmd.rect = r;
    cmd.matrix = s.matrix;
    cmd.color = tint(c, s.color);
    s.list.push_back(std::move(cmd));
}

void pushTexture(GuiState& s, const Rect& r, const TexturePtr& tex, const Color& c, const Rect& uv = {0, 0, 1, 1}) {
    GuiDrawCommand cmd;
    cmd.kind = GuiDrawCommand::Kind::Texture;
    cmd.rect = r;
    cmd.uv = uv;
    cmd.matrix = s.matrix;
    cmd.color = tint(c, s.color);
    cmd.texture = tex;
    s.list.push_back(std::move(cmd));
}

// A texture wins over the background colour and is drawn with plain white, so backgroundColor
// doesn't tint it. A fully transparent colour records no command at all.
void drawBackground(GuiState& s, const Rect& r, const GuiStyle& style) {
    if (style.background)
        pushTexture(s, r, style.background, Color(1, 1, 1, 1));
    else if (style.backgroundColor.a > 0)
        pushRect(s, r, style.backgroundColor);
}

void drawText(GuiState& s, const Rect& r, const std::string& text, const GuiStyle& style) {
    if (text.empty()) return;
    // The size is settled now, while the skin is the one the control was called with; a command
    // that kept 0 would lose that link once the skin changes.
    const int size = Gui::fontSizeOf(style);
    if (size <= 0) return;
    GuiDrawCommand cmd;
    cmd.kind = GuiDrawCommand::Kind::Text;
    cmd.rect = shrink(r, style.padding);
    cmd.matrix = s.matrix;
    cmd.color = tint(style.textColor, s.color);
    cmd.text = text;
    cmd.fontSize = size;
    cmd.alignment = style.alignment;
    cmd.wordWrap = style.wordWrap;
    cmd.richText = style.richText;
    s.list.push_back(std::move(cmd));
}

// The background is recorded before the text, so a renderer that follows the list order puts the
// text on top.
void drawControl(GuiState& s, const Rect& r, const std::string& text, const GuiStyle& style) {
    drawBackground(s, r, style);
    drawText(s, r, text, style);
}

// Whether the pointer went down on `r` in this frame and nothing took it yet.
bool pressStarts(GuiState& s, const Rect& r) {
    // With overlapping controls the one called first gets the press, because it sets hot and the
    // later ones then fail the test. The pointer is taken through the current matrix, so `r` is
    // compared in the same coordinates it is drawn in.
    return Input::pointerDown() && s.hot == 0 && contains(r, Gui::pointerPosition());
}

GuiStyle defaultStyle(TextAnchor align, Color bg, RectOffset padding, RectOffset margin) {
    GuiStyle st;
    st.alignment = align;
    st.backgroundColor = bg;
    st.padding = padding;
    st.margin = margin;
    return st;
}

// The cut falls at the start of the first code point beyond the limit. With "añb" and a limit of
// 2, the "b" at byte 3 is one too many, so the first 3 bytes are returned as "añ". A limit of 0 or
// less means no limit.
std::string cutToLength(const std::string& text, int maxLength) {
    if (maxLength <= 0) return text;
    // Cut by code points so a multi-byte character is never split.
    int count = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if ((static_cast<unsigned char>(text[i]) & 0xC0) != 0x80) {
            if (count == maxLength) return text.substr(0, i);
            ++count;
        }
    }
    return text;
}

}  // namespace

// ---- skin ------------------------------------------------------------------

GuiSkin GuiSkin::makeDefault() {
    GuiSkin skin;
    skin.fontSize = 14;
    // The braces list left, right, top, bottom. The styles keep fontSize 0, so they follow
    // skin.fontSize, and the label's zero alpha means it draws text without a background.
    skin.label = defaultStyle(TextAnchor::UpperLeft, Color(0, 0, 0, 0), {2, 2, 1, 2}, {4, 4, 4, 4});
    skin.button = defaultStyle(TextAnchor::MiddleCenter, Color(0.25f, 0.25f, 0.28f, 0.9f), {6, 6, 3, 3}, {4, 4, 4, 4});
    skin.box = defaultStyle(TextAnchor::UpperCenter, Color(0.1f, 0.1f, 0.1f, 0.75f), {4, 4, 4, 4}, {4, 4, 4, 4});
    skin.textField = defaultStyle(TextAnchor::UpperLeft, Color(0.08f, 0.08f, 0.08f, 0.9f), {3, 3, 3, 3}, {4, 4, 4, 4});
    skin.horizontalSlider = defaultStyle(TextAnchor::UpperLeft, Color(0.2f, 0.2f, 0.2f, 0.85f), {}, {4, 4, 4, 4});
    skin.horizontalSlider.fixedHeight = 12;
    skin.horizontalSliderThumb = defaultStyle(TextAnchor::UpperLeft, Color(0.75f, 0.75f, 0.78f, 1), {}, {});
    skin.horizontalSliderThumb.fixedWidth = 10;
    // Same height as the bar, so the thumb fills it from top to bottom at the default size.
    skin.horizontalSliderThumb.fixedHeight = 12;
    return skin;
}

const GuiSkin& GuiSkin::defaults() {
    static const GuiSkin skin = makeDefault();
    return skin;
}

// ---- pass state ------------------------------------------------------------

void Gui::beginPass() {
    // Uses state() and not pass(), since pass() calls this function and would recurse before the
    // frame number is stored. A second call within a frame drops the commands recorded so far.
    GuiState& s = state();
    s.frame = Time::frameCount();
    s.skin = nullptr;
    s.color = Color(1, 1, 1, 1);
    s.matrix = Mat4(1.0f);
    s.list.clear();
    s.groups.clear();
    // Restarting the count gives a control the same id as in the last frame, provided the same
    // number of buttons, sliders and text fields was called before it. A press or a focus in
    // progress depends on that.
    s.nextId = 1;
    // A press lasts until the frame after its release; a new press starts afresh.
    if (Input::pointerDown() || (!Input::pointerHeld() && !Input::pointerUp())) s.hot = 0;
    // A finished keyboard doesn't clear the focus here, because textField() still has to fetch the
    // final text in this pass and then clears it itself.
    if (s.focus != 0 && !Input::keyboardActive() && !Input::keyboardDone()) s.focus = 0;
}

// Asking for the list in a new frame starts that frame's pass, so the previous frame's commands
// are gone by then. The reference shows the live list, which grows with later controls.
const std::vector<GuiDrawCommand>& Gui::drawList() { return pass().list; }

const GuiSkin& Gui::skin() {
    GuiState& s = pass();
    return s.skin ? *s.skin : GuiSkin::defaults();
}
// Only the pointer is kept, and beginPass() resets it to null, so a custom skin has to be set
// again in each pass.
void Gui::setSkin(const GuiSkin* skin) { pass().skin = skin; }
Color Gui::color() { return pass().color; }
void Gui::setColor(const Color& c) { pass().color = c; }
Mat4 Gui::matrix() { return pass().matrix; }
void Gui::setMatrix(const Mat4& m) { pass().matrix = m; }

void Gui::rotateAroundPivot(float degrees, const Vec2& pivot) {
    GuiState& s = pass();
    // Read from right to left: move the pivot to the origin, turn, move back. Turning (12, 0) by
    // 90 degrees about (10, 0) goes through (2, 0) and (0, 2) to (10, 2), which lies below the
    // pivot as y points down.
    Mat4 m = glm::translate(Mat4(1.0f), Vec3(pivot, 0));
    m = glm::rotate(m, degrees * kDeg2Rad, Vec3(0, 0, 1));
    m = glm::translate(m, Vec3(-pivot, 0));
    // Multiplying from the left applies the turn after the matrix already set, so the pivot is
    // given in screen pixels and not in the coordinates of the earlier matrix.
    s.matrix = m * s.matrix;
}

void Gui::scaleAroundPivot(const Vec2& scale, const Vec2& pivot) {
    GuiState& s = pass();
    // The pivot stays where it is and distances from it grow: with pivot x = 100 and scale 2, x =
    // 110 ends at 120. As with the rotation, this acts after the existing matrix.
    Mat4 m = glm::translate(Mat4(1.0f), Vec3(pivot, 0));
    m = glm::scale(m, Vec3(scale, 1));
    m = glm::translate(m, Vec3(-pivot, 0));
    s.matrix = m * s.matrix;
}

void Gui::setTextMeasure(GuiTextMeasure measure) { textMeasure() = std::move(measure); }

Vec2 Gui::measureText(const std::string& text, int fontSize, bool richText) {
    // Empty text has no height either, not even that of one line, so a control without text
    // shrinks to its padding unless a size is fixed.
    if (fontSize <= 0 || text.empty()) return Vec2(0, 0);
    if (const GuiTextMeasure& m = textMeasure()) return m(text, fontSize, richText);
    return estimateText(text, fontSize, richText);
}

int Gui::fontSizeOf(const GuiStyle& style) { return style.fontSize > 0 ? style.fontSize : skin().fontSize; }

Vec2 Gui::pointerPosition() {
    GuiState& s = pass();
    Vec2 p = Input::pointerPosition();
    // Input counts y from the bottom and the GUI from the top. On a screen 600 high, an input y of
    // 590 becomes 10.
    Vec4 gui(p.x, static_cast<float>(Screen::height()) - p.y, 0, 1);
    Vec4 local = glm::inverse(s.matrix) * gui;
    return Vec2(local.x, local.y);
}

Vec2 Gui::contentSize(const GuiStyle& style, const std::string& text) {
    Vec2 size = measureText(text, fontSizeOf(style), style.richText);
    size += Vec2(style.padding.horizontal(), style.padding.vertical());
    // A fixed size replaces the whole sum, padding included, so the padding then takes its room
    // from inside the fixed size.
    if (style.fixedWidth > 0) size.x = style.fixedWidth;
    if (style.fixedHeight > 0) size.y = style.fixedHeight;
    return size;
}

// ---- controls --------------------------------------------------------------

void Gui::label(const Rect& r, const std::string& text) { label(r, text, skin().label); }
void Gui::label(const Rect& r, const std::string& text, const GuiStyle& style) { drawControl(pass(), r, text, style); }
void Gui::box(const Rect& r, const std::string& text) { box(r, text, skin().box); }
void Gui::box(const Rect& r, const std::string& text, const GuiStyle& style) { drawControl(pass(), r, text, style); }

bool Gui::button(const Rect& r, const std::string& text) { return button(r, text, skin().button); }
bool Gui::button(const Rect& r, const std::string& text, const GuiStyle& style) {
    GuiState& s = pass();
    // The id is taken on each call, pressed or not, to keep the numbering of the controls after it
    // steady.
    const int id = s.nextId++;
    if (pressStarts(s, r)) s.hot = id;
    bool clicked = false;
    // The release is tested after the press, so a press and release that arrive in one frame still
    // count as a click. A release outside the rectangle ends the press without a click.
    if (s.hot == id && Input::pointerUp()) {
        clicked = contains(r, pointerPosition());
        s.hot = -1;  // taken: no other control sees this press
    }
    GuiStyle look = style;
    // The lighter look stays while the pointer is held, even when it has slid off the button. It
    // changes only the colour, so a style with a background texture looks the same pressed.
    if (s.hot == id) {  // pressed: a little lighter
        look.backgroundColor = Color(std::min(1.0f, style.backgroundColor.r + 0.15f),
                                     std::min(1.0f, style.backgroundColor.g + 0.15f),
                                     std::min(1.0f, style.backgroundColor.b + 0.15f), style.backgroundColor.a);
    }
    drawControl(s, r, text, look);
    return clicked;
}

void Gui::drawTexture(const Rect& r, const TexturePtr& tex, ScaleMode mode) {
    GuiState& s = pass();
    if (!tex) return;
    Rect dst = r;
    Rect uv{0, 0, 1, 1};
    // An empty texture or rectangle has no usable aspect ratio and would lead to a division by
    // zero, so it is treated as a plain stretch.
    if (mode != ScaleMode::StretchToFill && tex->width > 0 && tex->height > 0 && r.w > 0 && r.h > 0) {
        const float texAspect = static_cast<float>(tex->width) / static_cast<float>(tex->height);
        const float rectAspect = r.w / r.h;
        if (mode == ScaleMode::ScaleToFit) {
            // Fitting shrinks the target: a 200 x 100 texture in a 100 x 100 rectangle has aspect
            // 2 against 1, so it becomes 50 high and moves down by 25.
            if (texAspect > rectAspect) {
                dst.h = r.w / texAspect;
                dst.y = r.y + (r.h - dst.h) * 0.5f;
            } else {
                dst.w = r.h * texAspect;
                dst.x = r.x + (r.w - dst.w) * 0.5f;
            }
        } else {  // ScaleAndCrop
            // Cropping keeps the target and narrows the part of the texture used: the same 200 x
            // 100 texture in a square gets uv.w = 0.5 and uv.x = 0.25, its middle half.
            if (texAspect > rectAspect) {
                uv.w = rectAspect / texAspect;
                uv.x = (1 - uv.w) * 0.5f;
            } else {
                uv.h = texAspect / rectAspect;
                uv.y = (1 - uv.h) * 0.5f;
            }
        }
    }
    pushTexture(s, dst, tex, Color(1, 1, 1, 1), uv);
}

float Gui::horizontalSlider(const Rect& r, float value, float left, float right) {
    const GuiSkin& sk = skin();
    return horizontalSlider(r, value, left, right, sk.horizontalSlider, sk.horizontalSliderThumb);
}

float Gui::horizontalSlider(const Rect& r, float value, float left, float right, const GuiStyle& slider,
                            const GuiStyle& thumb) {
    GuiState& s = pass();
    const int id = s.nextId++;
    // std::clamp needs its lower bound first, while left may be greater than right.
    const float lo = std::min(left, right), hi = std::max(left, right);
    // NaN fails both comparisons in std::clamp and would pass through it into the thumb position,
    // so it is replaced first.
    if (std::isnan(value)) value = lo;
    value = std::clamp(value, lo, hi);

    const float thumbW = std::min(thumb.fixedWidth > 0 ? thumb.fixedWidth : 10.0f, r.w);
    const float thumbH = thumb.fixedHeight > 0 ? thumb.fixedHeight : r.h;
    // The thumb's left edge moves over this distance. It can't be negative, because thumbW is
    // limited to the bar's width.
    const float travel = r.w - thumbW;
    if (pressStarts(s, r)) s.hot = id;
    // The rectangle is not tested again, so a drag goes on outside the bar. The release frame also
    // sets the value, from the position where the pointer was let go.
    if (s.hot == id && (Input::pointerHeld() || Input::pointerUp())) {
        // Half the thumb is subtracted so that its centre follows the pointer. For a bar at x = 0,
        // 110 wide with a 10 wide thumb, a pointer at 55 gives (55 - 5) / 100 = 0.5.
        float t = travel > 0 ? (pointerPosition().x - r.x - thumbW * 0.5f) / travel : 0.0f;
        t = std::clamp(t, 0.0f, 1.0f);
        // Works for reversed ends too: left = 10, right = 0 and t = 0.25 give 7.5.
        value = std::clamp(left + t * (right - left), lo, hi);
        if (Input::pointerUp()) s.hot = -1;
    }
    // Worked out again from the final value, so the thumb is right both with and without a drag.
    // Equal ends would divide by zero and put the thumb at the left instead.
    const float t = right != left ? (value - left) / (right - left) : 0.0f;
    drawBackground(s, r, slider);
    Rect thumbRect{r.x + std::clamp(t, 0.0f, 1.0f) * travel, r.y + (r.h - thumbH) * 0.5f, thumbW, thumbH};
    drawBackground(s, thumbRect, thumb);
    return value;
}

std::string Gui::textField(const Rect& r, const std::string& text, int maxLength) {
    return textField(r, text, maxLength, skin().textField);
}

std::string Gui::textField(const Rect& r, const std::string& text, int maxLength, const GuiStyle& style) {
    GuiState& s = pass();
    const int id = s.nextId++;
    std::string shown = text;
    // While focused, the keyboard's text replaces the caller's, so the caller has to store the
    // returned string or the edit is lost when the focus ends.
    if (s.focus == id) {
        shown = cutToLength(Input::keyboardText(), maxLength);
        // The text was read above before the keyboard is closed, so the last edit is still
        // returned in this frame.
        if (Input::keyboardDone()) {
            s.focus = 0;
            Input::closeKeyboard();
        }
    } else if (pressStarts(s, r)) {
        s.hot = id;
    }
    if (s.hot == id && Input::pointerUp()) {
        // Focus comes with the release, not the press, and only inside the field. Setting it takes
        // the focus from whichever field had it. The keyboard's text is first shown in the next
        // pass, as `shown` is already set.
        if (contains(r, pointerPosition())) {
            s.focus = id;
            Input::openKeyboard(text, KeyboardOptions{});
        }
        s.hot = -1;
    }
    drawControl(s, r, shown, style);
    return shown;
}

// ---- layout ----------------------------------------------------------------

namespace {

Group& current(GuiState& s) {
    if (s.groups.empty()) {
        // Controls outside any area flow down the whole screen.
        Group g;
        // Marked as an area so that endGroup() won't remove it, and endArea() leaves the bottom
        // entry alone as well.
        g.area = Rect{0, 0, static_cast<float>(Screen::width()), static_cast<float>(Screen::height())};
        g.isArea = true;
        s.groups.push_back(g);
    }
    return s.groups.back();
}

// Reserves a rectangle of the given outer size in `g`; a negative size takes
// what the group offers across its direction.
Rect advance(Group& g, float w, float h, const RectOffset& m) {
    Rect r;
    if (g.horizontal) {
        // Neighbouring margins overlap instead of adding up: after a trailing margin of 4, a
        // control with a left margin of 6 starts 6 past the previous one, not 10.
        const float gap = g.first ? m.left : std::max(g.lastMargin, m.left);
        r.x = g.area.x + g.cursor + gap;
        r.y = g.area.y + m.top;
        // Only the size across the direction can be left open; a negative size along it becomes
        // zero. The column branch below mirrors this for heights.
        r.w = std::max(0.0f, w);
        r.h = h >= 0 ? h : std::max(0.0f, g.area.h - m.vertical());
        g.cursor = r.x + r.w - g.area.x;
        g.lastMargin = m.right;
        g.extent = std::max(g.extent, m.top + r.h + m.bottom);
    } else {
        const float gap = g.first ? m.top : std::max(g.lastMargin, m.top);
        r.x = g.area.x + m.left;
        r.y = g.area.y + g.cursor + gap;
        r.w = w >= 0 ? w : std::max(0.0f, g.area.w - m.horizontal());
        r.h = std::max(0.0f, h);
        g.cursor = r.y + r.h - g.area.y;
        g.lastMargin = m.bottom;
        g.extent = std::max(g.extent, m.left + r.w + m.right);
    }
    g.first = false;
    return r;
}

void beginGroup(bool horizontal) {
    GuiState& s = pass();
    Group& parent = current(s);
    Group g;
    g.horizontal = horizontal;
    // The child gets the space left in the parent, whose cursor doesn't move until endGroup()
    // knows the child's size. The parent's trailing margin is kept in full here, as the child's
    // first control adds its own margin inside the child.
    if (parent.horizontal) {
        const float gap = parent.first ? 0.0f : parent.lastMargin;
        g.area = Rect{parent.area.x + parent.cursor + gap, parent.area.y,
                      std::max(0.0f, parent.area.w - parent.cursor - gap), parent.area.h};
    } else {
        const float gap = parent.first ? 0.0f : parent.lastMargin;
        g.area = Rect{parent.area.x, parent.area.y + parent.cursor + gap, parent.area.w,
                      std::max(0.0f, parent.area.h - parent.cursor - gap)};
    }
    // The push can move the vector's storage, so `parent` must not be used after this line.
    s.groups.push_back(g);
}

void endGroup() {
    GuiState& s = pass();
    if (s.groups.size() < 2 || s.groups.back().isArea) return;  // unbalanced end: ignored
    Group g = s.groups.back();
    s.groups.pop_back();
    Group& parent = s.groups.back();
    // The last trailing margin belongs to the group's size. A row of two 50 x 20 buttons with
    // margins of 4 is 4 + 50 + 4 + 50 + 4 = 112 long and 28 across, so a parent column moves on by
    // 28.
    const float along = g.cursor + (g.first ? 0.0f : g.lastMargin);
    if (parent.horizontal)
        advance(parent, g.horizontal ? along : g.extent, g.horizontal ? g.extent : along, {});
    else
        advance(parent, g.horizontal ? along : g.extent, g.horizontal ? g.extent : along, {});
    parent.lastMargin = 0;
}

// The outer size a control asks for in the current group.
Vec2 wanted(const Group& g, const GuiStyle& style, const std::string& text, const GuiLayoutOptions& o,
            float defaultHeight = -1) {
    Vec2 content = Gui::contentSize(style, text);
    // The caller's option comes first, then the style's fixed width, then the text in a row. In a
    // column, -1 lets advance() fill the group's width.
    float w = o.width >= 0 ? o.width : (style.fixedWidth > 0 ? style.fixedWidth : (g.horizontal ? content.x : -1));
    float h = o.height >= 0 ? o.height : (style.fixedHeight > 0 ? style.fixedHeight : content.y);
    if (defaultHeight >= 0 && o.height < 0 && style.fixedHeight <= 0) h = defaultHeight;
    return Vec2(w, h);
}

}  // namespace

void GuiLayout::beginArea(const Rect& r) {
    GuiState& s = pass();
    current(s);  // the screen group stays at the bottom
    Group g;
    // An area sits at its own screen rectangle and takes no room in the group beneath it, which
    // carries on from its old cursor after endArea().
    g.area = r;
    g.isArea = true;
    s.groups.push_back(g);
}

void GuiLayout::endArea() {
    GuiState& s = pass();
    // Does nothing while a row or column is still open inside the area, so those have to be ended
    // first.
    if (s.groups.size() >= 2 && s.groups.back().isArea) s.groups.pop_back();
}

void GuiLayout::beginHorizontal() { beginGroup(true); }
void GuiLayout::endHorizontal() { endGroup(); }
void GuiLayout::beginVertical() { beginGroup(false); }
void GuiLayout::endVertical() { endGroup(); }

void GuiLayout::space(float pixels) {
    GuiState& s = pass();
    Group& g = current(s);
    // The waiting margin is added in full before the space. With the cursor at 50, a margin of 4
    // and space(10), the cursor is 64, and a control with a leading margin of 4 then starts at 68.
    g.cursor += (g.first ? 0.0f : g.lastMargin) + pixels;
    g.lastMargin = 0;
    g.first = true;  // the next control starts right after the space
}

Rect GuiLayout::place(float width, float height, const RectOffset& margin) {
    // The room is used up as soon as this returns, whether or not the caller draws in it.
    GuiState& s = pass();
    return advance(current(s), width, height, margin);
}

void GuiLayout::label(const std::string& text, const GuiLayoutOptions& opts) { label(text, Gui::skin().label, opts); }

// Measuring, placing and drawing use the same style, so the reserved rectangle fits the padding
// and font the text is drawn with.
void GuiLayout::label(const std::string& text, const GuiStyle& style, const GuiLayoutOptions& opts) {
    GuiState& s = pass();
    Vec2 size = wanted(current(s), style, text, opts);
    Gui::label(place(size.x, size.y, style.margin), text, style);
}

void GuiLayout::box(const std::string& text, const GuiLayoutOptions& opts) {
    const GuiStyle& style = Gui::skin().box;
    GuiState& s = pass();
    Vec2 size = wanted(current(s), style, text, opts);
    Gui::box(place(size.x, size.y, style.margin), text, style);
}

bool GuiLayout::button(const std::string& text, const GuiLayoutOptions& opts) {
    return button(text, Gui::skin().button, opts);
}

bool GuiLayout::button(const std::string& text, const GuiStyle& style, const GuiLayoutOptions& opts) {
    GuiState& s = pass();
    // Sizing only reads the group; place() then moves it on, so it must be called once per
    // control.
    Vec2 size = wanted(current(s), style, text, opts);
    return Gui::button(place(size.x, size.y, style.margin), text, style);
}

float GuiLayout::horizontalSlider(float value, float left, float right, const GuiLayoutOptions& opts) {
    const GuiSkin& sk = Gui::skin();
    const GuiStyle& style = sk.horizontalSlider;
    GuiState& s = pass();
    Group& g = current(s);
    // A slider has no text to measure, so in a row it falls back to 100 pixels, while in a column
    // it fills the width.
    float w = opts.width >= 0 ? opts.width : (style.fixedWidth > 0 ? style.fixedWidth : (g.horizontal ? 100.0f : -1));
    float h = opts.height >= 0 ? opts.height : (style.fixedHeight > 0 ? style.fixedHeight : 12.0f);
    return Gui::horizontalSlider(place(w, h, style.margin), value, left, right, style, sk.horizontalSliderThumb);
}

std::string GuiLayout::textField(const std::string& text, int maxLength, const GuiLayoutOptions& opts) {
    // The size comes from the caller's text, not from the keyboard's, so in a row a field without
    // a fixed width grows only once the caller passes the edited text back in.
    const GuiStyle& style = Gui::skin().textField;
    GuiState& s = pass();
    // The field keeps the height of one line when empty.
    Vec2 size = wanted(current(s), style, text.empty() ? std::string("M") : text, opts);
    return Gui::textField(place(size.x, size.y, style.margin), text, maxLength, style);
}

}  // namespace eng
