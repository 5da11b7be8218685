/*
 * Renders glyphs with FreeType when they are first asked for and packs them into one atlas, a byte
 * per pixel. glyph looks in the cache, then calls render, which finds room through place; when the
 * atlas is full, evictUnused rebuilds it with the glyphs used in the current frame. metrics and
 * measure lay text out through the same cache. The face holds one pixel size at a time, so code
 * that reads from it calls setSize first.
 */
#include "engine/render/Font.h"

#include <ft2build.h>
#include FT_FREETYPE_H

#include <algorithm>
#include <cmath>
#include <cstring>

namespace eng {

struct Font::Impl {
    FT_Library library = nullptr;
    FT_Face face = nullptr;
    int size = 0;  // pixel size set on the face
    // The face goes first: FT_Done_FreeType also frees the library's faces, and the face pointer
    // would then be stale.
    ~Impl() {
        if (face) FT_Done_Face(face);
        if (library) FT_Done_FreeType(library);
    }
};

// Passes the layout's questions on to the font for one size. advance goes through glyph, so
// measuring text also renders its glyphs and marks them as used in this frame.
struct Font::SizeMetrics : GlyphMetrics {
    Font* font = nullptr;
    int size = 0;
    float line = 0;
    float asc = 0;
    float advance(char32_t c) override { return font->glyph(c, size).advance; }
    float lineHeight() override { return line; }
    float ascent() override { return asc; }
};

namespace {
constexpr int kPad = 1;  // empty pixels around each glyph so that filtering never bleeds
constexpr int kMaxSize = 512;
}  // namespace

std::filesystem::path Font::defaultPath() { return "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf"; }

std::unique_ptr<Font> Font::load(const std::filesystem::path& file, std::string* error) {
    std::unique_ptr<Font> f(new Font());
    f->impl_ = std::make_unique<Impl>();
    if (FT_Init_FreeType(&f->impl_->library) != 0) {
        if (error) *error = "FreeType does not start";
        return nullptr;
    }
    if (FT_New_Face(f->impl_->library, file.c_str(), 0, &f->impl_->face) != 0) {
        if (error) *error = "cannot read the font " + file.string();
        return nullptr;
    }
    FT_Select_Charmap(f->impl_->face, FT_ENCODING_UNICODE);
    f->atlas_.assign(static_cast<std::size_t>(kAtlasSize) * kAtlasSize, 0);
    return f;
}

Font::~Font() = default;

void Font::setSize(int size) {
    if (impl_->size == size) return;
    FT_Set_Pixel_Sizes(impl_->face, 0, static_cast<FT_UInt>(size));
    impl_->size = size;
}

bool Font::hasGlyph(char32_t c) const { return FT_Get_Char_Index(impl_->face, c) != 0; }

// Fills the atlas in rows, each as high as its tallest glyph. A 10 x 12 glyph takes a 12 x 14
// cell, and `out` is the inner part, one pixel in from the cell's corner.
bool Font::place(int w, int h, Rect& out) {
    if (w + 2 * kPad > kAtlasSize || h + 2 * kPad > kAtlasSize) return false;
    if (shelfX_ + w + 2 * kPad > kAtlasSize) {  // next shelf
        shelfY_ += shelfH_;
        shelfX_ = 0;
        shelfH_ = 0;
    }
    if (shelfY_ + h + 2 * kPad > kAtlasSize) return false;
    out = Rect{static_cast<float>(shelfX_ + kPad), static_cast<float>(shelfY_ + kPad), static_cast<float>(w),
               static_cast<float>(h)};
    shelfX_ += w + 2 * kPad;
    shelfH_ = std::max(shelfH_, h + 2 * kPad);
    return true;
}

// Renders the glyph of `c` into the atlas; false when it doesn't fit.
bool Font::render(char32_t c, int size, GlyphInfo& out) {
    setSize(size);
    FT_Face face = impl_->face;
    // Index 0 is the font's own fallback glyph for characters it lacks.
    const FT_UInt index = FT_Get_Char_Index(face, c);
    if (FT_Load_Glyph(face, index, FT_LOAD_RENDER | FT_LOAD_TARGET_NORMAL) != 0) {
        // A glyph that can't be loaded counts as rendered but empty, so glyph caches it and
        // doesn't try again on each use.
        out = GlyphInfo{};
        out.empty = true;
        return true;
    }
    FT_GlyphSlot g = face->glyph;
    // FreeType gives advances in 1/64 pixel: 640 is 10 pixels. bitmap_top counts upwards from the
    // baseline, hence the minus sign for a y that runs down.
    out.advance = static_cast<float>(g->advance.x) / 64.0f;
    out.bearing = Vec2(static_cast<float>(g->bitmap_left), -static_cast<float>(g->bitmap_top));
    const int w = static_cast<int>(g->bitmap.width), h = static_cast<int>(g->bitmap.rows);
    out.empty = w == 0 || h == 0;
    // A space has an advance but no pixels, so it takes no room in the atlas.
    if (out.empty) return true;
    Rect r;
    if (!place(w, h, r)) return false;
    out.atlas = r;
    const int x0 = static_cast<int>(r.x), y0 = static_cast<int>(r.y);
    for (int y = 0; y < h; ++y) {
        // Rows are `pitch` bytes apart, which can be more than the width, so each row is copied by
        // itself.
        const unsigned char* src = g->bitmap.buffer + static_cast<std::ptrdiff_t>(y) * g->bitmap.pitch;
        std::memcpy(&atlas_[static_cast<std::size_t>(y0 + y) * kAtlasSize + x0], src, static_cast<std::size_t>(w));
    }
    // Widens the range of changed rows, whose end is exclusive.
    dirtyBegin_ = std::min(dirtyBegin_, y0);
    dirtyEnd_ = std::max(dirtyEnd_, y0 + h);
    return true;
}

// The keys are set aside first, because everything is cleared and the kept glyphs are rendered
// again into new places. The whole atlas then counts as changed.
void Font::evictUnused() {
    std::vector<std::pair<std::uint64_t, std::uint64_t>> keep;  // key, last use
    for (auto& [k, e] : glyphs_)
        if (e.lastUse == frame_) keep.emplace_back(k, e.lastUse);
        else ++evictions_;
    glyphs_.clear();
    std::fill(atlas_.begin(), atlas_.end(), 0);
    shelfX_ = shelfY_ = shelfH_ = 0;
    dirtyBegin_ = 0;
    dirtyEnd_ = kAtlasSize;
    for (auto& [k, use] : keep) {
        Entry e;
        // The key holds the size in its upper 32 bits and the character in the lower ones. A glyph
        // that finds no room this time is left out of the cache.
        if (!render(static_cast<char32_t>(k & 0xffffffffu), static_cast<int>(k >> 32), e.info)) continue;
        e.lastUse = use;
        glyphs_.emplace(k, e);
    }
}

// A reference returned earlier is no longer valid once a later call evicts, since that clears
// glyphs_. Sizes above 512 give the glyph of size 512.
const GlyphInfo& Font::glyph(char32_t c, int size) {
    static const GlyphInfo none = [] {
        GlyphInfo g;
        g.empty = true;
        return g;
    }();
    if (size <= 0) return none;
    size = std::min(size, kMaxSize);
    const std::uint64_t k = key(c, size);
    auto it = glyphs_.find(k);
    if (it != glyphs_.end()) {
        it->second.lastUse = frame_;
        return it->second.info;
    }
    Entry e;
    e.lastUse = frame_;
    if (!render(c, size, e.info)) {
        evictUnused();
        if (!render(c, size, e.info)) {
            // The frame's own glyphs fill the atlas: this one is measured but not drawn.
            e.info.empty = true;
            // render has set the advance before it looked for room, so the text keeps its width.
            e.info.atlas = Rect{};
        }
    }
    return glyphs_.emplace(k, e).first->second.info;
}

// Made once for each size and held by pointer, so the returned reference stays good as the map
// grows.
GlyphMetrics& Font::metrics(int size) {
    size = std::clamp(size, 1, kMaxSize);
    auto it = sizes_.find(size);
    if (it != sizes_.end()) return *it->second;
    auto m = std::make_unique<SizeMetrics>();
    m->font = this;
    m->size = size;
    setSize(size);
    const FT_Size_Metrics& sm = impl_->face->size->metrics;
    m->line = std::ceil(static_cast<float>(sm.height) / 64.0f);
    m->asc = std::ceil(static_cast<float>(sm.ascender) / 64.0f);
    return *sizes_.emplace(size, std::move(m)).first->second;
}

float Font::lineHeight(int size) { return metrics(size).lineHeight(); }
float Font::ascent(int size) { return metrics(size).ascent(); }

Vec2 Font::measure(std::string_view text, int size, bool richText, float lineSpacing) {
    if (size <= 0 || text.empty()) return Vec2(0, 0);
    auto runs = parseMarkup(text, Color(1, 1, 1, 1), richText);
    TextBlock b = layoutText(runs, metrics(size), TextAlignment::Left, lineSpacing);
    // Rounded up to whole pixels: a width of 41.2 gives 42.
    return Vec2(std::ceil(b.width), std::ceil(b.height));
}

}  // namespace eng
