#pragma once
// Glyphs from a TrueType font through FreeType, rendered on demand at any
// whole-number size and kept in one atlas texture. When the atlas is full the
// glyphs not used in the current frame are dropped and drawn again on use.
// Characters the font lacks draw as its fallback glyph.
#include <cstdint>
#include <filesystem>
#include <vector>
#include <memory>
#include <string>
#include <unordered_map>

#include "engine/core/Texture.h"
#include "engine/render/TextLayout.h"

namespace eng {

struct GlyphInfo {
    Rect atlas;           // pixels in the atlas (x, y from its top-left)
    Vec2 bearing{0, 0};   // from the pen to the bitmap's top-left, y down
    float advance = 0;
    bool empty = false;   // nothing to draw (a space)
};

class Font {
public:
    static constexpr int kAtlasSize = 1024;

    // DejaVu Sans from the system's fonts.
    static std::filesystem::path defaultPath();
    // Null (and `error`) when the file can't be read as a font.
    static std::unique_ptr<Font> load(const std::filesystem::path& file, std::string* error = nullptr);
    ~Font();

    // The glyph of `c` at `size` pixels, rendered into the atlas when missing.
    const GlyphInfo& glyph(char32_t c, int size);
    float lineHeight(int size);
    float ascent(int size);
    bool hasGlyph(char32_t c) const;
    // Metrics of one size for the layout.
    GlyphMetrics& metrics(int size);
    // Size of a text (markup removed) at `size`.
    Vec2 measure(std::string_view text, int size, bool richText = true, float lineSpacing = 1.0f);

    // The atlas: one byte of coverage per pixel, kAtlasSize square, rows from
    // the top. Rows [dirtyBegin, dirtyEnd) changed since markClean().
    const std::vector<std::uint8_t>& atlasPixels() const { return atlas_; }
    int dirtyBegin() const { return dirtyBegin_; }
    int dirtyEnd() const { return dirtyEnd_; }
    void markClean() { dirtyBegin_ = kAtlasSize; dirtyEnd_ = 0; }
    int cachedGlyphs() const { return static_cast<int>(glyphs_.size()); }
    std::uint64_t evictions() const { return evictions_; }
    // Marks the start of a frame: glyphs used in the current frame are never evicted.
    void beginFrame() { ++frame_; }

private:
    Font() = default;
    struct Entry {
        GlyphInfo info;
        std::uint64_t lastUse = 0;
    };
    struct SizeMetrics;
    bool place(int w, int h, Rect& out);
    bool render(char32_t c, int size, GlyphInfo& out);
    void setSize(int size);
    // Drops every glyph not used in this frame and packs the others again.
    void evictUnused();
    static std::uint64_t key(char32_t c, int size) { return (std::uint64_t(size) << 32) | c; }

    struct Impl;
    std::unique_ptr<Impl> impl_;
    std::vector<std::uint8_t> atlas_;
    int dirtyBegin_ = 0, dirtyEnd_ = kAtlasSize;
    std::unordered_map<std::uint64_t, Entry> glyphs_;
    std::unordered_map<int, std::unique_ptr<SizeMetrics>> sizes_;
    std::uint64_t frame_ = 1;
    std::uint64_t evictions_ = 0;
    // Shelf packing.
    int shelfX_ = 0, shelfY_ = 0, shelfH_ = 0;
};

}  // namespace eng
