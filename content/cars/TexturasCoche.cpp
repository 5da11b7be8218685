#include "content/cars/TexturasCoche.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "content/cars/FormaMonoplaza.h"
#include "engine/core/Math.h"

namespace content {
namespace {

using Pintor = std::function<eng::Color(float u, float v)>;

eng::TexturePtr Dibujar(const std::string& nombre, int ancho, int alto, const Pintor& pintor) {
    auto t = std::make_shared<eng::Texture>();
    t->name = nombre;
    t->width = ancho;
    t->height = alto;
    t->paint([ancho, alto, pintor](std::vector<std::uint8_t>& pixeles) {
        for (int y = 0; y < alto; ++y)
            for (int x = 0; x < ancho; ++x) {
                const eng::Color c = pintor((x + 0.5f) / ancho, (y + 0.5f) / alto);
                std::uint8_t* p = &pixeles[static_cast<std::size_t>((y * ancho + x) * 4)];
                p[0] = static_cast<std::uint8_t>(std::clamp(c.r, 0.0f, 1.0f) * 255);
                p[1] = static_cast<std::uint8_t>(std::clamp(c.g, 0.0f, 1.0f) * 255);
                p[2] = static_cast<std::uint8_t>(std::clamp(c.b, 0.0f, 1.0f) * 255);
                p[3] = static_cast<std::uint8_t>(std::clamp(c.a, 0.0f, 1.0f) * 255);
            }
    });
    return t;
}

// A cheap repeatable noise in 0..1.
float Ruido(int x, int y) {
    std::uint32_t h = static_cast<std::uint32_t>(x) * 374761393u + static_cast<std::uint32_t>(y) * 668265263u;
    h = (h ^ (h >> 13)) * 1274126177u;
    return static_cast<float>((h ^ (h >> 16)) & 0xffff) / 65535.0f;
}

constexpr eng::Color kColoresLibrea[] = {
    {0.80f, 0.05f, 0.05f}, {0.05f, 0.15f, 0.55f}, {0.75f, 0.75f, 0.78f}, {0.08f, 0.08f, 0.09f},
    {0.95f, 0.45f, 0.05f}, {0.05f, 0.45f, 0.20f}, {0.95f, 0.80f, 0.10f}, {0.40f, 0.10f, 0.55f},
    {0.95f, 0.95f, 0.95f}, {0.05f, 0.55f, 0.75f},
};
constexpr int kNumeroColores = sizeof(kColoresLibrea) / sizeof(kColoresLibrea[0]);

// Sidewall colours: super soft red, soft yellow, medium white, hard orange,
// intermediate green, full wet blue.
constexpr eng::Color kColoresCompuesto[6] = {{0.90f, 0.10f, 0.10f}, {0.95f, 0.85f, 0.10f}, {0.95f, 0.95f, 0.95f},
                                             {1.00f, 0.55f, 0.10f}, {0.10f, 0.75f, 0.20f}, {0.15f, 0.35f, 0.95f}};

eng::Color Mezcla(eng::Color a, eng::Color b, float t) {
    return {eng::lerp(a.r, b.r, t), eng::lerp(a.g, b.g, t), eng::lerp(a.b, b.b, t), eng::lerp(a.a, b.a, t)};
}


// Whether a point (metres from the middle of a digit 0.16 m tall) lies on a
// seven-segment stroke of `d`.
bool EnDigito(int d, float x, float y) {
    static const int segmentos[10] = {0x3f, 0x06, 0x5b, 0x4f, 0x66, 0x6d, 0x7d, 0x07, 0x7f, 0x6f};
    const int m = segmentos[d % 10];
    const float w = 0.045f, h = 0.08f, g = 0.014f;
    auto horizontal = [&](float cy) { return std::fabs(x) < w && std::fabs(y - cy) < g; };
    auto vertical = [&](float cx, float y0, float y1) { return std::fabs(x - cx) < g && y > y0 && y < y1; };
    return ((m & 1) && horizontal(h)) || ((m & 2) && vertical(w, 0, h)) || ((m & 4) && vertical(w, -h, 0)) ||
           ((m & 8) && horizontal(-h)) || ((m & 16) && vertical(-w, -h, 0)) || ((m & 32) && vertical(-w, 0, h)) ||
           ((m & 64) && horizontal(0));
}

}  // namespace

eng::TexturePtr texturaLibrea(int coche, int indice) {
    // Each livery: a base colour, a stripe colour and a pattern, all from the
    // index, over the body's panels: u runs round the sections (0.5 along the
    // top), v from the nose (0) to the tail (1). The flanks' lower half is
    // darker, the nose tip takes the stripe colour, and the car's number sits
    // in a white roundel on each side of the engine cover.
    const eng::Color base = kColoresLibrea[(indice + coche * 3) % kNumeroColores];
    const eng::Color franja = kColoresLibrea[(indice * 7 + coche + 4) % kNumeroColores];
    const int patron = (indice + coche) % 3;
    const int numero = coche * 9 + indice + 1;
    constexpr float kPerimetro = 2.2f, kLargo = 4.9f;  // metres the texture spans round and along the body
    return Dibujar("TexturasPlayerCoche_" + std::to_string(coche) + "/Textura_" + std::to_string(indice), 256, 256,
                   [=](float u, float v) {
                       bool en_franja = false;
                       switch (patron) {
                           case 0: en_franja = std::fabs(u - 0.5f) < 0.06f || std::fabs(std::fabs(u - 0.5f) - 0.1f) < 0.015f; break;
                           case 1: en_franja = std::fabs(u - 0.5f) > 0.2f && std::fabs(u - 0.5f) < 0.3f; break;
                           default: en_franja = std::fmod(u * 2 + v * 3, 1.0f) < 0.22f; break;
                       }
                       eng::Color c = en_franja || v < 0.05f ? franja : base;
                       if (std::fabs(u - 0.5f) > 0.36f) c = Mezcla(c, {0.06f, 0.06f, 0.07f, 1}, 0.75f);
                       for (float lado : {0.25f, 0.75f}) {
                           // Read from beside the car: across the flank is up, along it forward or back.
                           const float derecho = lado < 0.5f ? 1.0f : -1.0f;
                           const float x = (0.66f - v) * kLargo * derecho, y = (u - lado) * kPerimetro * derecho;
                           const float r = std::hypot(x, y);
                           if (r < 0.15f) {
                               c = eng::Color{0.97f, 0.97f, 0.97f, 1};
                               const float dx = numero >= 10 ? 0.055f : 0.0f;
                               if ((numero >= 10 && EnDigito(numero / 10, x + dx, y)) || EnDigito(numero % 10, x - dx, y))
                                   c = eng::Color{0.05f, 0.05f, 0.06f, 1};
                           } else if (r < 0.165f) {
                               c = franja;
                           }
                       }
                       return c;
                   });
}

namespace {

// Pictures that every car and every scene of the run shows alike, made once:
// `hacer(i)` the first time picture `i` is asked for (out of range, every time).
template <std::size_t N, class F>
eng::TexturePtr UnaVezPorRun(std::array<eng::TexturePtr, N>& hechas, int i, F hacer) {
    if (i < 0 || i >= static_cast<int>(N)) return hacer(i);
    eng::TexturePtr& t = hechas[static_cast<std::size_t>(i)];
    if (!t) t = hacer(i);
    return t;
}

eng::TexturePtr DibujarNeumatico(int compuesto, bool sucia);
eng::TexturePtr DibujarRueda(const std::string& nombre, const eng::Color* banda, bool sucia);
eng::TexturePtr DibujarIconoNeumatico(int compuesto);

}  // namespace

eng::TexturePtr texturaNeumatico(int compuesto, bool sucia) {
    static std::array<eng::TexturePtr, 6> limpias, sucias;
    return UnaVezPorRun(sucia ? sucias : limpias, compuesto, [sucia](int c) { return DibujarNeumatico(c, sucia); });
}

eng::TexturePtr texturaRuedaSinCompuesto() {
    static std::array<eng::TexturePtr, 1> hecha;
    return UnaVezPorRun(hecha, 0, [](int) { return DibujarRueda("RuedaSinCompuesto", nullptr, false); });
}

eng::TexturePtr texturaCasco() {
    static std::array<eng::TexturePtr, 1> hecha;
    return UnaVezPorRun(hecha, 0, [](int) {
        return Dibujar("Casco", 64, 32, [](float u, float v) {
            const float frente = std::min(u, 1 - u);  // 0 straight ahead, 0.5 at the back
            const float lado = std::fabs(std::sin(u * 6.2831853f));
            if (frente < 0.15f && v > 0.43f && v < 0.6f) return eng::Color{0.06f, 0.07f, 0.09f, 1};  // visor
            if (frente < 0.17f && v > 0.41f && v < 0.62f) return eng::Color{0.25f, 0.25f, 0.27f, 1};  // its seal
            if (v > 0.62f && lado < 0.22f) return eng::Color{0.85f, 0.12f, 0.10f, 1};                 // stripe
            return eng::Color{0.96f, 0.96f, 0.96f, 1};
        });
    });
}

eng::TexturePtr iconoNeumatico(int compuesto) {
    static std::array<eng::TexturePtr, 6> iconos;
    return UnaVezPorRun(iconos, compuesto, DibujarIconoNeumatico);
}

namespace {

// The rim's silver, a little darker on the barrel deep inside the tyre.
eng::Color Llanta(float v) {
    const float barril = 1 - std::min(1.0f, std::fabs(v - 0.5f) * 6);
    return {0.70f - 0.25f * barril, 0.70f - 0.25f * barril, 0.74f - 0.25f * barril, 1};
}

// `banda`: the compound's stripe on the sidewalls, or none.
eng::TexturePtr DibujarRueda(const std::string& nombre, const eng::Color* banda, bool sucia) {
    const eng::Color goma{0.07f, 0.07f, 0.07f};
    const eng::Color tierra{0.45f, 0.33f, 0.20f};
    const eng::Color raya = banda ? *banda : goma;
    return Dibujar(nombre, 32, 32, [=](float u, float v) {
        if (v >= MapaRueda::kInicioLlanta) return Llanta((v - MapaRueda::kInicioLlanta) / (1 - MapaRueda::kInicioLlanta));
        const float t = v / MapaRueda::kFinNeumatico;  // the tyre's own v (past its end: the bead, in rubber)
        eng::Color c = std::fabs(t - 0.5f) > 0.35f && std::fabs(t - 0.5f) < 0.42f ? raya : goma;
        if (sucia && t <= 1) {
            const float r = Ruido(static_cast<int>(u * 32), static_cast<int>(v * 32));
            if (r > 0.45f) c = Mezcla(c, tierra, 0.8f);
        }
        return c;
    });
}

eng::TexturePtr DibujarNeumatico(int compuesto, bool sucia) {
    const eng::Color banda = kColoresCompuesto[std::clamp(compuesto, 0, 5)];
    return DibujarRueda(std::string("Neumatico_") + std::to_string(compuesto) + (sucia ? "_Sucio" : ""), &banda, sucia);
}

eng::TexturePtr DibujarIconoNeumatico(int compuesto) {
    // A tyre seen side on with its compound's band, small enough to sit inside
    // the race display's wear ring; soft edges keep it smooth at any size.
    const eng::Color banda = kColoresCompuesto[std::clamp(compuesto, 0, 5)];
    constexpr int kLado = 128;
    return Dibujar("IconoNeumatico_" + std::to_string(compuesto), kLado, kLado, [=](float u, float v) {
        const float r = std::hypot(u - 0.5f, v - 0.5f);
        const float pixel = 1.0f / kLado;
        auto dentro = [&](float radio) { return std::clamp((radio - r) / pixel + 0.5f, 0.0f, 1.0f); };
        const eng::Color goma{0.07f, 0.07f, 0.08f, 1};
        const eng::Color llanta{0.55f, 0.57f, 0.6f, 1};
        const float en_banda = dentro(0.29f) * (1 - dentro(0.235f));
        const float en_llanta = dentro(0.15f);
        eng::Color c = Mezcla(goma, banda, en_banda);
        c = Mezcla(c, llanta, en_llanta);
        c = Mezcla(c, goma, dentro(0.05f));
        c.a = dentro(0.35f);
        return c;
    });
}

}  // namespace

eng::TexturePtr imagenCarroceria(int nivel) {
    constexpr eng::Color kNiveles[3] = {{0.15f, 0.85f, 0.25f}, {0.95f, 0.85f, 0.10f}, {0.90f, 0.15f, 0.10f}};
    const eng::Color color = kNiveles[std::clamp(nivel, 0, 2)];
    // A single-seater seen from above, nose up.
    return Dibujar("EstadoCarroceria_" + std::to_string(nivel), 64, 128, [=](float u, float v) {
        const float x = std::fabs(u - 0.5f);
        const bool alerones = (v > 0.88f && v < 0.95f && x < 0.45f) || (v > 0.05f && v < 0.13f && x < 0.35f);
        const bool morro = v > 0.55f && v < 0.9f && x < 0.08f;
        const bool chasis = v > 0.15f && v <= 0.55f && x < 0.12f + (v < 0.45f ? 0.13f : 0.0f);
        const bool ruedas = x > 0.3f && x < 0.46f && ((v > 0.70f && v < 0.82f) || (v > 0.17f && v < 0.31f));
        if (alerones || morro || chasis) return color;
        if (ruedas) return eng::Color{0.1f, 0.1f, 0.1f, 1};
        return eng::Color{0, 0, 0, 0};
    });
}

}  // namespace content
