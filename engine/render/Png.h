#pragma once
// PNG files of RGBA pictures (stored without compression).
#include <cstdint>
#include <filesystem>
#include <vector>

#include "engine/core/Texture.h"

namespace eng {

// The picture's rows are bottom-up (as a Texture keeps them); the file is top-down.
std::vector<std::uint8_t> encodePng(const Texture& picture);
bool writePng(const std::filesystem::path& file, const Texture& picture);
// Reads what encodePng writes and any PNG of 8-bit RGB/RGBA/grey made with
// stored (uncompressed) deflate blocks; null for anything else.
TexturePtr decodeStoredPng(const std::vector<std::uint8_t>& bytes);

}  // namespace eng
