#include "content/circuits/MallasCircuito.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace content::circuitos {

namespace {

constexpr float kAnchoMinimo = 0.05f;

// A deterministic hash for the pictures' grain.
float Ruido(int x, int y, std::uint32_t semilla) {
    std::uint32_t h = static_cast<std::uint32_t>(x) * 374761393u + static_cast<std::uint32_t>(y) * 668265263u + semilla * 2246822519u;
    h = (h ^ (h >> 13)) * 1274126177u;
    return static_cast<float>((h ^ (h >> 16)) & 0xffff) / 65535.0f;
}

eng::TexturePtr Imagen(const char* nombre, int w, int h, const std::function<eng::Color(int, int)>& pixel) {
    auto t = std::make_shared<eng::Texture>();
    t->name = nombre;
    t->width = w;
    t->height = h;
    t->repeat = true;
    t->pixels.resize(static_cast<std::size_t>(w) * h * 4);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const eng::Color c = pixel(x, y);
            std::uint8_t* p = &t->pixels[(static_cast<std::size_t>(y) * w + x) * 4];
            p[0] = static_cast<std::uint8_t>(std::clamp(c.r, 0.0f, 1.0f) * 255);
            p[1] = static_cast<std::uint8_t>(std::clamp(c.g, 0.0f, 1.0f) * 255);
            p[2] = static_cast<std::uint8_t>(std::clamp(c.b, 0.0f, 1.0f) * 255);
            p[3] = 255;
        }
    return t;
}


}  // namespace

Franja CrearFranjaLibre(int muestras, const std::function<eng::Vec2(int)>& c, const std::function<eng::Vec2(int)>& n,
                        const Borde& a, const Borde& b, float y, float largo_v, float paso) {
    auto malla = std::make_shared<eng::Mesh>();
    auto colision = std::make_shared<eng::CollisionMesh>();
    bool abierta = false;  // the previous sample was kept
    float v = 0;
    for (int i = 0; i < muestras; ++i) {
        const float ia = a(i), ib = b(i);
        const bool ancha = ib - ia >= kAnchoMinimo;
        if (ancha) {
            const eng::Vec2 p = c(i), nn = n(i);
            const eng::Vec2 pa = p + nn * ia, pb = p + nn * ib;
            const auto base = static_cast<std::uint32_t>(malla->positions.size());
            malla->positions.push_back(eng::Vec3(pa.x, y, pa.y));
            malla->positions.push_back(eng::Vec3(pb.x, y, pb.y));
            malla->normals.push_back(eng::Vec3(0, 1, 0));
            malla->normals.push_back(eng::Vec3(0, 1, 0));
            malla->uvs.emplace_back(0.0f, v / largo_v);
            malla->uvs.emplace_back(1.0f, v / largo_v);
            if (abierta) {
                // Left edge a, right edge b: clockwise seen from above.
                const std::uint32_t a0 = base - 2, b0 = base - 1, a1 = base, b1 = base + 1;
                for (std::uint32_t k : {a0, a1, b0, b0, a1, b1}) malla->indices.push_back(k);
            }
        }
        abierta = ancha;
        v += paso;
    }
    colision->vertices = malla->positions;
    colision->indices = malla->indices;
    Franja f;
    f.malla = malla;
    f.colision = colision;
    return f;
}

Franja CrearFranja(const LineaCentral& linea, int desde, int hasta, const Borde& a, const Borde& b, float y,
                   float largo_v) {
    const int n = linea.tamano();
    auto indice = [&](int k) { return ((desde + k) % n + n) % n; };
    return CrearFranjaLibre(
        hasta - desde + 1, [&](int k) { return linea[indice(k)].p; }, [&](int k) { return Derecha(linea[indice(k)].t); },
        [&](int k) { return a(indice(k)); }, [&](int k) { return b(indice(k)); }, y, largo_v, linea.paso());
}

eng::MeshPtr CajaSobreElSuelo(const eng::Vec3& tamano) {
    eng::MeshPtr m = eng::Mesh::box(tamano);
    for (eng::Vec3& p : m->positions) p.y += tamano.y * 0.5f;
    m->name = "caja";
    return m;
}

