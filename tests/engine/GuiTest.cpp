// The immediate-mode GUI: layout, buttons, sliders, text fields and the matrix,
// driven through the engine's frames with touch input.
#include <gtest/gtest.h>

#include <functional>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/Object.h"
#include "engine/gui/Gui.h"
#include "support/EngineFixture.h"

using namespace eng;

namespace {

// Runs a function in every GUI pass.
class GuiProbe : public Component {
public:
    std::function<void()> fn;
    void onGUI() override {
        if (fn) fn();
    }
};

class GuiTest : public testsupport::EngineTest {
protected:
    void SetUp() override {
        loadScene("gui", [this](Scene& s) { probe = &s.createObject("probe").addComponent<GuiProbe>(); });
        engine.setScreenSize(1280, 720);
    }
    // A touch at a GUI point (top-left origin) in the next frame.
    void touch(TouchPhase phase, Vec2 guiPoint) {
        InputEvent e;
        e.kind = InputEvent::Kind::Touch;
        e.phase = phase;
        e.position = Vec2(guiPoint.x, 720 - guiPoint.y);
        engine.input().push(e);
    }
    // Runs one frame and returns the GUI's commands of it.
    std::vector<GuiDrawCommand> frame() {
        std::vector<GuiDrawCommand> out;
        auto user = probe->fn;
        probe->fn = [&] {
            if (user) user();
            out = Gui::drawList();
        };
        engine.frame(1.0f / 60);
        probe->fn = user;
        return out;
    }
    GuiProbe* probe = nullptr;
};

const GuiDrawCommand* firstOf(const std::vector<GuiDrawCommand>& cmds, GuiDrawCommand::Kind k) {
    for (const auto& c : cmds)
        if (c.kind == k) return &c;
    return nullptr;
}

struct ClickCase {
    const char* name;
    Vec2 down, up;
    bool clicked;
};

TEST_F(GuiTest, ButtonActsOnReleaseOverItAfterAPressOnIt) {
    const Rect r{100, 100, 200, 50};
    const ClickCase cases[] = {
        {"tap on it", {150, 120}, {160, 125}, true},
        {"slide off before lifting", {150, 120}, {500, 500}, false},
        {"press elsewhere, lift on it", {500, 500}, {150, 120}, false},
        {"right and bottom edges are outside", {300, 150}, {300, 150}, false},
    };
    for (const ClickCase& c : cases) {
        int clicks = 0;
        probe->fn = [&] { clicks += Gui::button(r, "OK") ? 1 : 0; };
        touch(TouchPhase::Began, c.down);
        frame();
        EXPECT_EQ(clicks, 0) << c.name;  // nothing on the press
        touch(TouchPhase::Moved, c.up);
        touch(TouchPhase::Ended, c.up);
        frame();
        frame();
        EXPECT_EQ(clicks, c.clicked ? 1 : 0) << c.name;
    }
}

TEST_F(GuiTest, ATapShorterThanAFrameStillClicks) {
    int clicks = 0;
    probe->fn = [&] { clicks += Gui::button(Rect{0, 0, 100, 100}, "B") ? 1 : 0; };
    touch(TouchPhase::Began, {50, 50});
    touch(TouchPhase::Ended, {50, 50});
    frame();
    frame();
    frame();
    EXPECT_EQ(clicks, 1);
}

TEST_F(GuiTest, LabelDrawsItsTextWithTheStyle) {
    GuiStyle style;
    style.alignment = TextAnchor::MiddleCenter;
    style.textColor = Color(1, 1, 1, 1);
    style.fontSize = 32;
    style.padding = RectOffset{10, 0, 0, 0};
    style.backgroundColor = Color(0, 0, 0, 0.5f);
    probe->fn = [&] {
        Gui::setColor(Color(1, 1, 1, 0.5f));
        Gui::label(Rect{10, 20, 300, 40}, "-  ADJUST BRAKES  +", style);
    };
    const auto cmds = frame();
    ASSERT_EQ(cmds.size(), 2u);
    EXPECT_EQ(cmds[0].kind, GuiDrawCommand::Kind::Rect);
    EXPECT_EQ(cmds[0].color, Color(0, 0, 0, 0.25f));  // the GUI colour tints everything
    const auto& text = cmds[1];
    EXPECT_EQ(text.kind, GuiDrawCommand::Kind::Text);
    EXPECT_EQ(text.rect, (Rect{20, 20, 290, 40}));  // inside the padding
    EXPECT_EQ(text.fontSize, 32);
    EXPECT_EQ(text.alignment, TextAnchor::MiddleCenter);
    EXPECT_EQ(text.color, Color(1, 1, 1, 0.5f));
    // A style without a size takes the skin's.
    GuiSkin skin = GuiSkin::makeDefault();
    skin.fontSize = 21;
    probe->fn = [&] {
        Gui::setSkin(&skin);
        Gui::label(Rect{0, 0, 100, 30}, "x");
    };
    EXPECT_EQ(firstOf(frame(), GuiDrawCommand::Kind::Text)->fontSize, 21);
    // Every pass starts with the default skin again.
    probe->fn = [&] { Gui::label(Rect{0, 0, 100, 30}, "x"); };
    EXPECT_EQ(firstOf(frame(), GuiDrawCommand::Kind::Text)->fontSize, GuiSkin::defaults().fontSize);
}

TEST_F(GuiTest, AreaStacksControlsAndRowsPlaceThemSideBySide) {
    GuiSkin skin = GuiSkin::makeDefault();
    skin.label.margin = RectOffset{0, 5, 3, 3};
    skin.label.padding = RectOffset{};
    skin.label.fixedHeight = 20;
    skin.label.backgroundColor = Color(1, 1, 1, 1);  // so each label leaves a rectangle
    std::vector<Rect> rects;
    probe->fn = [&] {
        Gui::setSkin(&skin);
        GuiLayout::beginArea(Rect{100, 50, 600, 400});
        GuiLayout::label("PILOT", {.width = 90});
        GuiLayout::space(10);
        GuiLayout::beginHorizontal();
        GuiLayout::label("AUS", {.width = 30});
        GuiLayout::label("MAL", {.width = 30});
        GuiLayout::label("Total", {.width = 36});
        GuiLayout::endHorizontal();
        GuiLayout::label("last");
        GuiLayout::endArea();
        for (const auto& c : Gui::drawList())
            if (c.kind == GuiDrawCommand::Kind::Rect) rects.push_back(c.rect);
    };
    frame();
    ASSERT_EQ(rects.size(), 5u);
    EXPECT_EQ(rects[0], (Rect{100, 53, 90, 20}));   // top margin 3
    EXPECT_EQ(rects[1], (Rect{100, 89, 30, 20}));   // 53 + 20 + 3 (margin) + 10 (space) + 3 (margin)
    EXPECT_EQ(rects[2], (Rect{135, 89, 30, 20}));   // right margin 5 between the cells
    EXPECT_EQ(rects[3], (Rect{170, 89, 36, 20}));
    EXPECT_EQ(rects[4], (Rect{100, 115, 595, 20}));  // below the row; the width the area offers
}

TEST_F(GuiTest, SliderFollowsTheDragWithinItsRange) {
    float value = 0.5f;
    GuiStyle track;
    GuiStyle thumb;
    thumb.fixedWidth = 20;
    const Rect r{100, 100, 220, 20};  // the thumb's centre runs from x 110 to 310
    probe->fn = [&] { value = Gui::horizontalSlider(r, value, 0.0f, 2.0f, track, thumb); };
    frame();
    EXPECT_FLOAT_EQ(value, 0.5f);  // no input: unchanged
    touch(TouchPhase::Began, {160, 110});
    frame();
    EXPECT_FLOAT_EQ(value, 0.5f);
    touch(TouchPhase::Moved, {260, 300});  // dragging off the bar keeps the slider
    frame();
    EXPECT_FLOAT_EQ(value, 1.5f);
    touch(TouchPhase::Moved, {900, 110});
    frame();
    EXPECT_FLOAT_EQ(value, 2.0f);
    touch(TouchPhase::Ended, {900, 110});
    frame();
    touch(TouchPhase::Began, {600, 110});  // a press off the bar leaves it
    frame();
    EXPECT_FLOAT_EQ(value, 2.0f);
    touch(TouchPhase::Ended, {600, 110});
    frame();
    // A range given right to left runs backwards; a value outside is clamped.
    value = 9;
    probe->fn = [&] { value = Gui::horizontalSlider(r, value, 3.0f, 1.0f, track, thumb); };
    frame();
    EXPECT_FLOAT_EQ(value, 3.0f);
    touch(TouchPhase::Began, {110, 110});
    frame();
    EXPECT_FLOAT_EQ(value, 3.0f);
    touch(TouchPhase::Moved, {310, 110});
    frame();
    EXPECT_FLOAT_EQ(value, 1.0f);
}

TEST_F(GuiTest, RotationAboutAPivotTurnsDrawingAndInput) {
    auto tex = std::make_shared<Texture>();
    Mat4 seen;
    Mat4 restored;
    Vec2 pointer;
    probe->fn = [&] {
        const Mat4 backup = Gui::matrix();
        Gui::rotateAroundPivot(90, Vec2(238, 567.2f));
        seen = Gui::matrix();
        pointer = Gui::pointerPosition();
        Gui::drawTexture(Rect{25, 439.4f, 426, 255.6f}, tex);
        Gui::setMatrix(backup);
        restored = Gui::matrix();
    };
    touch(TouchPhase::Began, {238, 467.2f});  // 100 pixels above the pivot
    const auto cmds = frame();
    const Vec4 pivot = seen * Vec4(238, 567.2f, 0, 1);
    EXPECT_NEAR(pivot.x, 238, 1e-3);
    EXPECT_NEAR(pivot.y, 567.2, 1e-3);
    // Positive turns clockwise on screen: a point right of the pivot goes below it.
    const Vec4 right = seen * Vec4(338, 567.2f, 0, 1);
    EXPECT_NEAR(right.x, 238, 1e-3);
    EXPECT_NEAR(right.y, 667.2, 1e-3);
    // The pointer above the pivot is, in the turned frame, to its left.
    EXPECT_NEAR(pointer.x, 138, 1e-2);
    EXPECT_NEAR(pointer.y, 567.2, 1e-2);
    EXPECT_EQ(restored, Mat4(1.0f));
    const GuiDrawCommand* t = firstOf(cmds, GuiDrawCommand::Kind::Texture);
    ASSERT_TRUE(t);
    EXPECT_EQ(t->matrix, seen);
    EXPECT_EQ(t->texture, tex);
}

TEST_F(GuiTest, DrawTextureScaleModes) {
    auto wide = std::make_shared<Texture>();
    wide->width = 200;
    wide->height = 100;
    std::vector<GuiDrawCommand> cmds;
    probe->fn = [&] {
        Gui::drawTexture(Rect{0, 0, 100, 100}, wide, ScaleMode::StretchToFill);
        Gui::drawTexture(Rect{0, 0, 100, 100}, wide, ScaleMode::ScaleToFit);
        Gui::drawTexture(Rect{0, 0, 100, 100}, wide, ScaleMode::ScaleAndCrop);
        Gui::drawTexture(Rect{0, 0, 100, 100}, nullptr);
    };
    cmds = frame();
    ASSERT_EQ(cmds.size(), 3u);  // no picture: nothing drawn
    EXPECT_EQ(cmds[0].rect, (Rect{0, 0, 100, 100}));
    EXPECT_EQ(cmds[1].rect, (Rect{0, 25, 100, 50}));
    EXPECT_EQ(cmds[2].rect, (Rect{0, 0, 100, 100}));
    EXPECT_EQ(cmds[2].uv, (Rect{0.25f, 0, 0.5f, 1}));
}

TEST_F(GuiTest, TextFieldEditsThroughTheOnScreenKeyboard) {
    std::string name = "---";
    probe->fn = [&] { name = Gui::textField(Rect{10, 10, 200, 30}, name, 11); };
    touch(TouchPhase::Began, {20, 20});
    frame();
    touch(TouchPhase::Ended, {20, 20});
    frame();
    EXPECT_TRUE(Input::keyboardActive());
    EXPECT_EQ(Input::keyboardText(), "---");
    engine.input().keyboardText = "Fernando Alonso Díaz";  // typed
    frame();
    EXPECT_EQ(name, "Fernando Al");  // cut to 11 characters
    engine.input().push({InputEvent::Kind::Text, 0, TouchPhase::Began, {}, DeviceKey::Back, 0, "Pilota"});
    frame();
    EXPECT_EQ(name, "Pilota");
    EXPECT_FALSE(Input::keyboardActive());
    frame();
    EXPECT_EQ(name, "Pilota");
}

TEST_F(GuiTest, ControlsOutsideAPassAreSafe) {
    // Unbalanced layout calls and calls outside onGUI neither crash nor leak into the next frame.
    probe->fn = [] {
        GuiLayout::endArea();
        GuiLayout::endHorizontal();
        GuiLayout::beginArea(Rect{0, 0, 10, 10});
        GuiLayout::beginHorizontal();
        GuiLayout::label("unclosed");
    };
    frame();
    probe->fn = [] { GuiLayout::label("fresh"); };
    const auto cmds = frame();
    const GuiDrawCommand* t = firstOf(cmds, GuiDrawCommand::Kind::Text);
    ASSERT_TRUE(t);
    EXPECT_EQ(t->text, "fresh");
    EXPECT_LT(t->rect.y, 10);  // at the top of the screen, not in last frame's open row
}

}  // namespace
