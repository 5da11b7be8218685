#pragma once
// The circuits' pictures painted by code: one colour per pixel, clamped into
// RGBA8 rows.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <vector>

#include "engine/core/Math.h"

namespace content::circuitos {

// Writes w x h pixels of `pixel` into `pixeles` (already w * h * 4 long);
// `opaca` leaves every pixel fully opaque whatever its colour's alpha.
inline void RellenarPixeles(std::vector<std::uint8_t>& pixeles, int w, int h,
                            const std::function<eng::Color(int, int)>& pixel, bool opaca) {
    auto byte = [](float v) { return static_cast<std::uint8_t>(std::clamp(v, 0.0f, 1.0f) * 255); };
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const eng::Color c = pixel(x, y);
            std::uint8_t* p = &pixeles[(static_cast<std::size_t>(y) * w + x) * 4];
            p[0] = byte(c.r);
            p[1] = byte(c.g);
            p[2] = byte(c.b);
            p[3] = opaca ? 255 : byte(c.a);
        }
}

}  // namespace content::circuitos