eng::TexturePtr TexturaAsfalto() {
    // Across the road (u) a darker, smoother band where the cars run, and the
    // rubber of the braking lines; fine aggregate with lighter stones all over.
    static eng::TexturePtr t = Imagen("Circuito/Asfalto", 256, 128, [](int x, int y) {
        const float u = (x + 0.5f) / 256.0f;
        const float linea = std::exp(-std::pow((u - 0.5f) / 0.16f, 2.0f));
        const float grano = (Ruido(x, y, 1) - 0.5f) * (0.13f - 0.05f * linea);
        const float manchas = (Ruido(x / 8, y / 8, 2) - 0.5f) * 0.05f + (Ruido(x / 32, y / 16, 9) - 0.5f) * 0.04f;
        const float piedra = Ruido(x, y, 7) > 0.965f ? 0.10f : 0.0f;
        const float goma = linea * (0.07f + 0.03f * Ruido(x / 3, y / 24, 5));
        const float v = 0.40f + grano + manchas + piedra - goma;
        return eng::Color{v, v, v * 1.03f, 1};
    });
    return t;
}
eng::TexturePtr TexturaEscapatoria(const eng::Color& cesped, const eng::Color& grava) {
    // From the road edge (u = 0): a painted line, mown grass in light and dark
    // bands along the track, then the run-off's own gravel or tarmac to the wall.
    return Imagen("Circuito/Escapatoria", 128, 64, [=](int x, int y) {
        const float u = (x + 0.5f) / 128.0f;
        if (u < 0.025f) return eng::Color{0.92f, 0.92f, 0.90f, 1};
        const float borde = 0.42f + (Ruido(x / 2, y / 6, 11) - 0.5f) * 0.06f;
        if (u < borde) {
            const float banda = (y / 32) % 2 ? 1.08f : 0.90f;
            const float f = banda * (0.92f + (Ruido(x, y, 4) - 0.5f) * 0.22f);
            return eng::Color{cesped.r * f, cesped.g * f, cesped.b * f, 1};
        }
        const float f = 0.9f + (Ruido(x, y, 3) - 0.5f) * 0.45f + (Ruido(x / 3, y / 3, 8) - 0.5f) * 0.12f;
        return eng::Color{grava.r * f, grava.g * f, grava.b * f, 1};
    });
}
eng::TexturePtr TexturaCesped() {
    static eng::TexturePtr t = Imagen("Circuito/Cesped", 64, 64, [](int x, int y) {
        const float v = 0.85f + (Ruido(x, y, 4) - 0.5f) * 0.22f + (Ruido(x / 8, y / 8, 6) - 0.5f) * 0.08f +
                        ((y / 32) % 2 ? 0.08f : -0.08f);
        return eng::Color{v, v, v, 1};
    });
    return t;
}
eng::TexturePtr TexturaPiano() {
    // Along v: one red and one white block per texture unit; across, the
    // ridges of a raised kerb catch the light.
    static eng::TexturePtr t = Imagen("Circuito/Piano", 32, 64, [](int x, int y) {
        const float cresta = 0.88f + 0.12f * std::sin((x + 0.5f) / 32.0f * 3.14159f * 3.0f);
        const float borde = (y % 32) < 2 ? 0.75f : 1.0f;
        const float f = cresta * borde * (0.95f + (Ruido(x, y, 12) - 0.5f) * 0.08f);
        const eng::Color c = y < 32 ? eng::Color{0.86f, 0.09f, 0.07f, 1} : eng::Color{0.96f, 0.96f, 0.95f, 1};
        return eng::Color{c.r * f, c.g * f, c.b * f, 1};
    });
    return t;
}
eng::TexturePtr TexturaCuadros() {
    static eng::TexturePtr t = Imagen("Circuito/Cuadros", 16, 4, [](int x, int y) {
        const bool blanco = ((x / 2) + (y / 2)) % 2 == 0;
        const float v = blanco ? 0.95f : 0.08f;
        return eng::Color{v, v, v, 1};
    });
    return t;
}
eng::TexturePtr TexturaPublicidad(int variante) {
    static const eng::Color fondos[4] = {
        {0.85f, 0.12f, 0.10f, 1}, {0.10f, 0.30f, 0.75f, 1}, {0.95f, 0.75f, 0.10f, 1}, {0.12f, 0.55f, 0.25f, 1}};
    const int k = ((variante % 4) + 4) % 4;
    return Imagen("Circuito/Publicidad", 32, 8, [k](int x, int y) {
        const bool franja = y >= 3 && y <= 4 && x % 8 < 6;
        return franja ? eng::Color{0.97f, 0.97f, 0.97f, 1} : fondos[k];
    });
}

}  // namespace content::circuitos
