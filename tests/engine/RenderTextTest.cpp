// Text: colour markup, line layout, anchors, and glyphs from DejaVu Sans.
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/render/Font.h"
#include "engine/render/TextLayout.h"

using namespace eng;

namespace {

// Half alpha, because a six-digit tag carries none: parseMarkup must take it from the base colour,
// and a run that came back opaque would not equal kYellow.
const Color kWhite(1, 1, 1, 0.5f);
const Color kYellow(1, 1, 0, 0.5f);

std::u32string u(const char* s) { return decodeUtf8(s); }

struct MarkupCase {
    const char* text;
    std::vector<std::pair<const char*, Color>> runs;
};

TEST(RenderTextMarkupTest, RunsAndLiteralMarkup) {
    const Color red(1, 0, 0, 0.5f);
    // In the nested case a closing tag goes back to the colour around it, not to the base: after y
    // the second r is red again, and only the last close returns to white. The empty text expects
    // no run at all, not one empty run.
    const MarkupCase cases[] = {
        {"plain", {{"plain", kWhite}}},
        {"CONDUCCION: <color=#ffff00>Equilibrado</color>", {{"CONDUCCION: ", kWhite}, {"Equilibrado", kYellow}}},
        {"<color=#FFFF00>a</color>b", {{"a", kYellow}, {"b", kWhite}}},
        {"x<color=#ff0000>r<color=#ffff00>y</color>r</color>x",
         {{"x", kWhite}, {"r", red}, {"y", kYellow}, {"r", red}, {"x", kWhite}}},
        // Malformed: drawn as written.
        {"<color=#ffff00>never closed", {{"<color=#ffff00>never closed", kWhite}}},
        {"closed </color> alone", {{"closed </color> alone", kWhite}}},
        {"<color=#ffzz00>bad</color>", {{"<color=#ffzz00>bad</color>", kWhite}}},
        {"<color=#ffff0>short</color>", {{"<color=#ffff0>short</color>", kWhite}}},
        {"<color=yellow>named</color>", {{"<color=yellow>named</color>", kWhite}}},
        {"cut at the end <color=#ff", {{"cut at the end <color=#ff", kWhite}}},
        {"cut at the end </colo", {{"cut at the end </colo", kWhite}}},
        {"<", {{"<", kWhite}}},
        {"", {}},
    };
    for (const MarkupCase& c : cases) {
        const auto runs = parseMarkup(c.text, kWhite, true);
        // A size mismatch has to end the test here, since the loop below indexes both lists with i
        // and could read past the shorter one.
        ASSERT_EQ(runs.size(), c.runs.size()) << c.text;
        for (std::size_t i = 0; i < runs.size(); ++i) {
            EXPECT_EQ(runs[i].text, u(c.runs[i].first)) << c.text << " run " << i;
            EXPECT_EQ(runs[i].color, c.runs[i].second) << c.text << " run " << i;
        }
    }
}

TEST(RenderTextMarkupTest, RichTextOffDrawsTagsAndEveryTagTakesTheTextAlpha) {
    const auto off = parseMarkup("<color=#ffff00>a</color>", kWhite, false);
    ASSERT_EQ(off.size(), 1u);
    EXPECT_EQ(off[0].text, u("<color=#ffff00>a</color>"));
    const auto faded = parseMarkup("<color=#00ff00>g</color>", Color(1, 1, 1, 0.25f), true);
    ASSERT_EQ(faded.size(), 1u);
    EXPECT_EQ(faded[0].color, Color(0, 1, 0, 0.25f));
}

TEST(RenderTextMarkupTest, Utf8AndLatin1) {
    EXPECT_EQ(decodeUtf8("Ñandú"), (std::u32string{0xD1, 'a', 'n', 'd', 0xFA}));
    // Stray bytes read as Latin-1, never past the end.
    EXPECT_EQ(decodeUtf8("a\xE9z"), (std::u32string{'a', 0xE9, 'z'}));
    // A lead byte with only the terminator after it: no continuation byte follows, so 0xC3 is kept
    // as a character.
    EXPECT_EQ(decodeUtf8("\xC3"), (std::u32string{0xC3}));
    // Read as a two-byte form, C0 AF would give 0x2F, which UTF-8 allows only as a single byte, so
    // both bytes are kept.
    EXPECT_EQ(decodeUtf8("\xC0\xAF"), (std::u32string{0xC0, 0xAF}));  // overlong '/'
    EXPECT_EQ(decodeUtf8("\xED\xA0\x80"), (std::u32string{0xED, 0xA0, 0x80}));  // a surrogate
}

// Every character 10 pixels wide, lines 20 apart, baseline 15 below the top.
struct FixedMetrics : GlyphMetrics {
    float advance(char32_t) override { return 10; }
    float lineHeight() override { return 20; }
    float ascent() override { return 15; }
};

TEST(RenderTextLayoutTest, LinesKeepEmptyOnesAndAlign) {
    FixedMetrics m;
    const auto runs = parseMarkup("abcd\n\nef", kWhite, true);
    const TextBlock left = layoutText(runs, m, TextAlignment::Left);
    EXPECT_EQ(left.lineWidths, (std::vector<float>{40, 0, 20}));
    EXPECT_FLOAT_EQ(left.width, 40);
    EXPECT_FLOAT_EQ(left.height, 60);
    ASSERT_EQ(left.glyphs.size(), 6u);
    // Line breaks make no glyph, so index 4 follows the four of "abcd". The pen sits on the
    // baseline: two lines of 20 plus the ascent of 15 give y 55.
    EXPECT_EQ(left.glyphs[4].pen, Vec2(0, 55));  // "e" on the third line
    const TextBlock centre = layoutText(runs, m, TextAlignment::Center);
    EXPECT_EQ(centre.glyphs[4].pen, Vec2(10, 55));
    const TextBlock right = layoutText(runs, m, TextAlignment::Right, 1.5f);
    // The spacing factor stretches the line step to 30 but not the ascent: 2 x 30 + 15 = 75, and
    // the height becomes 3 x 30 = 90.
    EXPECT_EQ(right.glyphs[4].pen, Vec2(20, 75));
    EXPECT_FLOAT_EQ(right.height, 90);
    // A trailing line break keeps its empty line.
    EXPECT_EQ(layoutText(parseMarkup("a\n", kWhite, true), m, TextAlignment::Left).lineWidths.size(), 2u);
}

TEST(RenderTextLayoutTest, MarkupColoursTheGlyphsNotTheLayout) {
    FixedMetrics m;
    const TextBlock b = layoutText(parseMarkup("a<color=#ffff00>b</color>c", kWhite, true), m, TextAlignment::Left);
    ASSERT_EQ(b.glyphs.size(), 3u);
    EXPECT_EQ(b.glyphs[1].pen.x, 10);
    EXPECT_EQ(b.glyphs[1].color, kYellow);
    EXPECT_EQ(b.glyphs[2].color, kWhite);
}

TEST(RenderTextLayoutTest, WrapsAtSpacesAndInsideLongWords) {
    FixedMetrics m;
    // The limit of 50 is inclusive, as "ab cd" fills it exactly. The space at the break counts in
    // neither line, and the eight letters after it are cut after five.
    const TextBlock b = layoutText(parseMarkup("ab cd efghijkl", kWhite, true), m, TextAlignment::Left, 1, 50);
    EXPECT_EQ(b.lineWidths, (std::vector<float>{50, 50, 30}));  // "ab cd" / "efghi" / "jkl"
}

struct AnchorCase {
    TextAnchor anchor;
    Vec2 topLeft;
};

TEST(RenderTextLayoutTest, NineAnchors) {
    // A 100 x 40 block anchored at (500, 300) on a 720-pixel-high screen: y 300 from
    // the bottom is 420 from the top.
    const AnchorCase cases[] = {
        {TextAnchor::UpperLeft, {500, 420}},  {TextAnchor::UpperCenter, {450, 420}},
        {TextAnchor::UpperRight, {400, 420}}, {TextAnchor::MiddleLeft, {500, 400}},
        {TextAnchor::MiddleCenter, {450, 400}}, {TextAnchor::MiddleRight, {400, 400}},
        {TextAnchor::LowerLeft, {500, 380}},  {TextAnchor::LowerCenter, {450, 380}},
        {TextAnchor::LowerRight, {400, 380}},
    };
    // The anchor names the part of the block that lies on the point. For MiddleCenter the corner
    // moves by half the size, 500 - 50 = 450 and 420 - 20 = 400; for LowerRight by the whole size,
    // to (400, 380).
    for (const AnchorCase& c : cases)
        EXPECT_EQ(anchoredTopLeft(Vec2(500, 300), c.anchor, 100, 40, 720), c.topLeft) << static_cast<int>(c.anchor);
}

class FontTest : public ::testing::Test {
protected:
    // A skip or a failed assertion in SetUp keeps the test body from running, so the tests use
    // font without checking it for null.
    void SetUp() override {
        if (!std::filesystem::exists(Font::defaultPath())) GTEST_SKIP() << "DejaVu Sans is not installed";
        std::string err;
        font = Font::load(Font::defaultPath(), &err);
        ASSERT_TRUE(font) << err;
    }
    std::unique_ptr<Font> font;
};

TEST_F(FontTest, AnyWholeSizeAndSizeZeroDrawsNothing) {
    const Vec2 small = font->measure("Best lap: ", 12);
    const Vec2 big = font->measure("Best lap: ", 48);
    EXPECT_GT(small.x, 0);
    EXPECT_NEAR(big.x / small.x, 4.0f, 0.4f);
    // One pixel of size must already change the height, so sizes can't be grouped into coarser
    // steps.
    EXPECT_GT(font->lineHeight(33), font->lineHeight(32));
    EXPECT_EQ(font->measure("Best lap: ", 0), Vec2(0, 0));
    EXPECT_TRUE(font->glyph('A', 0).empty);
    const GlyphInfo& a = font->glyph('A', 40);
    EXPECT_FALSE(a.empty);
    EXPECT_GT(a.atlas.w, 10);
    EXPECT_GT(a.advance, 20);
    EXPECT_TRUE(font->glyph(' ', 40).empty);
    EXPECT_GT(font->glyph(' ', 40).advance, 0);
    // Markup takes no room.
    EXPECT_EQ(font->measure("<color=#ffff00>Km/h</color>", 20), font->measure("Km/h", 20));
}

TEST_F(FontTest, Latin1IsCoveredAndOtherCharactersFallBack) {
    for (char32_t c = 0x20; c <= 0xFF; ++c) {
        if (c >= 0x7F && c < 0xA0) continue;  // control characters
        EXPECT_TRUE(font->hasGlyph(c)) << static_cast<unsigned>(c);
    }
    const char32_t missing = 0x4E2D;  // a CJK character DejaVu Sans does not have
    EXPECT_FALSE(font->hasGlyph(missing));
    // glyph still returns something drawable here, so its result doesn't reveal that the character
    // is missing; hasGlyph does.
    const GlyphInfo& g = font->glyph(missing, 24);
    EXPECT_GT(g.advance, 0);  // drawn as the font's fallback box
    EXPECT_FALSE(g.empty);
}

TEST_F(FontTest, FullAtlasDropsGlyphsOfEarlierFramesOnly) {
    font->beginFrame();
    // A copy, not a reference: the cache drops entries during the loop, and these values are
    // compared with a later lookup.
    const GlyphInfo kept = font->glyph('W', 30);
    // Many large sizes in later frames overflow the atlas.
    for (int size = 60; size < 200; size += 4) {
        // Each size gets its own frame, which makes the letters of the sizes before it old enough
        // to drop.
        font->beginFrame();
        font->glyph('W', 30);  // used in every frame: never dropped
        for (char32_t c = 'A'; c <= 'Z'; ++c) font->glyph(c, size);
    }
    EXPECT_GT(font->evictions(), 0u);
    font->beginFrame();
    const GlyphInfo again = font->glyph('W', 30);
    EXPECT_EQ(again.advance, kept.advance);
    EXPECT_EQ(again.atlas.w, kept.atlas.w);
    // The loop asks for 26 letters at 35 sizes (60 to 196 in steps of 4), so with the W at 30 a
    // cache that dropped nothing would hold 911.
    EXPECT_LT(font->cachedGlyphs(), 26 * 35);
    // The glyph's pixels are in the atlas where it says.
    const auto& px = font->atlasPixels();
    int ink = 0;
    // Rows are kAtlasSize apart with one value per pixel, hence the row times kAtlasSize plus the
    // column. Counting values above 128 shows that the rectangle holds a drawn shape, not blank
    // space.
    for (int y = 0; y < static_cast<int>(again.atlas.h); ++y)
        for (int x = 0; x < static_cast<int>(again.atlas.w); ++x)
            ink += px[(static_cast<std::size_t>(again.atlas.y) + y) * Font::kAtlasSize + static_cast<std::size_t>(again.atlas.x) + x] > 128;
    EXPECT_GT(ink, 50);
}

}  // namespace
