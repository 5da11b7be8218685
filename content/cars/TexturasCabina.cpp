/*
 * Paints the cockpit's four pictures pixel by pixel. Each public function hands Dibujar a painter
 * that turns pixel indices into a colour, and Dibujar stores the results as RGBA bytes. Ruido and
 * Gris supply the grain and the near-grey tones. The trim sheet and HojaAcabados::Color rely on
 * the same swatch grid, so a change to one has to be made in the other.
 */
#include "content/cars/TexturasCabina.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace content {
namespace {

using Pintor = std::function<eng::Color(int x, int y)>;

eng::TexturePtr Dibujar(const char* nombre, int lado, bool repetir, const Pintor& pintor) {
    auto t = std::make_shared<eng::Texture>();
    t->name = nombre;
    t->width = lado;
    t->height = lado;
    t->repeat = repetir;
    // Side and painter are captured by value, so the callback does not lean on this call's locals.
    t->paint([lado, pintor](std::vector<std::uint8_t>& pixeles) {
        for (int y = 0; y < lado; ++y)
            for (int x = 0; x < lado; ++x) {
                const eng::Color c = pintor(x, y);
                std::uint8_t* p = &pixeles[static_cast<std::size_t>((y * lado + x) * 4)];
                const float canales[4] = {c.r, c.g, c.b, c.a};
                // Painters may go past 1: the white swatch with its bright dot reaches about 1.04.
                // Clamping first keeps the byte conversion in range, and the 0.5 rounds to
                // nearest, so 0.5 becomes 128.
                for (int k = 0; k < 4; ++k)
                    p[k] = static_cast<std::uint8_t>(std::clamp(canales[k], 0.0f, 1.0f) * 255 + 0.5f);
            }
    });
    return t;
}

// Hashes the coordinates with wrapping unsigned arithmetic and scales the low 16 bits to 0..1. The
// same pixel gets the same value on every run.
float Ruido(int x, int y) {
    std::uint32_t h = static_cast<std::uint32_t>(x) * 374761393u + static_cast<std::uint32_t>(y) * 668265263u;
    h = (h ^ (h >> 13)) * 1274126177u;
    return static_cast<float>((h ^ (h >> 16)) & 0xffff) / 65535.0f;
}

eng::Color Gris(float v, float azul = 0.01f) { return {v, v, v + azul, 1}; }

// The order is the colour numbering of HojaAcabados::Color.
constexpr eng::Color kBotones[HojaAcabados::kColores] = {
    {0.85f, 0.08f, 0.06f, 1}, {0.95f, 0.80f, 0.10f, 1}, {0.10f, 0.30f, 0.90f, 1}, {0.92f, 0.92f, 0.92f, 1},
    {0.10f, 0.75f, 0.25f, 1}, {0.98f, 0.50f, 0.08f, 1}, {0.45f, 0.46f, 0.48f, 1}, {0.05f, 0.05f, 0.06f, 1}};

}  // namespace

eng::Vec2 HojaAcabados::Color(int n) {
    // Numbers outside the range take the nearest end colour. For n = 5, column 1 of row 1 gives
    // (0.6875, 0.875), which is pixel (88, 112) of the sheet.
    n = std::clamp(n, 0, kColores - 1);
    // Two rows of four swatches in the upper-right quarter.
    return {0.5f + 0.125f * static_cast<float>(n % 4) + 0.0625f, 0.5f + 0.25f * static_cast<float>(n / 4) + 0.125f};
}

eng::TexturePtr texturaCarbonoCabina() {
    // The twill repeats every 4 cells, so 8 tows let the weave meet itself at the tile's edges.
    constexpr int kLado = 128, kTow = 16;  // 8 tows across the tile
    return Dibujar("CarbonoCabina", kLado, true, [](int x, int y) {
        const int i = x / kTow, j = y / kTow;
        // 2x2 twill: the tows run across for two cells, then along, stepping one cell each row.
        const bool a_lo_largo = ((i + j) & 3) < 2;
        const float t = static_cast<float>(a_lo_largo ? x % kTow : y % kTow) / kTow;   // across the tow
        const float l = static_cast<float>(a_lo_largo ? y % kTow : x % kTow) / kTow;   // along it
        const float bombeo = std::sin(t * 3.14159265f);                                  // the tow's round top
        const float hilo = 0.5f + 0.5f * std::sin(l * 6.2831853f * 4 + (a_lo_largo ? 0.0f : 1.3f));
        // Tows of the second direction get three quarters of the relief, which is what tells the
        // two directions apart.
        const float v = 0.08f + 0.07f * bombeo * (a_lo_largo ? 1.0f : 0.75f) + 0.012f * hilo + 0.01f * Ruido(x, y);
        return Gris(v, 0.012f);
    });
}

