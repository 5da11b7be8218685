/*
 * Builds the track's strips as vertex pairs across a line, thins out samples that straight
 * stretches don't need, and paints the repeating pictures. CrearFranja wraps loop indices and
 * leaves the building to CrearFranjaLibre, whose vertex and index order SimplificarFranja relies
 * on to recover the samples. The pictures go through Imagen, which calls a colour function for the
 * pixels, with Ruido as a repeatable source of grain. Most pictures are kept in statics and shared
 * between callers; the run-off and the advertising boards are painted anew on each call.
 */
#include "content/circuits/MallasCircuito.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <map>
#include <memory>
#include <tuple>
#include <vector>

#include "content/circuits/PixelesImagen.h"
#include "engine/render/Font.h"

namespace content::circuitos {

namespace {

constexpr float kAnchoMinimo = 0.05f;

// A deterministic hash for the pictures' grain.
float Ruido(int x, int y, std::uint32_t semilla) {
    // Unsigned arithmetic wraps by definition, so the overflow here is harmless and gives the same
    // value on each run.
    std::uint32_t h = static_cast<std::uint32_t>(x) * 374761393u + static_cast<std::uint32_t>(y) * 668265263u + semilla * 2246822519u;
    h = (h ^ (h >> 13)) * 1274126177u;
    // Keeps 16 bits and divides by the largest, so the result covers 0 to 1 with both ends
    // possible. Callers that turn it into an index must allow for exactly 1.
    return static_cast<float>((h ^ (h >> 16)) & 0xffff) / 65535.0f;
}

eng::TexturePtr Imagen(const char* nombre, int w, int h, const std::function<eng::Color(int, int)>& pixel) {
    auto t = std::make_shared<eng::Texture>();
    t->name = nombre;
    t->width = w;
    t->height = h;
    t->repeat = true;
    // Painted at once: some callers' colour functions read their own locals.
    std::vector<std::uint8_t> pixeles(static_cast<std::size_t>(w) * h * 4);
    RellenarPixeles(pixeles, w, h, pixel, true);
    t->pixels = std::move(pixeles);
    return t;
}


}  // namespace

// Each kept sample adds one vertex on edge a and one on edge b, and is joined to the previous
// sample only if that one was kept too. If no two neighbouring samples are wide enough, the strip
// has no triangles and vacia() is true. `largo_v` must not be zero.
Franja CrearFranjaLibre(int muestras, const std::function<eng::Vec2(int)>& c, const std::function<eng::Vec2(int)>& n,
                        const Borde& a, const Borde& b, float y, float largo_v, float paso) {
    auto malla = std::make_shared<eng::Mesh>();
    auto colision = std::make_shared<eng::CollisionMesh>();
    bool abierta = false;  // the previous sample was kept
    float v = 0;
    for (int i = 0; i < muestras; ++i) {
        const float ia = a(i), ib = b(i);
        // Also rejects edges that have crossed: a = 2 and b = 1 give -1, which is below the
        // minimum.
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
        // Advances over left-out samples too, so the picture stays in step with the distance after
        // a gap. With a step of 2 m and `largo_v` of 8, sample 3 has v = 0.75 whether or not
        // sample 2 was kept.
        v += paso;
    }
    // The collider takes its own copy, so thinning the drawn mesh later does not alter what is
    // collided with.
    colision->vertices = malla->positions;
    colision->indices = malla->indices;
    Franja f;
    f.malla = malla;
    f.colision = colision;
    return f;
}

namespace {

float DistanciaASegmento(const eng::Vec3& q, const eng::Vec3& a, const eng::Vec3& b) {
    const eng::Vec3 ab = b - a;
    const float l2 = glm::dot(ab, ab);
    // Clamped to the ends, so a point past the segment is measured to its nearest end; a segment
    // of zero length is measured as the point a.
    const float t = l2 > 0 ? std::clamp(glm::dot(q - a, ab) / l2, 0.0f, 1.0f) : 0.0f;
    return glm::length(q - (a + ab * t));
}

}  // namespace

// Works greedily, stretching each piece as far as it will go before placing a sample. `puntos` is
// called once per sample and must return the same number of points, in the same order, for each.
// The numbers returned are not wrapped: a run past the end of the loop gives indices past the end.
std::vector<int> MuestrasNecesarias(int desde, int hasta, const std::function<std::vector<eng::Vec3>(int)>& puntos,
                                    float tolerancia) {
    std::vector<std::vector<eng::Vec3>> p;
    for (int i = desde; i <= hasta; ++i) p.push_back(puntos(i));
    // Tests each sample in between against the straight line itself, not against its neighbour, so
    // small errors on a long gentle curve cannot add up unnoticed.
    auto cabe = [&](std::size_t i0, std::size_t i1) {
        for (std::size_t m = i0 + 1; m < i1; ++m)
            for (std::size_t k = 0; k < p[m].size(); ++k)
                if (DistanciaASegmento(p[m][k], p[i0][k], p[i1][k]) > tolerancia) return false;
        return true;
    };
    std::vector<int> puestas{desde};
    std::size_t i0 = 0;
    // Starts at 2 because neighbouring samples have nothing between them to test. If desde = 10
    // and the stretch from 0 first fails at e = 4, sample 13 is placed and the next stretch starts
    // from 3.
    for (std::size_t e = 2; e < p.size(); ++e)
        if (!cabe(i0, e)) {
            puestas.push_back(desde + static_cast<int>(e) - 1);
            i0 = e - 1;
        }
    // The loop places at most hasta - 1, so the last sample is never listed twice; a run of one
    // sample returns just that one.
    if (hasta > desde) puestas.push_back(hasta);
    return puestas;
}

// First splits the strip into unbroken runs, then thins each run by itself, so gaps in the strip
// stay open. Samples that belong to no quad are dropped.
eng::MeshPtr SimplificarFranja(const eng::Mesh& franja, float tolerancia) {
    // The strip's samples are pairs of vertices (2k: edge a, 2k + 1: edge b);
    // each quad joins two samples, a run of quads one unbroken piece.
    const auto& pos = franja.positions;
    const auto& ind = franja.indices;
    std::vector<std::vector<std::uint32_t>> tiradas;
    for (std::size_t q = 0; q + 5 < ind.size(); q += 6) {
        // Vertex 2k and 2k + 1 both halve to sample k: a quad starting with indices 4, 6 joins
        // samples 2 and 3.
        const std::uint32_t k0 = ind[q] / 2, k1 = ind[q + 1] / 2;
        // A quad that does not start where the last one ended opens a new run.
        if (tiradas.empty() || tiradas.back().back() != k0) tiradas.push_back({k0});
        tiradas.back().push_back(k1);
    }
    auto cabe = [&](std::uint32_t desde, std::uint32_t hasta, const std::vector<std::uint32_t>& t, std::size_t i0,
                    std::size_t i1) {
        for (std::size_t m = i0 + 1; m < i1; ++m)
            for (std::uint32_t lado : {0u, 1u})
                if (DistanciaASegmento(pos[2 * t[m] + lado], pos[2 * desde + lado], pos[2 * hasta + lado]) > tolerancia)
                    return false;
        return true;
    };
    auto m = std::make_shared<eng::Mesh>();
    m->name = franja.name;
    for (const auto& t : tiradas) {
        std::vector<std::uint32_t> puestas{t.front()};
        std::size_t i0 = 0;
        // The same greedy walk as in MuestrasNecesarias, but over positions within the run, which
        // t[] turns into sample numbers.
        for (std::size_t e = 2; e < t.size(); ++e)
            if (!cabe(t[i0], t[e], t, i0, e)) {
                puestas.push_back(t[e - 1]);
                i0 = e - 1;
            }
        puestas.push_back(t.back());
        for (std::size_t k = 0; k < puestas.size(); ++k) {
            const auto base = static_cast<std::uint32_t>(m->positions.size());
            for (std::uint32_t lado : {0u, 1u}) {
                const std::uint32_t v = 2 * puestas[k] + lado;
                m->positions.push_back(pos[v]);
                m->normals.push_back(v < franja.normals.size() ? franja.normals[v] : eng::Vec3(0, 1, 0));
                // Kept vertices carry their original v, so the picture keeps its scale over the
                // longer quads.
                m->uvs.push_back(v < franja.uvs.size() ? franja.uvs[v] : eng::Vec2(0));
            }
            // The first sample of a run has nothing behind it; joining it would bridge the gap to
            // the run before.
            if (k > 0)
                for (std::uint32_t i : {base - 2, base, base - 1, base - 1, base, base + 1}) m->indices.push_back(i);
        }
    }
    return m;
}

Franja CrearFranja(const LineaCentral& linea, int desde, int hasta, const Borde& a, const Borde& b, float y,
                   float largo_v) {
    const int n = linea.tamano();
    // The second modulo brings negative indices into range: with n = 100, -3 leaves -3 after the
    // first and 97 after both.
    auto indice = [&](int k) { return ((desde + k) % n + n) % n; };
    return CrearFranjaLibre(
        hasta - desde + 1, [&](int k) { return linea[indice(k)].p; }, [&](int k) { return Derecha(linea[indice(k)].t); },
        [&](int k) { return a(indice(k)); }, [&](int k) { return b(indice(k)); }, y, largo_v, linea.paso());
}

eng::MeshPtr CajaSobreElSuelo(const eng::Vec3& tamano) {
    eng::MeshPtr m = eng::Mesh::box(tamano);
    // The box comes centred on the origin, so raising it by half its height puts the base at 0: a
    // height of 7.5 goes from -3.75..3.75 to 0..7.5.
    for (eng::Vec3& p : m->positions) p.y += tamano.y * 0.5f;
    m->name = "caja";
    return m;
}

eng::TexturePtr TexturaAsfalto() {
    // Across the road (u) a darker, smoother band where the cars run, and the
    // rubber of the braking lines; fine aggregate with lighter stones all over.
    static eng::TexturePtr t = Imagen("Circuito/Asfalto", 256, 128, [](int x, int y) {
        const float u = (x + 0.5f) / 256.0f;
        // A bell curve across the road: 1 in the middle, about 0.37 at 0.16 to either side. It
        // softens the grain and weights the rubber below.
        const float linea = std::exp(-std::pow((u - 0.5f) / 0.16f, 2.0f));
        const float grano = (Ruido(x, y, 1) - 0.5f) * (0.13f - 0.05f * linea);
        // Integer division gives whole blocks of pixels the same noise value, which makes patches
        // instead of grain.
        const float manchas = (Ruido(x / 8, y / 8, 2) - 0.5f) * 0.05f + (Ruido(x / 32, y / 16, 9) - 0.5f) * 0.04f;
        const float piedra = Ruido(x, y, 7) > 0.965f ? 0.10f : 0.0f;
        // Blocks 3 pixels wide and 24 long, so the rubber shows as streaks along the track.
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
        // The line takes 3 of the 128 pixels, x = 0 to 2.
        if (u < 0.025f) return eng::Color{0.92f, 0.92f, 0.90f, 1};
        // Wanders between 0.39 and 0.45, so the grass ends in a ragged edge.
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
        // Grey only: the picture holds light and dark, with no hue of its own.
        const float v = 0.85f + (Ruido(x, y, 4) - 0.5f) * 0.22f + (Ruido(x / 8, y / 8, 6) - 0.5f) * 0.08f +
                        ((y / 32) % 2 ? 0.08f : -0.08f);
        return eng::Color{v, v, v, 1};
    });
    return t;
}
eng::TexturePtr TexturaPiano(const eng::Color& color) {
    // Along v: one coloured and one white block per texture unit; across, the
    // ridges of a raised kerb catch the light.
    static std::map<std::tuple<int, int, int>, eng::TexturePtr> hechas;
    // The key is the colour cut to whole 255ths, so two colours that differ by less may share the
    // picture made first. The reference stays valid because map entries do not move.
    eng::TexturePtr& t = hechas[{static_cast<int>(color.r * 255), static_cast<int>(color.g * 255), static_cast<int>(color.b * 255)}];
    if (!t)
        t = Imagen("Circuito/Piano", 32, 64, [color](int x, int y) {
            // One and a half waves across the kerb: bright at 1/6 and 5/6 of the width, darkest in
            // the middle, between 0.76 and 1.
            const float cresta = 0.88f + 0.12f * std::sin((x + 0.5f) / 32.0f * 3.14159f * 3.0f);
            const float borde = (y % 32) < 2 ? 0.75f : 1.0f;
            const float f = cresta * borde * (0.95f + (Ruido(x, y, 12) - 0.5f) * 0.08f);
            const eng::Color c = y < 32 ? color : eng::Color{0.96f, 0.96f, 0.95f, 1};
            return eng::Color{c.r * f, c.g * f, c.b * f, 1};
        });
    return t;
}
eng::TexturePtr TexturaCuadros() {
    static eng::TexturePtr t = Imagen("Circuito/Cuadros", 16, 4, [](int x, int y) {
        // Squares of 2 by 2 pixels, so one repeat holds 8 across and 2 along.
        const bool blanco = ((x / 2) + (y / 2)) % 2 == 0;
        const float v = blanco ? 0.95f : 0.08f;
        return eng::Color{v, v, v, 1};
    });
    return t;
}
eng::TexturePtr TexturaPublicidad(int variante) {
    // Boards of our own made-up brands: a name in bold letters on the brand's colours.
    struct Marca {
        const char* nombre;
        eng::Color fondo, letra;
    };
    static const Marca marcas[] = {
        {"VELTRO", {0.82f, 0.10f, 0.09f, 1}, {1, 1, 1, 1}},
        {"NORDAX OIL", {0.08f, 0.22f, 0.62f, 1}, {1.0f, 0.85f, 0.15f, 1}},
        {"KESTRA", {0.98f, 0.78f, 0.10f, 1}, {0.08f, 0.08f, 0.10f, 1}},
        {"PRIMA TYRES", {0.10f, 0.50f, 0.24f, 1}, {1, 1, 1, 1}},
        {"ZEPHYRA", {0.10f, 0.10f, 0.12f, 1}, {0.95f, 0.30f, 0.10f, 1}},
        {"AURIX", {0.95f, 0.95f, 0.95f, 1}, {0.75f, 0.05f, 0.10f, 1}},
        {"SOLTERA", {0.05f, 0.55f, 0.75f, 1}, {1, 1, 1, 1}},
        {"MONTEVA", {0.45f, 0.10f, 0.55f, 1}, {1.0f, 0.90f, 0.30f, 1}},
    };
    constexpr int kMarcas = sizeof(marcas) / sizeof(marcas[0]);
    // Wraps in both directions, so any number picks a brand: 9 gives entry 1 and -1 gives entry 7.
    const Marca& m = marcas[((variante % kMarcas) + kMarcas) % kMarcas];
    constexpr int W = 256, H = 64;
    // Holds how much lettering covers each pixel, rows running from the top. It stays at zero when
    // no font loads, which leaves a plain board with its coloured edges.
    std::vector<float> cobertura(W * H, 0.0f);
    static const std::unique_ptr<eng::Font> fuente = eng::Font::load(eng::Font::defaultPath());
    if (fuente) {
        // Laid out at a trial size, then drawn at the size that fills the board.
        int tam = 44;
        float ancho = fuente->measure(m.nombre, tam, false).x;
        // A name measuring 300 at the trial size gives 44 * 230.4 / 300, cut to 33. The width is
        // then measured again, because the centring needs that of the final size.
        if (ancho > W * 0.9f) tam = static_cast<int>(tam * W * 0.9f / ancho);
        ancho = fuente->measure(m.nombre, tam, false).x;
        float pluma = (W - ancho) * 0.5f;
        const float base = H * 0.5f + tam * 0.36f;
        const auto& atlas = fuente->atlasPixels();
        for (const char* c = m.nombre; *c; ++c) {
            const eng::GlyphInfo g = fuente->glyph(static_cast<unsigned char>(*c), tam);
            if (!g.empty)
                for (int y = 0; y < static_cast<int>(g.atlas.h); ++y)
                    for (int x = 0; x < static_cast<int>(g.atlas.w); ++x) {
                        const int px = static_cast<int>(pluma + g.bearing.x) + x;
                        const int py = static_cast<int>(base + g.bearing.y) + y;
                        // Glyph pixels that fall off the board are skipped, as they would write
                        // outside the buffer.
                        if (px < 0 || py < 0 || px >= W || py >= H) continue;
                        const std::size_t a = static_cast<std::size_t>(g.atlas.y + y) * eng::Font::kAtlasSize +
                                              static_cast<std::size_t>(g.atlas.x + x);
                        // Twice over, one pixel apart: bold enough to read from the track.
                        for (int dx = 0; dx < 2 && px + dx < W; ++dx)
                            cobertura[py * W + px + dx] = std::max(cobertura[py * W + px + dx], atlas[a] / 255.0f);
                    }
            pluma += g.advance;
        }
    }
    return Imagen("Circuito/Publicidad", W, H, [&](int x, int y) {
        const float c = cobertura[(H - 1 - y) * W + x];  // the picture's rows run bottom-up
        const bool filete = y < 4 || y >= H - 4;
        const eng::Color f = filete ? m.letra : m.fondo;
        return eng::Color{f.r + (m.letra.r - f.r) * c, f.g + (m.letra.g - f.g) * c, f.b + (m.letra.b - f.b) * c, 1};
    });
}

eng::TexturePtr TexturaPublico() {
    // Rows of spectators in bright clothes between the dark steps of the tiers.
    static eng::TexturePtr t = Imagen("Circuito/Publico", 64, 64, [](int x, int y) {
        static const eng::Color ropa[] = {{0.85f, 0.15f, 0.12f, 1}, {0.95f, 0.85f, 0.20f, 1}, {0.15f, 0.35f, 0.80f, 1},
                                          {0.92f, 0.92f, 0.92f, 1}, {0.20f, 0.60f, 0.30f, 1}, {0.95f, 0.50f, 0.15f, 1},
                                          {0.10f, 0.10f, 0.12f, 1}, {0.80f, 0.62f, 0.50f, 1}};
        if (y % 8 < 2) return eng::Color{0.30f, 0.31f, 0.33f, 1};
        // Each figure is 3 pixels wide, giving numbers 0 to 21 in a row. Steps of 37 between rows
        // keep the numbers distinct, so rows don't repeat one another's clothes.
        const int persona = x / 3 + (y / 8) * 37;
        if (Ruido(persona, y / 8, 21) < 0.18f) return eng::Color{0.45f, 0.46f, 0.50f, 1};  // an empty seat
        // Scaled by 7.99 rather than 8 so that a noise value of exactly 1 still gives 7, the last
        // entry.
        const eng::Color c = ropa[static_cast<int>(Ruido(persona, 0, 22) * 7.99f)];
        // The top two of a row's eight pixels are the face, the four below it the clothes.
        const float cara = y % 8 >= 6 ? 1.0f : 0.0f;
        return cara > 0 ? eng::Color{0.85f, 0.68f, 0.55f, 1} : c;
    });
    return t;
}
eng::TexturePtr TexturaMuro(const eng::Color& banda) {
    // Concrete with a darker foot, seams every few metres and a painted top band.
    static std::map<std::tuple<int, int, int>, eng::TexturePtr> hechas;
    // Cached by colour in the same way as the kerbs, one picture for each band colour.
    eng::TexturePtr& t = hechas[{static_cast<int>(banda.r * 255), static_cast<int>(banda.g * 255), static_cast<int>(banda.b * 255)}];
    if (!t)
        t = Imagen("Circuito/Muro", 64, 64, [banda](int x, int y) {
            float v = 0.80f + (Ruido(x, y, 31) - 0.5f) * 0.08f + (Ruido(x / 8, y / 8, 32) - 0.5f) * 0.05f;
            if (y < 8) v *= 0.72f;
            if (x % 32 == 0) v *= 0.8f;
            // The band takes the top 8 rows and the white line the 4 below. Both return before the
            // concrete colour is used, so grain and seams do not mark them.
            if (y >= 56) return banda;
            if (y >= 52) return eng::Color{0.95f, 0.95f, 0.95f, 1};
            return eng::Color{v, v, v * 0.98f, 1};
        });
    return t;
}

}  // namespace content::circuitos
