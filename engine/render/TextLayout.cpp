/*
 * Turns UTF-8 text with colour tags into positioned glyphs. parseMarkup decodes the bytes and
 * splits the characters into runs of one colour; layoutText measures those runs with the font's
 * metrics, breaks them into lines and places the glyphs relative to the block's top left;
 * anchoredTopLeft finds where that corner goes on the screen. escapeMarkup works on text before it
 * is parsed, so that its tags are read as plain characters. Nothing is kept between calls.
 */
#include "engine/render/TextLayout.h"

#include <algorithm>

namespace eng {

// Never fails: a byte that starts no valid sequence becomes one character and decoding resumes at
// the next byte. The bytes C3 A9 give E9, and a lone E9 before a plain letter gives E9 too.
std::u32string decodeUtf8(std::string_view s) {
    std::u32string out;
    out.reserve(s.size());
    const std::size_t n = s.size();
    for (std::size_t i = 0; i < n;) {
        const unsigned char c = static_cast<unsigned char>(s[i]);
        int len = c < 0x80 ? 1 : (c >> 5) == 0x6 ? 2 : (c >> 4) == 0xE ? 3 : (c >> 3) == 0x1E ? 4 : 0;
        char32_t cp = 0;
        // Checked before the continuation bytes are read, so a sequence cut off by the end of the
        // text is not read past it.
        bool ok = len > 0 && i + static_cast<std::size_t>(len) <= n;
        if (ok) {
            cp = len == 1 ? c : len == 2 ? (c & 0x1F) : len == 3 ? (c & 0x0F) : (c & 0x07);
            for (int k = 1; k < len && ok; ++k) {
                const unsigned char cc = static_cast<unsigned char>(s[i + k]);
                ok = (cc & 0xC0) == 0x80;
                cp = (cp << 6) | (cc & 0x3F);
            }
            // Overlong forms, surrogates and values past Unicode are not characters.
            static constexpr char32_t minOf[5] = {0, 0, 0x80, 0x800, 0x10000};
            // minOf is indexed by length: C0 80 would decode to 0, below the 0x80 a two-byte form
            // must reach, so its bytes are read singly.
            if (ok && (cp < minOf[len] || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF))) ok = false;
        }
        if (!ok) {
            out.push_back(static_cast<char32_t>(c));  // read as Latin-1
            ++i;
            continue;
        }
        out.push_back(cp);
        i += static_cast<std::size_t>(len);
    }
    return out;
}

// Control characters, line breaks and tabs among them, become spaces. Bytes of 0x80 and above pass
// unchanged, so multi-byte characters survive.
std::string escapeMarkup(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (char c : text) {
        const unsigned char u = static_cast<unsigned char>(c);
        if (u < 0x20 || u == 0x7f) {
            out.push_back(' ');
        } else {
            out.push_back(c);
            // A word joiner after '<' stops the tag readers from matching, since they compare
            // consecutive characters. Escaping twice adds a second joiner.
            if (c == '<') out += "\u2060";
        }
    }
    return out;
}

