#pragma once
// PNG files of RGBA pictures, read and written through libpng.
#include <cstdint>
#include <filesystem>
#include <vector>

#include "engine/core/Texture.h"

namespace eng {

// The picture's rows are bottom-up (as a Texture keeps them); the file is top-down.
// Screenshots are large: they are compressed at a fast level.
std::vector<std::uint8_t> encodePng(const Texture& picture);
bool writePng(const std::filesystem::path& file, const Texture& picture);
// Any PNG libpng reads (palette, grey, 16-bit and interlaced ones expanded to
// 8-bit RGBA); null for a damaged or truncated file or an absurd size.
TexturePtr decodePng(const std::vector<std::uint8_t>& bytes);

}  // namespace eng
