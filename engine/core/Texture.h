#pragma once
// A picture: RGBA8 pixels, rows from the bottom up. Loaded by path from the
// resources or made by code. The renderer uploads it on first use and again
// whenever `version` changes.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace eng {

struct Texture {
    std::string name;
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> pixels;  // width * height * 4, may be empty (solid white)
    std::uint64_t version = 1;
    bool repeat = false;
};

using TexturePtr = std::shared_ptr<Texture>;

}  // namespace eng
