#pragma once
// Pictures of the cockpit, drawn by code: the carbon weave of its shell, the
// trim sheet (padding, floor, grip rubber and the steering wheel's button
// colours) and the sky and track a mirror shows behind the car.
#include "engine/core/Math.h"
#include "engine/core/Texture.h"

namespace content {

// Where each kind of trim lies on the trim sheet, in texture coordinates.
struct HojaAcabados {
    static constexpr eng::Vec2 kAcolchado{0.0f, 0.0f};  // padding: the lower-left quarter
    static constexpr eng::Vec2 kGoma{0.5f, 0.0f};       // grip rubber: the lower-right quarter
    static constexpr eng::Vec2 kFondo{0.0f, 0.5f};      // the cockpit's floor: the upper-left quarter
    static constexpr float kCuarto = 0.5f;
    static constexpr int kColores = 8;  // button colours along the upper-right quarter
    // The middle of the swatch of button colour `n` (0 red, 1 yellow, 2 blue,
    // 3 white, 4 green, 5 orange, 6 grey, 7 black).
    static eng::Vec2 Color(int n);
};

// The steering wheel's lit parts on one small picture: the display and the
// shift lights' three colours, a column each.
struct LucesVolante {
    static constexpr int kPantalla = 0, kVerde = 1, kRoja = 2, kAzul = 3, kColores = 4;
    static eng::Vec2 Color(int n) { return {(static_cast<float>(n) + 0.5f) / kColores, 0.5f}; }
};

// A tile of twill-woven carbon, 8 tows a side, repeating.
eng::TexturePtr texturaCarbonoCabina();
eng::TexturePtr texturaAcabadosCabina();
eng::TexturePtr texturaLucesVolante();
// Sky above, the grey track below, a light horizon between, in a dark frame.
eng::TexturePtr texturaEspejoCabina();

}  // namespace content