namespace {

int hexValue(char32_t c) {
    if (c >= '0' && c <= '9') return static_cast<int>(c - '0');
    if (c >= 'a' && c <= 'f') return static_cast<int>(c - 'a' + 10);
    if (c >= 'A' && c <= 'F') return static_cast<int>(c - 'A' + 10);
    return -1;
}

constexpr std::u32string_view kOpen = U"<color=#";   // then 6 hex digits and '>'
constexpr std::u32string_view kClose = U"</color>";
// 8 characters of kOpen, 6 digits and the closing '>'.
constexpr std::size_t kOpenLength = 15;

// A tag's place in the decoded characters, not in the bytes. An opening tag starts unmatched until
// its closing tag is found; a closing tag is recorded only when it has a partner.
struct Tag {
    std::size_t at;
    bool open;
    Color color;
    bool matched = false;
};

// An opening tag at i, with its colour.
bool readOpen(const std::u32string& s, std::size_t i, Color& out) {
    // i must not be past the end, or the unsigned subtraction would wrap. The length test also
    // covers the digit and '>' reads below.
    if (s.size() - i < kOpenLength || s.compare(i, kOpen.size(), kOpen.data(), kOpen.size()) != 0) return false;
    int v[6];
    for (int k = 0; k < 6; ++k) {
        v[k] = hexValue(s[i + kOpen.size() + static_cast<std::size_t>(k)]);
        if (v[k] < 0) return false;
    }
    if (s[i + kOpenLength - 1] != '>') return false;
    // The digits ff8000 give 1.0, 128 / 255 (about 0.5) and 0. The alpha set here is replaced by
    // the base colour's in parseMarkup.
    out = Color((v[0] * 16 + v[1]) / 255.0f, (v[2] * 16 + v[3]) / 255.0f, (v[4] * 16 + v[5]) / 255.0f, 1.0f);
    return true;
}

bool readClose(const std::u32string& s, std::size_t i) {
    return s.size() - i >= kClose.size() && s.compare(i, kClose.size(), kClose.data(), kClose.size()) == 0;
}

}  // namespace

std::vector<TextRun> parseMarkup(std::string_view text, const Color& base, bool richText) {
    const std::u32string s = decodeUtf8(text);
    std::vector<TextRun> runs;
    auto append = [&](char32_t c, const Color& col) {
        // Neighbours of equal colour share a run even across a tag, and empty text gives no runs.
        if (runs.empty() || runs.back().color != col) runs.push_back(TextRun{{}, col});
        runs.back().text.push_back(c);
    };
    if (!richText) {
        for (char32_t c : s) append(c, base);
        return runs;
    }
    // First pass: find the tags and pair each closing tag with the last open one.
    std::vector<Tag> tags;
    // Holds indices into tags, which stay right when that vector grows. In
    // "<color=#ff0000>a<color=#00ff00>b</color>" the closing tag pairs with the green one, so the
    // red tag is drawn as text and only b is coloured.
    std::vector<std::size_t> openStack;
    for (std::size_t i = 0; i < s.size();) {
        Color c;
        if (s[i] == '<' && readOpen(s, i, c)) {
            openStack.push_back(tags.size());
            tags.push_back(Tag{i, true, c});
            i += kOpenLength;
        } else if (s[i] == '<' && readClose(s, i)) {
            if (!openStack.empty()) {
                tags[openStack.back()].matched = true;
                openStack.pop_back();
                tags.push_back(Tag{i, false, {}, true});
            }
            i += kClose.size();  // an unmatched closing tag is not recorded: drawn as text
        } else {
            ++i;
        }
    }
    // Second pass: matched tags change the colour and are not drawn; the rest is text.
    std::vector<Color> colours{base};
    // t moves along tags in step with i, as both are in text order. An unmatched opening tag falls
    // through to append, character by character, and is passed once i is beyond its start.
    std::size_t t = 0;
    for (std::size_t i = 0; i < s.size();) {
        while (t < tags.size() && tags[t].at < i) ++t;
        if (t < tags.size() && tags[t].at == i && tags[t].matched) {
            if (tags[t].open) {
                Color c = tags[t].color;
                c.a = base.a;
                colours.push_back(c);
                i += kOpenLength;
            } else {
                // The base colour stays at the bottom, so that back() has something to return.
                if (colours.size() > 1) colours.pop_back();
                i += kClose.size();
            }
            ++t;
            continue;
        }
        append(s[i], colours.back());
        ++i;
    }
    return runs;
}

