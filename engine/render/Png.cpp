#include "engine/render/Png.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <cstring>
#include <fstream>

namespace eng {
namespace {

const std::array<std::uint32_t, 256>& crcTable() {
    static const std::array<std::uint32_t, 256> table = [] {
        std::array<std::uint32_t, 256> t{};
        for (std::uint32_t n = 0; n < 256; ++n) {
            std::uint32_t c = n;
            for (int k = 0; k < 8; ++k) c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
            t[n] = c;
        }
        return t;
    }();
    return table;
}

std::uint32_t crc32(const std::uint8_t* p, std::size_t n, std::uint32_t crc = 0) {
    crc = ~crc;
    for (std::size_t i = 0; i < n; ++i) crc = crcTable()[(crc ^ p[i]) & 0xff] ^ (crc >> 8);
    return ~crc;
}

void put32(std::vector<std::uint8_t>& out, std::uint32_t v) {
    out.push_back(static_cast<std::uint8_t>(v >> 24));
    out.push_back(static_cast<std::uint8_t>(v >> 16));
    out.push_back(static_cast<std::uint8_t>(v >> 8));
    out.push_back(static_cast<std::uint8_t>(v));
}

std::uint32_t get32(const std::uint8_t* p) {
    return (std::uint32_t(p[0]) << 24) | (std::uint32_t(p[1]) << 16) | (std::uint32_t(p[2]) << 8) | p[3];
}

void chunk(std::vector<std::uint8_t>& out, const char type[4], const std::vector<std::uint8_t>& data) {
    put32(out, static_cast<std::uint32_t>(data.size()));
    const std::size_t start = out.size();
    out.insert(out.end(), type, type + 4);
    out.insert(out.end(), data.begin(), data.end());
    put32(out, crc32(out.data() + start, out.size() - start));
}

constexpr std::uint8_t kSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};

}  // namespace

std::vector<std::uint8_t> encodePng(const Texture& pic) {
    const int w = pic.width, h = pic.height;
    std::vector<std::uint8_t> out(kSignature, kSignature + 8);
    std::vector<std::uint8_t> ihdr;
    put32(ihdr, static_cast<std::uint32_t>(w));
    put32(ihdr, static_cast<std::uint32_t>(h));
    ihdr.insert(ihdr.end(), {8, 6, 0, 0, 0});  // 8-bit RGBA, deflate, adaptive filter, no interlace
    chunk(out, "IHDR", ihdr);

    // Scanlines top-down, each with filter type 0.
    const std::size_t rowBytes = static_cast<std::size_t>(w) * 4;
    std::vector<std::uint8_t> raw;
    raw.reserve((rowBytes + 1) * static_cast<std::size_t>(h));
    const bool havePixels = pic.pixels.size() >= rowBytes * static_cast<std::size_t>(h);
    for (int y = h - 1; y >= 0; --y) {
        raw.push_back(0);
        if (havePixels) {
            const std::uint8_t* row = pic.pixels.data() + rowBytes * static_cast<std::size_t>(y);
            raw.insert(raw.end(), row, row + rowBytes);
        } else {
            raw.insert(raw.end(), rowBytes, 255);  // no pixels: solid white
        }
    }
    // zlib stream of stored deflate blocks.
    std::vector<std::uint8_t> z{0x78, 0x01};
    std::size_t pos = 0;
    do {
        const std::size_t n = std::min<std::size_t>(65535, raw.size() - pos);
        const bool last = pos + n == raw.size();
        z.push_back(last ? 1 : 0);
        z.push_back(static_cast<std::uint8_t>(n));
        z.push_back(static_cast<std::uint8_t>(n >> 8));
        z.push_back(static_cast<std::uint8_t>(~n));
        z.push_back(static_cast<std::uint8_t>(~n >> 8));
        z.insert(z.end(), raw.begin() + static_cast<std::ptrdiff_t>(pos), raw.begin() + static_cast<std::ptrdiff_t>(pos + n));
        pos += n;
    } while (pos < raw.size());
    std::uint32_t a = 1, b = 0;  // Adler-32
    for (std::uint8_t c : raw) {
        a = (a + c) % 65521;
        b = (b + a) % 65521;
    }
    put32(z, (b << 16) | a);
    chunk(out, "IDAT", z);
    chunk(out, "IEND", {});
    return out;
}

