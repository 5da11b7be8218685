#pragma once
// Screen-space textures and texts: data and geometry. Drawn after the cameras,
// sorted by layer (lowest first, stable), each while its object is active in the
// hierarchy and its component is enabled (the drawing switch).
//
// Both are placed relative to their object: the element's origin is the object's
// world position (x as a fraction of the screen width, y of the height) and a
// texture's size adds the object's scale times the screen size. The layer is the
// object's world z, rounded to the nearest whole number. The game's placement
// sets the position to (0, 0, layer) and the scale to 0, so the pixel values
// alone decide.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Texture.h"

namespace eng {

class Screen {
public:
    static int width();
    static int height();
};

class ScreenTexture : public Component {
public:
    TexturePtr texture;          // none draws a solid rectangle in the tint
    Rect pixelInset;             // x, y of the lower-left corner, width, height
    Color color{0.5f, 0.5f, 0.5f, 0.5f};  // tint: drawn = picture * 2 * tint

    Rect screenRect() const;     // where it is drawn, in pixels
    int layer() const;
    // Pure geometry, whatever the activity: the left and bottom edges are
    // inside, the right and top edges outside.
    bool hitTest(const Vec2& screenPoint) const;
    bool drawn() const { return isActiveAndEnabled(); }
};

enum class TextAnchor {
    UpperLeft, UpperCenter, UpperRight,
    MiddleLeft, MiddleCenter, MiddleRight,
    LowerLeft, LowerCenter, LowerRight
};
enum class TextAlignment { Left, Center, Right };

class ScreenText : public Component {
public:
    std::string text;            // UTF-8, '\n' breaks lines, <color=#rrggbb>..</color> markup
    Vec2 pixelOffset{0, 0};
    TextAnchor anchor = TextAnchor::UpperLeft;
    TextAlignment alignment = TextAlignment::Left;
    int fontSize = 0;            // 0 draws nothing
    Color color{1, 1, 1, 1};
    float lineSpacing = 1.0f;
    bool richText = true;        // false draws markup literally

    Vec2 anchorPoint() const;    // the anchor's place in pixels
    int layer() const;
    bool drawn() const { return isActiveAndEnabled(); }
};

}  // namespace eng