// Baselines are measured downwards from the block's top. A wrapWidth of 0 or less means lines end
// only at '\n'.
TextBlock layoutText(const std::vector<TextRun>& runs, GlyphMetrics& font, TextAlignment align, float lineSpacing,
                     float wrapWidth) {
    struct Item {
        char32_t c;
        Color color;
        float advance;
    };
    // Starting with one line gives empty text the height of a line.
    std::vector<std::vector<Item>> lines(1);
    std::vector<float> widths(1, 0.0f);
    std::ptrdiff_t lastSpace = -1;
    for (const TextRun& run : runs) {
        for (char32_t c : run.text) {
            if (c == '\n') {
                lines.emplace_back();
                widths.push_back(0);
                lastSpace = -1;
                continue;
            }
            if (c == '\r') continue;
            const float adv = font.advance(c);
            auto& line = lines.back();
            // With advances of 10 and a width of 50, "ab cdef" overflows at e: "ab" stays with
            // width 20, "cd" moves down, and e and f follow it to make 40. A space never starts a
            // wrap and may hang past the width; a glyph on an empty line is placed even if it is
            // too wide.
            if (wrapWidth > 0 && !line.empty() && widths.back() + adv > wrapWidth && c != ' ') {
                std::vector<Item> moved;
                if (lastSpace >= 0) {  // break at the last space, which goes
                    moved.assign(line.begin() + lastSpace + 1, line.end());
                    line.resize(static_cast<std::size_t>(lastSpace));
                }  // else: a word longer than the width breaks here
                float w = 0;
                for (const Item& it : line) w += it.advance;
                widths.back() = w;
                // This may reallocate lines and leave the reference line dangling, so the current
                // line is fetched again as cur below.
                lines.push_back(std::move(moved));
                float mw = 0;
                for (const Item& it : lines.back()) mw += it.advance;
                widths.push_back(mw);
                lastSpace = -1;
            }
            auto& cur = lines.back();
            // The size before the push is the index this space will have.
            if (c == ' ') lastSpace = static_cast<std::ptrdiff_t>(cur.size());
            cur.push_back(Item{c, run.color, adv});
            widths.back() += adv;
        }
    }
    TextBlock block;
    block.lineWidths = widths;
    for (float w : widths) block.width = std::max(block.width, w);
    // Wrapped text is aligned within the wrap width, though block.width stays that of the widest
    // line. In a box of 100 a line of 40 starts at 30 when centred and at 60 when right-aligned.
    const float boxWidth = wrapWidth > 0 ? wrapWidth : block.width;
    const float step = font.lineHeight() * lineSpacing;
    const float ascent = font.ascent();
    for (std::size_t l = 0; l < lines.size(); ++l) {
        float x = 0;
        if (align == TextAlignment::Center) x = (boxWidth - widths[l]) * 0.5f;
        if (align == TextAlignment::Right) x = boxWidth - widths[l];
        // With an ascent of 12 and a step of 20, the third line's baseline is at 52.
        const float baseline = ascent + step * static_cast<float>(l);
        for (const Item& it : lines[l]) {
            block.glyphs.push_back(PlacedGlyph{it.c, Vec2(x, baseline), it.color});
            x += it.advance;
        }
    }
    block.height = step * static_cast<float>(lines.size());
    if (wrapWidth > 0) block.width = std::max(block.width, 0.0f);
    return block;
}

// a.y counts up from the bottom of the screen, the result down from its top. On a screen 600 high,
// a at (100, 500) lies 100 from the top; a 40 by 20 box then starts at (100, 100) for UpperLeft,
// (80, 90) for MiddleCenter and (60, 80) for LowerRight.
Vec2 anchoredTopLeft(const Vec2& a, TextAnchor anchor, float w, float h, int screenHeight) {
    const float top = static_cast<float>(screenHeight) - a.y;
    float x = a.x, y = top;
    switch (anchor) {
        case TextAnchor::UpperLeft: break;
        case TextAnchor::UpperCenter: x -= w * 0.5f; break;
        case TextAnchor::UpperRight: x -= w; break;
        case TextAnchor::MiddleLeft: y -= h * 0.5f; break;
        case TextAnchor::MiddleCenter: x -= w * 0.5f; y -= h * 0.5f; break;
        case TextAnchor::MiddleRight: x -= w; y -= h * 0.5f; break;
        case TextAnchor::LowerLeft: y -= h; break;
        case TextAnchor::LowerCenter: x -= w * 0.5f; y -= h; break;
        case TextAnchor::LowerRight: x -= w; y -= h; break;
    }
    return Vec2(x, y);
}

}  // namespace eng