eng::TexturePtr texturaAcabadosCabina() {
    constexpr int kLado = 128, kMitad = kLado / 2;
    return Dibujar("AcabadosCabina", kLado, false, [](int x, int y) {
        // Row 0 is the bottom of the sheet, as v = 0 is in HojaAcabados.
        const bool derecha = x >= kMitad, arriba = y >= kMitad;
        if (!derecha && !arriba) {  // padding: soft suede with a stitched seam every 16 pixels
            // Stitches are dashes, two pixels lit and two not.
            const float costura = (y % 16 == 0 && (x / 2) % 2 == 0) ? 0.05f : 0.0f;
            return Gris(0.16f + 0.035f * Ruido(x, y) + 0.02f * Ruido(x / 3, y / 3) + costura, 0.015f);
        }
        if (derecha && !arriba) {  // grip rubber: fine ribs across the grip
            const float costilla = (y % 4 < 2) ? 0.03f : 0.0f;
            return Gris(0.10f + costilla + 0.02f * Ruido(x, y), 0.005f);
        }
        if (!derecha)  // the floor and the seat, deep in shadow
            return Gris(0.035f + 0.015f * Ruido(x, y));
        // Pixel (88, 112) gives 24 / 16 + 4 * 1 = 5. Both terms stay small enough to keep n within
        // 0-7.
        const int n = (x - kMitad) / 16 + 4 * std::min((y - kMitad) / 32, 1);
        eng::Color c = kBotones[n];
        // A brighter dot in each swatch's middle: a button's lit top.
        const float dx = static_cast<float>((x - kMitad) % 16) - 7.5f, dy = static_cast<float>((y - kMitad) % 32) - 15.5f;
        // Fades to nothing about 6.3 pixels from the middle, inside the 16-pixel width, so a
        // swatch's edges keep the plain colour.
        const float brillo = std::max(0.0f, 1.0f - (dx * dx + dy * dy) / 40.0f) * 0.12f;
        return eng::Color{c.r + brillo, c.g + brillo, c.b + brillo, 1};
    });
}

eng::TexturePtr texturaLucesVolante() {
    static_assert(LucesVolante::kColores == 4, "one column of the square picture each");
    // The picture is as wide as the number of colours, so x indexes the table directly.
    return Dibujar("LucesVolante", LucesVolante::kColores, false, [](int x, int) {
        constexpr eng::Color kLuces[LucesVolante::kColores] = {
            {0.10f, 0.45f, 0.40f, 1}, {0.2f, 0.9f, 0.3f, 1}, {0.95f, 0.15f, 0.1f, 1}, {0.2f, 0.4f, 1.0f, 1}};
        return kLuces[x];
    });
}

eng::TexturePtr texturaEspejoCabina() {
    constexpr int kLado = 64;
    return Dibujar("EspejoCabina", kLado, false, [](int x, int y) {
        const float u = (x + 0.5f) / kLado, v = (y + 0.5f) / kLado;
        const float borde = std::min({u, 1 - u, v, 1 - v});
        if (borde < 0.06f) return Gris(0.05f);
        constexpr float kHorizonte = 0.46f;
        eng::Color c;
        if (v > kHorizonte) {  // sky: pale at the horizon, deeper blue above, a few soft clouds
            const float s = (v - kHorizonte) / (1 - kHorizonte);
            const float nube = std::max(0.0f, std::sin(u * 9.0f + v * 4.0f) * std::sin(v * 13.0f) - 0.55f) * 0.6f;
            c = {0.78f - 0.40f * s + nube, 0.86f - 0.28f * s + nube, 0.95f - 0.08f * s + nube, 1};
        } else {  // the track behind, converging to the horizon, with its white edge lines
            const float s = (kHorizonte - v) / kHorizonte;
            // Dividing by the depth below the horizon makes equal values lie on lines that meet at
            // the vanishing point: the edge line, at 0.9, is 0.45 from the middle when s is 0.5.
            // The floor of 0.02 keeps the division finite near the horizon.
            const float x_linea = std::fabs(u - 0.5f) / std::max(s, 0.02f);
            const bool linea = std::fabs(x_linea - 0.9f) < 0.06f;
            const float g = 0.42f - 0.12f * s + 0.03f * Ruido(x, y);
            c = linea ? Gris(0.85f) : (x_linea > 0.95f ? eng::Color{0.30f, 0.42f, 0.26f, 1} : Gris(g));
        }
        const float halo = std::max(0.0f, 1.0f - std::fabs(v - kHorizonte) * 14.0f) * 0.12f;  // haze at the horizon
        return eng::Color{c.r + halo, c.g + halo, c.b + halo, 1};
    });
}

}  // namespace content
