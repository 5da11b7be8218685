#pragma once
// A picture: RGBA8 pixels, rows from the bottom up. Loaded by path from the
// resources or made by code. The renderer uploads it on first use and again
// whenever `version` changes.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/LazyBuffer.h"

namespace eng {

struct Texture {
    std::string name;
    int width = 0;
    int height = 0;
    LazyBuffer<std::uint8_t> pixels;  // width * height * 4, may be empty (solid white)
    std::uint64_t version = 1;
    bool repeat = false;

    // Pixels painted by code into the width * height * 4 bytes given (sized
    // already). Painted at once when the current engine has a window, which
    // would upload the picture the first time it shows and must not stall
    // then; a headless engine never shows it, so the painting waits for
    // whatever first reads the pixels.
    void paint(std::function<void(std::vector<std::uint8_t>&)> painter);
};

using TexturePtr = std::shared_ptr<Texture>;

}  // namespace eng
