/*
 * Converts between Texture pixels and PNG bytes in memory; writePng adds only the file. Encoding
 * and decoding have the same shape: an outer function owns the libpng structs and buffers, and an
 * inner one sets the jump point and makes the calls that can fail. A libpng error jumps back into
 * the inner function, which returns false, and the outer one then frees the structs. Rows are
 * reversed both ways, since textures are bottom-up and PNG is top-down.
 */
#include "engine/render/Png.h"

#include <png.h>

#include <cstring>
#include <fstream>

namespace eng {
namespace {

constexpr std::uint32_t kMaxSide = 16384;  // larger than any screen or texture we make

struct Reader {
    const std::vector<std::uint8_t>* bytes;
    std::size_t at = 0;
};

void readBytes(png_structp png, png_bytep out, png_size_t n) {
    auto* r = static_cast<Reader*>(png_get_io_ptr(png));
    // png_error does not return, so the copy below never runs past the end of the input.
    if (r->at + n > r->bytes->size()) png_error(png, "truncated");
    std::memcpy(out, r->bytes->data() + r->at, n);
    r->at += n;
}

void writeBytes(png_structp png, png_bytep data, png_size_t n) {
    auto* out = static_cast<std::vector<std::uint8_t>*>(png_get_io_ptr(png));
    out->insert(out->end(), data, data + n);
}

void flushNothing(png_structp) {}

// libpng reports errors by longjmp; these keep its messages off the console.
void quietError(png_structp png, png_const_charp) { png_longjmp(png, 1); }
void quietWarning(png_structp, png_const_charp) {}

bool writeFrom(png_structp png, png_infop info, const Texture& picture, std::vector<std::uint8_t>* out) {
    // setjmp returns 0 at first and 1 when quietError jumps here. The frame must still be live at
    // that moment, so every call that can fail stays inside this function.
    if (setjmp(png_jmpbuf(png))) return false;
    const int w = picture.width, h = picture.height;
    png_set_write_fn(png, out, writeBytes, flushNothing);
    png_set_IHDR(png, info, static_cast<png_uint_32>(w), static_cast<png_uint_32>(h), 8, PNG_COLOR_TYPE_RGBA,
                 PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_set_compression_level(png, 3);
    png_write_info(png, info);
    // Starts at the last row in memory, which is the top of the picture.
    for (int y = h - 1; y >= 0; --y)
        png_write_row(png, picture.pixels.data() + static_cast<std::size_t>(y) * w * 4);
    png_write_end(png, nullptr);
    return true;
}

}  // namespace

std::vector<std::uint8_t> encodePng(const Texture& picture) {
    std::vector<std::uint8_t> out;
    const int w = picture.width, h = picture.height;
    // An empty vector is the failure result throughout. A 2 x 2 picture needs at least 16 bytes of
    // pixels, or the row pointers would run past the buffer.
    if (w <= 0 || h <= 0 || picture.pixels.size() < static_cast<std::size_t>(w) * h * 4) return out;
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, quietError, quietWarning);
    if (!png) return out;
    png_infop info = png_create_info_struct(png);
    const bool ok = info && writeFrom(png, info, picture, &out);
    png_destroy_write_struct(&png, &info);
    // An error halfway leaves the bytes written so far in `out`; they must not pass for a picture.
    if (!ok) out.clear();
    return out;
}

bool writePng(const std::filesystem::path& file, const Texture& picture) {
    // Encoding comes before opening, because opening truncates: a picture that can't be encoded
    // leaves an existing file as it was.
    const auto bytes = encodePng(picture);
    if (bytes.empty()) return false;
    std::ofstream f(file, std::ios::binary | std::ios::trunc);
    if (!f) return false;
    f.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    return static_cast<bool>(f);
}

namespace {

// The pixels land in `tex`, which lives in the caller's frame: libpng's longjmp
// leaves nothing of this function's own to clean up.
bool readInto(png_structp png, png_infop info, Reader* reader, Texture* tex, std::vector<png_bytep>* rows) {
    if (setjmp(png_jmpbuf(png))) return false;
    png_set_read_fn(png, reader, readBytes);
    // Set before the header is read, so an oversized picture fails there and not at the resize
    // below. At the limit the pixels take 16384 * 16384 * 4 bytes, 1 GiB.
    png_set_user_limits(png, kMaxSide, kMaxSide);
    png_read_info(png, info);
    const png_uint_32 w = png_get_image_width(png, info), h = png_get_image_height(png, info);
    const int type = png_get_color_type(png, info);
    // The conversions below bring every colour type to four 8-bit channels. They are only requests
    // until png_read_update_info applies them, so they must come before it.
    if (png_get_bit_depth(png, info) == 16) png_set_strip_16(png);
    if (type == PNG_COLOR_TYPE_PALETTE) png_set_palette_to_rgb(png);
    if (type == PNG_COLOR_TYPE_GRAY || type == PNG_COLOR_TYPE_GRAY_ALPHA) png_set_gray_to_rgb(png);
    if (type == PNG_COLOR_TYPE_GRAY && png_get_bit_depth(png, info) < 8) png_set_expand_gray_1_2_4_to_8(png);
    if (png_get_valid(png, info, PNG_INFO_tRNS)) png_set_tRNS_to_alpha(png);
    if (!(type & PNG_COLOR_MASK_ALPHA)) png_set_filler(png, 0xff, PNG_FILLER_AFTER);
    png_set_interlace_handling(png);
    png_read_update_info(png, info);
    // png_read_image writes this many bytes per row, so any other size would not fit the buffer
    // laid out below.
    if (png_get_rowbytes(png, info) != static_cast<png_size_t>(w) * 4) return false;
    tex->width = static_cast<int>(w);
    tex->height = static_cast<int>(h);
    tex->pixels.resize(static_cast<std::size_t>(w) * h * 4);
    rows->resize(h);
    // Points the file's first row at the last one in memory: with h = 3, y = 0 goes to row 2. The
    // pixels must not be resized after this, or the pointers would dangle.
    for (png_uint_32 y = 0; y < h; ++y) (*rows)[y] = tex->pixels.data() + static_cast<std::size_t>(h - 1 - y) * w * 4;
    png_read_image(png, rows->data());
    png_read_end(png, nullptr);
    return true;
}

}  // namespace

TexturePtr decodePng(const std::vector<std::uint8_t>& bytes) {
    // The size is checked first because png_sig_cmp reads 8 bytes. The reader still starts at 0,
    // as libpng reads the signature again itself.
    if (bytes.size() < 8 || png_sig_cmp(bytes.data(), 0, 8) != 0) return nullptr;
    png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, quietError, quietWarning);
    if (!png) return nullptr;
    png_infop info = png_create_info_struct(png);
    Reader reader{&bytes};
    auto tex = std::make_shared<Texture>();
    // Kept here and not in readInto, where a longjmp would skip its destructor.
    std::vector<png_bytep> rows;
    const bool ok = info && readInto(png, info, &reader, tex.get(), &rows);
    png_destroy_read_struct(&png, &info, nullptr);
    return ok ? tex : nullptr;
}

}  // namespace eng
