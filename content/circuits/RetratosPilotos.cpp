/*
 * Supplies an opponent's portrait, taking the engine's texture of that name when there is one and
 * otherwise painting a helmet pixel by pixel. Painted helmets are kept in a static array with a
 * place per colour, so later calls share them.
 */
#include "content/circuits/RetratosPilotos.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string>

#include "engine/core/Engine.h"

namespace content::circuitos {

namespace {

constexpr int kLado = 64;
constexpr float kColores[11][3] = {{0.85f, 0.15f, 0.12f}, {0.15f, 0.35f, 0.85f}, {0.95f, 0.80f, 0.10f},
                                   {0.15f, 0.65f, 0.25f}, {0.55f, 0.20f, 0.70f}, {0.95f, 0.55f, 0.10f},
                                   {0.10f, 0.70f, 0.75f}, {0.90f, 0.90f, 0.92f}, {0.20f, 0.20f, 0.22f},
                                   {0.85f, 0.35f, 0.60f}, {0.50f, 0.35f, 0.20f}};

eng::TexturePtr Dibujar(int k) {
    auto t = std::make_shared<eng::Texture>();
    t->name = kPrefijoRetrato + std::to_string(k);
    t->width = t->height = kLado;
    // All zero means transparent, so pixels outside the helmet can simply be skipped.
    t->pixels.assign(kLado * kLado * 4, 0);
    // The double remainder also brings negative k into range: -1 gives colour 10 and 12 gives
    // colour 1.
    const float* c = kColores[((k % 11) + 11) % 11];
    for (int y = 0; y < kLado; ++y)
        for (int x = 0; x < kLado; ++x) {
            const float u = (x + 0.5f) / kLado - 0.5f, v = (y + 0.5f) / kLado - 0.45f;  // rows go up
            // Weighting v flattens the circle slightly, to about 0.38 high against 0.40 wide from
            // the centre.
            const float casco = std::sqrt(u * u + v * v * 1.1f);
            std::uint8_t* p = &t->pixels[(static_cast<std::size_t>(y) * kLado + x) * 4];
            if (casco > 0.40f) continue;
            float r = c[0], g = c[1], b = c[2];
            if (v > -0.02f && v < 0.10f && u > -0.30f && u < 0.22f) r = g = b = 0.08f;   // visor
            else if (std::fabs(v + 0.16f) < 0.03f) r = g = b = 0.95f;                   // stripe
            const float luz = 0.75f + 0.25f * (1 - casco / 0.40f);
            // Fades the alpha over the outermost pixel, so the rim isn't jagged.
            const float borde = std::clamp((0.40f - casco) * kLado, 0.0f, 1.0f);
            p[0] = static_cast<std::uint8_t>(std::min(1.0f, r * luz) * 255);
            p[1] = static_cast<std::uint8_t>(std::min(1.0f, g * luz) * 255);
            p[2] = static_cast<std::uint8_t>(std::min(1.0f, b * luz) * 255);
            p[3] = static_cast<std::uint8_t>(borde * 255);
        }
    return t;
}

}  // namespace

eng::TexturePtr RetratoPiloto(int k) {
    if (eng::Engine* e = eng::Engine::currentOrNull())
        if (eng::TexturePtr t = e->texture(kPrefijoRetrato + std::to_string(k))) return t;
    static std::array<eng::TexturePtr, 11> hechos{};
    // Opponents 11 apart share a picture, which keeps the name of whichever was asked for first.
    auto& t = hechos[static_cast<std::size_t>(((k % 11) + 11) % 11)];
    if (!t) t = Dibujar(k);
    return t;
}

}  // namespace content::circuitos
