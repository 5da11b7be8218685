#include "content/circuits/ImagenesCamaras.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Math.h"

namespace content::circuitos {
namespace {

using Pintor = std::function<eng::Color(float u, float v)>;

eng::TexturePtr Dibujar(const std::string& nombre, int lado_x, int lado_y, const Pintor& pintor) {
    auto t = std::make_shared<eng::Texture>();
    t->name = nombre;
    t->width = lado_x;
    t->height = lado_y;
    t->paint([lado_x, lado_y, pintor](std::vector<std::uint8_t>& pixeles) {
        for (int y = 0; y < lado_y; ++y)
            for (int x = 0; x < lado_x; ++x) {
                const eng::Color c = pintor((x + 0.5f) / lado_x, (y + 0.5f) / lado_y);
                std::uint8_t* p = &pixeles[static_cast<std::size_t>((y * lado_x + x) * 4)];
                p[0] = static_cast<std::uint8_t>(std::clamp(c.r, 0.0f, 1.0f) * 255);
                p[1] = static_cast<std::uint8_t>(std::clamp(c.g, 0.0f, 1.0f) * 255);
                p[2] = static_cast<std::uint8_t>(std::clamp(c.b, 0.0f, 1.0f) * 255);
                p[3] = static_cast<std::uint8_t>(std::clamp(c.a, 0.0f, 1.0f) * 255);
            }
    });
    return t;
}

// 1 inside, 0 outside, with a soft edge `borde` wide (all in the same units).
float Dentro(float distancia_al_borde, float borde) { return std::clamp(0.5f - distancia_al_borde / borde, 0.0f, 1.0f); }

float Caja(float u, float v, float cx, float cy, float mx, float my, float r) {
    const float dx = std::max(std::fabs(u - cx) - mx + r, 0.0f);
    const float dy = std::max(std::fabs(v - cy) - my + r, 0.0f);
    return std::sqrt(dx * dx + dy * dy) - r;
}

// One drop of lens water at (u, v) of a cell: a clear body, darker at its rim,
// with a bright glint at the top left. `a` is its alpha.
eng::Color Gota(float du, float dv, float radio) {
    const float d = std::sqrt(du * du + dv * dv) / radio;
    if (d >= 1) return {1, 1, 1, 0};
    const float borde = std::clamp((d - 0.6f) / 0.4f, 0.0f, 1.0f);
    const float brillo = std::max(0.0f, 1 - std::hypot(du / radio + 0.35f, dv / radio - 0.35f) / 0.3f);
    const float a = 0.18f + 0.45f * borde * borde + 0.5f * brillo;
    const float l = 0.80f + 0.2f * brillo - 0.25f * borde;
    return {l, l * 1.02f, l * 1.06f, std::min(a, 0.85f) * std::clamp((1 - d) * 8, 0.0f, 1.0f)};
}

}  // namespace

eng::TexturePtr ImagenBotonCamara() {
    // A film camera on a round dark button, light lines that the tint colours.
    static const eng::TexturePtr imagen = Dibujar("BotonCambioCamara", 96, 96, [](float u, float v) {
        const float r = std::hypot(u - 0.5f, v - 0.5f);
        const float disco = Dentro(r - 0.47f, 0.02f);
        const float aro = Dentro(std::fabs(r - 0.45f) - 0.018f, 0.02f);
        const float cuerpo = Dentro(Caja(u, v, 0.44f, 0.46f, 0.2f, 0.13f, 0.03f), 0.02f);
        const float objetivo = Dentro(std::hypot(u - 0.44f, v - 0.46f) - 0.08f, 0.02f);
        const float bobina1 = Dentro(std::hypot(u - 0.34f, v - 0.67f) - 0.075f, 0.02f);
        const float bobina2 = Dentro(std::hypot(u - 0.53f, v - 0.67f) - 0.075f, 0.02f);
        const float visor = Dentro(Caja(u, v, 0.71f, 0.46f, 0.07f, 0.09f, 0.01f), 0.02f) *
                            (std::fabs(v - 0.46f) < 0.03f + (u - 0.64f) * 0.8f ? 1.0f : 0.0f);
        const float dibujo = std::max({cuerpo * (1 - objetivo * 0.8f), bobina1, bobina2, visor, aro});
        const float fondo = 0.15f;
        const float l = fondo + (1 - fondo) * dibujo;
        return eng::Color{l, l, l, std::max(disco * 0.75f, dibujo)};
    });
    return imagen;
}

eng::TexturePtr ImagenGotaLente() {
    static const eng::TexturePtr imagen = Dibujar("GotaLente", 48, 64, [](float u, float v) {
        // A little taller than wide, heavier at the bottom, with a short trail above.
        const eng::Color g = Gota((u - 0.5f) * 1.0f, (v - 0.36f) * 1.3f, 0.32f);
        const float rastro = std::max(0.0f, 1 - std::fabs(u - 0.5f) / 0.06f) * std::clamp((v - 0.5f) * 3, 0.0f, 1.0f) *
                             std::clamp((1 - v) * 4, 0.0f, 1.0f);
        return eng::Color{g.r, g.g, g.b, std::max(g.a, rastro * 0.25f)};
    });
    return imagen;
}

namespace {

// Drops of several sizes scattered over a repeating sheet.
eng::TexturePtr DibujarGotasLente() {
    auto t = Dibujar("GotasLente", 256, 256, [](float u, float v) {
        eng::Color c{1, 1, 1, 0};
        std::uint32_t semilla = 2463534242u;
        auto azar = [&semilla] {
            semilla ^= semilla << 13;
            semilla ^= semilla >> 17;
            semilla ^= semilla << 5;
            return static_cast<float>(semilla & 0xffffff) / 16777215.0f;
        };
        // Few enough that the rain falling beyond the lens shows between them.
        for (int k = 0; k < 26; ++k) {
            const float x = azar(), y = azar(), radio = 0.012f + 0.035f * azar() * azar();
            // Nearest copy of the drop on the repeating sheet.
            float du = u - x, dv = v - y;
            du -= std::round(du);
            dv -= std::round(dv);
            const eng::Color g = Gota(du, dv * 0.85f, radio);
            if (g.a > c.a) c = g;
        }
        return c;
    });
    t->repeat = true;
    return t;
}

}  // namespace

eng::TexturePtr ImagenGotasLente() {
    static const eng::TexturePtr imagen = DibujarGotasLente();
    return imagen;
}

}  // namespace content::circuitos
