#pragma once
// Text as the screen-space layer and the GUI draw it: colour markup, lines and
// their placement. Pure logic; the glyph metrics come from a Font.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"
#include "engine/screen/ScreenElements.h"

namespace eng {

// A piece of text in one colour, as code points.
struct TextRun {
    std::u32string text;
    Color color;
};

// Splits `text` into runs by <color=#rrggbb> ... </color>. Tags are not drawn;
// a markup colour takes the base colour's alpha; tags nest (a closing tag goes
// back to the colour before its opening tag). Anything that is not a complete
// tag, and a closing tag with nothing open, stays in the text as written.
// Invalid UTF-8 bytes read as Latin-1 characters.
std::vector<TextRun> parseMarkup(std::string_view text, const Color& base, bool richText);

std::u32string decodeUtf8(std::string_view text);

// `text` made safe to put inside a markup text: it draws as written. No tag in it
// is read (a word joiner, which draws nothing, follows each '<'), and a line
// break or other control character in it shows as a blank.
std::string escapeMarkup(std::string_view text);

// What the layout needs of a font at one size.
class GlyphMetrics {
public:
    virtual ~GlyphMetrics() = default;
    virtual float advance(char32_t c) = 0;  // pixels
    virtual float lineHeight() = 0;         // baseline to baseline at spacing 1
    virtual float ascent() = 0;             // baseline below the line's top
};

struct PlacedGlyph {
    char32_t c;
    Vec2 pen;     // baseline origin, pixels from the block's top-left, y down
    Color color;
};

struct TextBlock {
    std::vector<PlacedGlyph> glyphs;
    std::vector<float> lineWidths;  // one per line, empty lines included
    float width = 0;                // widest line
    float height = 0;               // lines x line height x spacing
};

// Lays the runs out line by line ('\n' breaks; empty lines are kept), each line
// aligned within the block's width. With wrapWidth > 0, lines are broken at
// spaces (or anywhere in a word longer than the width) to fit.
TextBlock layoutText(const std::vector<TextRun>& runs, GlyphMetrics& font, TextAlignment align,
                     float lineSpacing = 1.0f, float wrapWidth = 0);

// The block's top-left corner (y down from the top of the screen) for a text
// anchored at `anchorPoint` (pixels from the lower left, as ScreenText gives it).
Vec2 anchoredTopLeft(const Vec2& anchorPoint, TextAnchor anchor, float blockWidth, float blockHeight,
                     int screenHeight);

}  // namespace eng
