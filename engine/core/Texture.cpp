/*
 * Fixes the byte count and hands the painter to the lazy pixel buffer.
 */
#include "engine/core/Texture.h"

#include "engine/core/Engine.h"

namespace eng {

void Texture::paint(std::function<void(std::vector<std::uint8_t>&)> painter) {
    // Widened before multiplying, and a negative side counts as 0: 64 by 32 gives 8192 bytes.
    const std::size_t bytes = static_cast<std::size_t>(width > 0 ? width : 0) * static_cast<std::size_t>(height > 0 ? height : 0) * 4;
    pixels.makeLater(bytes, [bytes, painter = std::move(painter)](std::vector<std::uint8_t>& out) {
        out.resize(bytes);
        painter(out);
    });
    const Engine* e = Engine::currentOrNull();
    if (e && !e->config().headless) pixels.makeNow();
}

}  // namespace eng