bool writePng(const std::filesystem::path& file, const Texture& pic) {
    const auto bytes = encodePng(pic);
    std::ofstream f(file, std::ios::binary | std::ios::trunc);
    if (!f) return false;
    f.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    return static_cast<bool>(f);
}

TexturePtr decodeStoredPng(const std::vector<std::uint8_t>& bytes) {
    if (bytes.size() < 8 || std::memcmp(bytes.data(), kSignature, 8) != 0) return nullptr;
    std::size_t pos = 8;
    std::uint32_t w = 0, h = 0;
    int colourType = -1;
    std::vector<std::uint8_t> z;
    while (pos + 12 <= bytes.size()) {
        const std::uint32_t len = get32(&bytes[pos]);
        if (len > bytes.size() - pos - 12) return nullptr;
        const std::uint8_t* type = &bytes[pos + 4];
        const std::uint8_t* data = &bytes[pos + 8];
        if (std::memcmp(type, "IHDR", 4) == 0) {
            if (len < 13) return nullptr;
            w = get32(data);
            h = get32(data + 4);
            if (data[8] != 8 || data[12] != 0) return nullptr;  // 8-bit, not interlaced
            colourType = data[9];
        } else if (std::memcmp(type, "IDAT", 4) == 0) {
            z.insert(z.end(), data, data + len);
        } else if (std::memcmp(type, "IEND", 4) == 0) {
            break;
        }
        pos += 12 + len;
    }
    const int channels = colourType == 6 ? 4 : colourType == 2 ? 3 : colourType == 0 ? 1 : 0;
    if (!channels || w == 0 || h == 0 || w > 16384 || h > 16384 || z.size() < 2) return nullptr;
    // Inflate stored blocks only.
    std::vector<std::uint8_t> raw;
    std::size_t p = 2;
    for (;;) {
        if (p >= z.size()) return nullptr;
        const std::uint8_t hdr = z[p++];
        if ((hdr >> 1) != 0) return nullptr;  // compressed block: not ours
        if (p + 4 > z.size()) return nullptr;
        const std::size_t n = z[p] | (z[p + 1] << 8);
        p += 4;
        if (p + n > z.size()) return nullptr;
        raw.insert(raw.end(), z.begin() + static_cast<std::ptrdiff_t>(p), z.begin() + static_cast<std::ptrdiff_t>(p + n));
        p += n;
        if (hdr & 1) break;
    }
    const std::size_t stride = static_cast<std::size_t>(w) * channels;
    if (raw.size() < (stride + 1) * h) return nullptr;
    auto tex = std::make_shared<Texture>();
    tex->width = static_cast<int>(w);
    tex->height = static_cast<int>(h);
    tex->pixels.resize(static_cast<std::size_t>(w) * h * 4);
    std::vector<std::uint8_t> prev(stride, 0), cur(stride);
    for (std::uint32_t y = 0; y < h; ++y) {
        const std::uint8_t* line = &raw[y * (stride + 1)];
        const std::uint8_t filter = line[0];
        for (std::size_t i = 0; i < stride; ++i) {
            const int left = i >= static_cast<std::size_t>(channels) ? cur[i - channels] : 0;
            const int up = prev[i];
            const int ul = i >= static_cast<std::size_t>(channels) ? prev[i - channels] : 0;
            int v = line[1 + i];
            switch (filter) {
                case 0: break;
                case 1: v += left; break;
                case 2: v += up; break;
                case 3: v += (left + up) / 2; break;
                case 4: {
                    const int pa = std::abs(up - ul), pb = std::abs(left - ul), pc = std::abs(left + up - 2 * ul);
                    v += (pa <= pb && pa <= pc) ? left : (pb <= pc ? up : ul);
                    break;
                }
                default: return nullptr;
            }
            cur[i] = static_cast<std::uint8_t>(v);
        }
        // Texture rows are bottom-up.
        std::uint8_t* dst = &tex->pixels[static_cast<std::size_t>(h - 1 - y) * w * 4];
        for (std::uint32_t x = 0; x < w; ++x) {
            const std::uint8_t* s = &cur[x * channels];
            dst[x * 4 + 0] = s[0];
            dst[x * 4 + 1] = channels >= 3 ? s[1] : s[0];
            dst[x * 4 + 2] = channels >= 3 ? s[2] : s[0];
            dst[x * 4 + 3] = channels == 4 ? s[3] : 255;
        }
        std::swap(prev, cur);
    }
    return tex;
}

}  // namespace eng
