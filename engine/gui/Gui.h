#pragma once
// The immediate-mode GUI. Components call it from onGUI; each call draws one
// control now and answers its input at once (a button returns true in the
// frame it is clicked). Coordinates are pixels from the top-left corner of
// the screen, y downwards. The calls record drawing commands; the renderer
// draws them after the screen-space layer.
//
// Each frame's pass starts with the default skin, white tint and the identity
// matrix; they stay as set for the rest of the pass. Input comes from eng::Input:
// the primary pointer (the mouse, or the first finger).
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Texture.h"
#include "engine/screen/ScreenElements.h"

namespace eng {

struct RectOffset {
    float left = 0, right = 0, top = 0, bottom = 0;
    float horizontal() const { return left + right; }
    float vertical() const { return top + bottom; }
};

struct GuiStyle {
    TextAnchor alignment = TextAnchor::UpperLeft;
    float fixedWidth = 0;   // 0: the width comes from the layout or the content
    float fixedHeight = 0;  // 0: the height comes from the layout or the content
    Color textColor{0.9f, 0.9f, 0.9f, 1};
    int fontSize = 0;       // 0: the skin's font size
    RectOffset padding;     // between the border and the content
    RectOffset margin;      // space kept around the control in a layout
    TexturePtr background;  // stretched over the rectangle (none: backgroundColor)
    Color backgroundColor{0, 0, 0, 0};
    bool wordWrap = false;
    bool richText = true;
};

struct GuiSkin {
    int fontSize = 14;  // used by styles whose fontSize is 0
    GuiStyle label;
    GuiStyle button;
    GuiStyle box;
    GuiStyle textField;
    GuiStyle horizontalSlider;
    GuiStyle horizontalSliderThumb;

    // The look a pass starts with.
    static const GuiSkin& defaults();
    static GuiSkin makeDefault();
};

enum class ScaleMode { StretchToFill, ScaleAndCrop, ScaleToFit };

// One thing to draw, in GUI coordinates transformed by `matrix`.
struct GuiDrawCommand {
    enum class Kind { Rect, Texture, Text };
    Kind kind = Kind::Rect;
    Rect rect;                     // GUI pixels, top-left origin
    Rect uv{0, 0, 1, 1};           // part of the texture (Texture), from its lower left
    Mat4 matrix{1.0f};
    Color color{1, 1, 1, 1};
    TexturePtr texture;            // Texture: the picture (none: solid colour)
    std::string text;              // Text
    int fontSize = 14;
    TextAnchor alignment = TextAnchor::UpperLeft;
    bool wordWrap = false;
    bool richText = true;
};

// Measures text for the layout: size in pixels of `text` at `fontSize`.
using GuiTextMeasure = std::function<Vec2(const std::string& text, int fontSize, bool richText)>;

struct GuiLayoutOptions {
    float width = -1;   // fixed width (negative: from the style or the content)
    float height = -1;  // fixed height
};

class Gui {
public:
    // ---- state of the pass ----
    static const GuiSkin& skin();
    static void setSkin(const GuiSkin* skin);  // null: the default skin; the skin must outlive the pass
    static Color color();
    static void setColor(const Color& tint);   // multiplies everything drawn after it
    static Mat4 matrix();
    static void setMatrix(const Mat4& m);
    // Rotates what follows by `degrees` about `pivot` (positive turns clockwise on screen).
    static void rotateAroundPivot(float degrees, const Vec2& pivot);
    static void scaleAroundPivot(const Vec2& scale, const Vec2& pivot);

    // ---- controls ----
    static void label(const Rect& r, const std::string& text);
    static void label(const Rect& r, const std::string& text, const GuiStyle& style);
    static void box(const Rect& r, const std::string& text);
    static void box(const Rect& r, const std::string& text, const GuiStyle& style);
    // True in the frame a press that began on the button is released on it.
    static bool button(const Rect& r, const std::string& text);
    static bool button(const Rect& r, const std::string& text, const GuiStyle& style);
    static void drawTexture(const Rect& r, const TexturePtr& tex, ScaleMode mode = ScaleMode::StretchToFill);
    // The value after this frame's input: a press on the bar and its drag set it
    // from the pointer's x. left > right is allowed (the value runs backwards).
    static float horizontalSlider(const Rect& r, float value, float left, float right);
    static float horizontalSlider(const Rect& r, float value, float left, float right,
                                  const GuiStyle& slider, const GuiStyle& thumb);
    // A tap opens the on-screen keyboard on the text; while it is open the field
    // shows and returns the keyboard's text (cut to maxLength when > 0).
    static std::string textField(const Rect& r, const std::string& text, int maxLength = 0);
    static std::string textField(const Rect& r, const std::string& text, int maxLength, const GuiStyle& style);

    // ---- used by the frame back-end ----
    // Starts a pass (the first control of a frame also does, when the back-end didn't).
    static void beginPass();
    // The commands recorded since the pass began.
    static const std::vector<GuiDrawCommand>& drawList();
    static void setTextMeasure(GuiTextMeasure measure);  // null: an estimate
    static Vec2 measureText(const std::string& text, int fontSize, bool richText = true);
    // The style's font size, or the skin's when it has none.
    static int fontSizeOf(const GuiStyle& style);
    // The pointer in GUI coordinates after the inverse of the current matrix.
    static Vec2 pointerPosition();
    // The size a style needs for a text (content plus padding, fixed sizes win).
    static Vec2 contentSize(const GuiStyle& style, const std::string& text);
};

// Automatic layout: areas hold vertical groups, rows (horizontal groups) and
// controls placed one after another with their margins.
class GuiLayout {
public:
    static void beginArea(const Rect& r);
    static void endArea();
    static void beginHorizontal();
    static void endHorizontal();
    static void beginVertical();
    static void endVertical();
    static void space(float pixels);  // along the current group

    static void label(const std::string& text, const GuiLayoutOptions& opts = {});
    static void label(const std::string& text, const GuiStyle& style, const GuiLayoutOptions& opts = {});
    static void box(const std::string& text, const GuiLayoutOptions& opts = {});
    static bool button(const std::string& text, const GuiLayoutOptions& opts = {});
    static bool button(const std::string& text, const GuiStyle& style, const GuiLayoutOptions& opts = {});
    static float horizontalSlider(float value, float left, float right, const GuiLayoutOptions& opts = {});
    static std::string textField(const std::string& text, int maxLength = 0, const GuiLayoutOptions& opts = {});

    // The rectangle the next control of `width` x `height` gets (pixels; a
    // negative size takes what the group offers), advancing the group.
    static Rect place(float width, float height, const RectOffset& margin = {});
};

}  // namespace eng
