/*
 * Turns formulas into the pictures of the championship screens. A painter takes a point of the
 * picture, x and y from 0 to 1 with y growing upward, and returns its colour and alpha;
 * gui::Pintar makes a texture of the given size from it. The shape helpers return coverage from 0
 * to 1, and Sobre lays a colour over the pixel by that coverage, so the order of the calls is the
 * stacking order. RegistrarImagenesFrontend ties each path to a function that builds its texture.
 * The circuit pictures take another road, from circuitos::Plano to DibujarImagenCircuito.
 */
#include "content/frontend/ImagenesFrontend.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>
#include <memory>

#include "content/circuits/ImagenCircuito.h"
#include "gui/PinturaGUI.h"
#include "engine/core/Engine.h"

namespace content::campeonato {

namespace {

using gui::Pintar;
using gui::Rgba;
using gui::Suave;

// Half the width of a soft edge, as a fraction of the picture and not in real pixels. An edge is
// 2/96 wide: two pixels on a 96-pixel picture, but about 2.7 on a 128-pixel one.
constexpr float kPixel = 1.0f / 96.0f;
float Cubre(float d) { return 1.0f - Suave(-kPixel, kPixel, d); }  // d: signed distance, < 0 inside
float Disco(float x, float y, float cx, float cy, float r) { return Cubre(std::hypot(x - cx, y - cy) - r); }
// Each axis gives the distance past its nearer side, negative inside, and the larger of the two
// decides. In the cup's stem, 0.46 to 0.54, a point at x 0.5 has dx -0.04. Corners stay square
// because the axes are not combined into a diagonal distance.
float Caja(float x, float y, float x0, float y0, float x1, float y1) {
    const float dx = std::max(x0 - x, x - x1), dy = std::max(y0 - y, y - y1);
    return Cubre(std::max(dx, dy));
}
// Projects the point on the segment and clamps t to its ends, which gives the stroke round caps.
// The two ends must differ, as their squared distance is the divisor. `grosor` is the full width.
float Trazo(float x, float y, float ax, float ay, float bx, float by, float grosor) {
    const float vx = bx - ax, vy = by - ay;
    const float t = std::clamp(((x - ax) * vx + (y - ay) * vy) / (vx * vx + vy * vy), 0.0f, 1.0f);
    return Cubre(std::hypot(x - (ax + t * vx), y - (ay + t * vy)) - grosor * 0.5f);
}
// The alpha becomes the larger of the old one and k, so a later layer never makes a pixel more
// transparent. On an empty pixel the colour starts from zero: white at k 0.5 gives 0.5 grey with
// alpha 0.5.
Rgba Sobre(Rgba fondo, float r, float g, float b, float k) {
    k = std::clamp(k, 0.0f, 1.0f);
    return {fondo.r + (r - fondo.r) * k, fondo.g + (g - fondo.g) * k, fondo.b + (b - fondo.b) * k,
            std::max(fondo.a, k)};
}

// Base colour of a cup, before Copa multiplies it by the light and adds the highlight.
struct Metal {
    float r, g, b;
};
constexpr Metal kOro{0.95f, 0.76f, 0.22f}, kPlata{0.80f, 0.82f, 0.86f}, kBronce{0.78f, 0.48f, 0.24f};

// A cup: a bowl on a stem and a plinth, lit from the left. `forma` varies the
// bowl's width and the handles for the trophies.
Rgba Copa(float x, float y, Metal m, float forma, bool vacia) {
    // Half the mouth's width. The trophies pass `forma` from -1.5 to 1.5, so it runs from 0.21 to
    // 0.39; at the widest, the handles end near x 0.96, still within the picture.
    const float ancho_boca = 0.30f + 0.06f * forma;
    // Bowl: from y 0.45 (narrow) to 0.9 (mouth).
    float k = 0;
    if (y > 0.45f && y < 0.90f) {
        const float t = (y - 0.45f) / 0.45f;
        // The square root opens the bowl fast at the bottom and slowly near the mouth, giving a
        // round belly. With `forma` 0, a quarter of the way up (t 0.25) the half width is 0.06 +
        // 0.24 * 0.5 = 0.18.
        const float medio = 0.06f + (ancho_boca - 0.06f) * std::sqrt(t);
        k = Cubre(std::fabs(x - 0.5f) - medio);
    }
    k = std::max(k, Caja(x, y, 0.46f, 0.25f, 0.54f, 0.46f));               // stem
    k = std::max(k, Caja(x, y, 0.32f, 0.10f, 0.68f, 0.25f));               // plinth
    // Outer reference of the right handle. The handle is a ring centred 0.06 further in, so it
    // follows the mouth when `forma` changes.
    const float asa = 0.5f + ancho_boca + 0.03f;
    // The factor of 1 or 0 keeps just the half of the ring to the right of its centre; the other
    // half would show over the bowl.
    k = std::max(k, Cubre(std::fabs(std::hypot(x - asa + 0.06f, y - 0.72f) - 0.08f) - 0.018f) *
                        (x > asa - 0.06f ? 1.0f : 0.0f));
    // The same ring mirrored about x 0.5: with `forma` 0 the centres lie at 0.77 and 0.23.
    k = std::max(k, Cubre(std::fabs(std::hypot(x - (1 - asa) - 0.06f, y - 0.72f) - 0.08f) - 0.018f) *
                        (x < 1 - asa + 0.06f ? 1.0f : 0.0f));
    if (k <= 0) return {};
    // The empty cup ignores the metal and the light: one flat grey at about a third of the alpha.
    // kImagenHueco relies on this alpha being above zero wherever the cup has coverage.
    if (vacia) return {0.55f, 0.57f, 0.62f, 0.35f * k};
    // Light peaks at 1.2 where x is 0.40 and drops to 0.65 a third of the picture away. With the
    // narrow highlight added, channels can pass 1: gold's red reaches about 1.61 at x 0.38.
    const float luz = 0.65f + 0.55f * std::clamp(1.0f - std::fabs(x - 0.40f) * 3.0f, 0.0f, 1.0f);
    const float brillo = std::pow(std::clamp(1.0f - std::fabs(x - 0.38f) * 12.0f, 0.0f, 1.0f), 2.0f) * 0.5f;
    Rgba c{m.r * luz + brillo, m.g * luz + brillo, m.b * luz + brillo, k};
    if (y < 0.25f) c = {c.r * 0.35f, c.g * 0.30f, c.b * 0.28f, k};  // a dark wooden plinth
    return c;
}

Rgba Sol(float x, float y) {
    Rgba c{};
    c = Sobre(c, 1.0f, 0.82f, 0.2f, Disco(x, y, 0.5f, 0.5f, 0.2f));
    for (int i = 0; i < 8; ++i) {
        // Steps of 45 degrees. The rays start 0.27 from the centre and the disc ends at 0.2, which
        // leaves a gap between them.
        const float a = i * 0.785398f;
        c = Sobre(c, 1.0f, 0.75f, 0.15f,
                  Trazo(x, y, 0.5f + 0.27f * std::cos(a), 0.5f + 0.27f * std::sin(a), 0.5f + 0.38f * std::cos(a),
                        0.5f + 0.38f * std::sin(a), 0.05f));
    }
    return c;
}
// Takes the largest coverage, not the sum, so overlapping puffs stay within 0 to 1. The box fills
// the hollows and gives a flat base level with the two outer discs; `dy` moves the whole cloud.
float Nube(float x, float y, float dy) {
    float k = Disco(x, y, 0.35f, 0.48f + dy, 0.16f);
    k = std::max(k, Disco(x, y, 0.55f, 0.56f + dy, 0.2f));
    k = std::max(k, Disco(x, y, 0.72f, 0.46f + dy, 0.14f));
    return std::max(k, Caja(x, y, 0.32f, 0.32f + dy, 0.74f, 0.46f + dy));
}
// An index other than 0, 1 or 2 gives the night picture, so a new kind of weather needs its own
// case before the default.
Rgba Tiempo(int i, float x, float y) {
    switch (i) {
        case 0: return Sol(x, y);
        case 1: {
            // The sun goes first so that the cloud hides its lower part.
            Rgba c = Sobre(Rgba{}, 1.0f, 0.82f, 0.2f, Disco(x, y, 0.34f, 0.66f, 0.16f));
            return Sobre(c, 0.86f, 0.88f, 0.92f, Nube(x, y, -0.04f));
        }
        case 2: {
            // This cloud sits 0.08 higher, with its base at 0.40, to leave room for the drops that
            // start at 0.30.
            Rgba c = Sobre(Rgba{}, 0.55f, 0.58f, 0.66f, Nube(x, y, 0.08f));
            for (int g = 0; g < 4; ++g) {
                const float gx = 0.32f + g * 0.13f;
                c = Sobre(c, 0.35f, 0.6f, 1.0f, Trazo(x, y, gx, 0.30f, gx - 0.05f, 0.14f, 0.04f));
            }
            return c;
        }
        default: {
            // A crescent: the moon's disc times the inverse of a smaller disc shifted up and
            // right, which bites that side away.
            const float luna = Disco(x, y, 0.5f, 0.5f, 0.28f) * (1.0f - Disco(x, y, 0.62f, 0.6f, 0.24f));
            Rgba c = Sobre(Rgba{}, 0.95f, 0.93f, 0.75f, luna);
            c = Sobre(c, 1, 1, 1, Disco(x, y, 0.78f, 0.26f, 0.025f));
            return Sobre(c, 1, 1, 1, Disco(x, y, 0.22f, 0.78f, 0.02f));
        }
    }
}

Rgba Casco(float x, float y, float r, float g, float b) {
    const float u = x - 0.5f, v = y - 0.45f;
    // The weight on v flattens the shell a little: 0.40 across from the centre, but about 0.38 up
    // and down.
    const float d = std::sqrt(u * u + v * v * 1.1f);
    const float k = Cubre(d - 0.40f);
    if (k <= 0) return {};
    float cr = r, cg = g, cb = b;
    // The visor reaches further left (-0.30) than right (0.22), so the helmet faces left.
    if (v > -0.02f && v < 0.10f && u > -0.30f && u < 0.22f) cr = cg = cb = 0.08f;  // visor
    else if (std::fabs(v + 0.16f) < 0.03f) cr = cg = cb = 0.95f;                  // stripe
    // Full light at the centre, falling to 0.75 at the rim, where d is 0.40.
    const float luz = 0.75f + 0.25f * (1 - d / 0.40f);
    return {cr * luz, cg * luz, cb * luz, k};
}
// One shell colour per icon, in index order. Raising kIconosPlayer without adding rows would
// compile and leave the new helmets black, since missing values become zero.
constexpr float kColoresPlayer[kIconosPlayer][3] = {
    {0.92f, 0.92f, 0.95f}, {0.95f, 0.25f, 0.55f}, {0.25f, 0.80f, 0.95f}, {0.98f, 0.60f, 0.10f}, {0.45f, 0.90f, 0.30f}};

}  // namespace

// These functions are the single source of the numbered paths: a screen has to ask for the same
// string that was registered. The index is not checked, so one out of range yields a path with no
// picture registered here.
std::string ImagenTiempo(int i) { return "Frontend/Tiempo_" + std::to_string(i); }
std::string ImagenTrofeo(int i) { return "Frontend/Trofeo_" + std::to_string(i); }
std::string ImagenIconoPlayer(int i) { return "Frontend/IconoPlayer_" + std::to_string(i); }
std::string ImagenBotonCircuito(int i) { return "Frontend/BotonCircuito_" + std::to_string(i); }
// For example, stage 3 gives "Frontend/Etapa_3", and "Frontend/Etapa_3_Completada" once it is run.
std::string ImagenEtapa(int i, bool completada) {
    return "Frontend/Etapa_" + std::to_string(i) + (completada ? "_Completada" : "");
}

// The path goes to the engine and again to Pintar, and both must be the same. The builders capture
// indices and colours by value, so they do not depend on this function's locals.
void RegistrarImagenesFrontend(eng::Engine& engine) {
    engine.registerTexture(kImagenMarca, [] {
        return Pintar(kImagenMarca, 96, 96, [](float x, float y) {
            Rgba c = Sobre(Rgba{}, 0.10f, 0.55f, 0.20f, Disco(x, y, 0.5f, 0.5f, 0.44f));
            const float k = std::max(Trazo(x, y, 0.27f, 0.52f, 0.44f, 0.33f, 0.11f),
                                     Trazo(x, y, 0.44f, 0.33f, 0.75f, 0.70f, 0.11f));
            return Sobre(c, 1, 1, 1, k);
        });
    });
    const std::pair<const char*, Metal> copas[] = {{kImagenCopaOro, kOro}, {kImagenCopaPlata, kPlata},
                                                   {kImagenCopaBronce, kBronce}};
    for (auto [nombre, metal] : copas) {
        // Named copies, because C++17 does not let a lambda capture structured bindings directly.
        const std::string n = nombre;
        const Metal m = metal;
        engine.registerTexture(n, [n, m] {
            return Pintar(n, 128, 128, [m](float x, float y) { return Copa(x, y, m, 0, false); });
        });
    }
    engine.registerTexture(kImagenCopaVacia, [] {
        return Pintar(kImagenCopaVacia, 128, 128, [](float x, float y) { return Copa(x, y, kPlata, 0, true); });
    });
    for (int i = 0; i < kTrofeos; ++i) {
        engine.registerTexture(ImagenTrofeo(i), [i] {
            const Metal metales[] = {kOro, kPlata, kBronce, {0.55f, 0.85f, 0.95f}};
            const Metal m = metales[i % 4];
            // The remainder picks the metal and the quotient the shape, so the sixteen trophies
            // all differ. Trophy 6 has metal 6 % 4 = 2, bronze, and `forma` 1 - 1.5 = -0.5, a
            // mouth of half width 0.27.
            const float forma = static_cast<float>((i / 4) % 4) - 1.5f;
            return Pintar(ImagenTrofeo(i), 128, 128, [m, forma](float x, float y) { return Copa(x, y, m, forma, false); });
        });
    }
    engine.registerTexture(kImagenHueco, [] {
        return Pintar(kImagenHueco, 128, 128, [](float x, float y) {
            Rgba c = Copa(x, y, kPlata, 0, true);
            // Any coverage becomes full alpha, so the silhouette has a hard edge that takes in the
            // cup's soft fringe.
            return Rgba{1, 1, 1, c.a > 0 ? 1.0f : 0.0f};  // a silhouette, tinted by the scene
        });
    });
    engine.registerTexture(kImagenPodio, [] {
        return Pintar(kImagenPodio, 256, 128, [](float x, float y) {
            // Second, first and third step; the winner's in the middle and highest.
            const float alturas[3] = {0.62f, 0.92f, 0.45f};
            const float colores[3][3] = {{0.78f, 0.80f, 0.85f}, {0.95f, 0.76f, 0.22f}, {0.80f, 0.50f, 0.26f}};
            Rgba c{};
            for (int s = 0; s < 3; ++s) {
                // Steps are 0.30 wide with gaps of 0.03, starting at 0.02, 0.35 and 0.68, so the
                // last ends at 0.98.
                const float x0 = 0.02f + s * 0.33f, x1 = x0 + 0.30f;
                const float k = Caja(x, y, x0, 0.02f, x1, alturas[s]);
                const float sombra = 0.75f + 0.25f * (1.0f - (x - x0) / 0.30f);
                c = Sobre(c, colores[s][0] * sombra, colores[s][1] * sombra, colores[s][2] * sombra, k);
            }
            return c;
        });
    });
    // The count matches the four pictures Tiempo can draw.
    for (int i = 0; i < 4; ++i)
        engine.registerTexture(ImagenTiempo(i), [i] {
            return Pintar(ImagenTiempo(i), 96, 96, [i](float x, float y) { return Tiempo(i, x, y); });
        });
    engine.registerTexture(kImagenBandera, [] {
        return Pintar(kImagenBandera, 128, 128, [](float x, float y) {
            Rgba c = Sobre(Rgba{}, 0.85f, 0.85f, 0.85f, Trazo(x, y, 0.2f, 0.1f, 0.2f, 0.9f, 0.05f));  // pole
            const float ola = 0.03f * std::sin((x - 0.22f) * 12.0f);
            // Shifting the sampled height by the wave bends the cloth's edges and its squares
            // together.
            const float yy = y - ola;
            if (x > 0.23f && x < 0.88f && yy > 0.48f && yy < 0.88f) {
                // Eight columns by five rows. The limits above keep both quotients positive, so
                // the cast rounds down. At x 0.50 and yy 0.60 the square is column 3, row 1; the
                // sum is even, so it is dark.
                const int cx = static_cast<int>((x - 0.23f) / 0.0813f), cy = static_cast<int>((yy - 0.48f) / 0.08f);
                const float v = ((cx + cy) % 2 == 0) ? 0.05f : 0.97f;
                c = Rgba{v, v, v, 1};
            }
            return c;
        });
    });
    engine.registerTexture(kImagenMano, [] {
        return Pintar(kImagenMano, 96, 96, [](float x, float y) {
            // A pointing finger with its hand, pointing left.
            float k = Trazo(x, y, 0.14f, 0.58f, 0.55f, 0.58f, 0.12f);
            k = std::max(k, Disco(x, y, 0.66f, 0.50f, 0.2f));
            k = std::max(k, Caja(x, y, 0.62f, 0.30f, 0.90f, 0.66f));
            return Sobre(Rgba{}, 1.0f, 0.86f, 0.70f, k);
        });
    });
    engine.registerTexture(kImagenFlecha, [] {
        return Pintar(kImagenFlecha, 96, 96, [](float x, float y) {
            Rgba c = Sobre(Rgba{}, 0.12f, 0.45f, 0.85f, Disco(x, y, 0.5f, 0.5f, 0.45f));
            const float k = std::max(Trazo(x, y, 0.36f, 0.26f, 0.64f, 0.5f, 0.11f),
                                     Trazo(x, y, 0.64f, 0.5f, 0.36f, 0.74f, 0.11f));
            return Sobre(c, 1, 1, 1, k);
        });
    });
    engine.registerTexture(kImagenAtras, [] {
        return Pintar(kImagenAtras, 96, 96, [](float x, float y) {
            Rgba c = Sobre(Rgba{}, 0.85f, 0.87f, 0.92f, Disco(x, y, 0.5f, 0.5f, 0.45f));
            const float k = std::max(Trazo(x, y, 0.62f, 0.26f, 0.36f, 0.5f, 0.11f),
                                     Trazo(x, y, 0.36f, 0.5f, 0.62f, 0.74f, 0.11f));
            return Sobre(c, 0.1f, 0.1f, 0.12f, k);
        });
    });
    engine.registerTexture(kImagenVideo, [] {
        return Pintar(kImagenVideo, 128, 96, [](float x, float y) {
            Rgba c = Sobre(Rgba{}, 0.12f, 0.12f, 0.15f, Caja(x, y, 0.08f, 0.12f, 0.92f, 0.88f));
            for (int i = 0; i < 6; ++i) {
                const float fx = 0.14f + i * 0.14f;
                c = Sobre(c, 0.9f, 0.9f, 0.9f, Caja(x, y, fx, 0.16f, fx + 0.05f, 0.22f));
                c = Sobre(c, 0.9f, 0.9f, 0.9f, Caja(x, y, fx, 0.78f, fx + 0.05f, 0.84f));
            }
            // A play triangle.
            const float dentro = std::max({0.42f - x, (x - 0.42f) * 0.5f + std::fabs(y - 0.5f) - 0.14f});
            // `dentro` is the largest of the triangle's edge values, negative inside: a left side
            // at x 0.42 and two slopes meeting at x 0.70.
            return Sobre(c, 1.0f, 0.8f, 0.15f, Cubre(dentro));
        });
    });
    engine.registerTexture(kImagenTriste, [] {
        return Pintar(kImagenTriste, 128, 128, [](float x, float y) {
            Rgba c = Sobre(Rgba{}, 0.30f, 0.45f, 0.85f, Disco(x, y, 0.5f, 0.5f, 0.42f));
            c = Sobre(c, 0.05f, 0.05f, 0.1f, Disco(x, y, 0.37f, 0.60f, 0.05f));
            c = Sobre(c, 0.05f, 0.05f, 0.1f, Disco(x, y, 0.63f, 0.60f, 0.05f));
            // The top of a circle centred below the mouth. Cutting it at y 0.27 leaves an arc from
            // about x 0.37 to 0.63 with its ends down, a frown.
            const float boca = y > 0.27f ? Cubre(std::fabs(std::hypot(x - 0.5f, y - 0.12f) - 0.2f) - 0.025f) : 0.0f;
            c = Sobre(c, 0.05f, 0.05f, 0.1f, boca);
            return Sobre(c, 0.6f, 0.85f, 1.0f, Disco(x, y, 0.66f, 0.50f, 0.03f));  // a tear
        });
    });
    engine.registerTexture(kImagenConfeti, [] {
        return Pintar(kImagenConfeti, 512, 256, [](float x, float y) {
            Rgba c{};
            const float colores[5][3] = {{1, 0.3f, 0.3f}, {1, 0.85f, 0.2f}, {0.3f, 0.8f, 1}, {0.4f, 1, 0.4f}, {1, 0.5f, 1}};
            for (int i = 0; i < 90; ++i) {
                // A fixed scatter from a small integer hash.
                const unsigned h = static_cast<unsigned>(i) * 2654435761u;
                // Different shifts of one hash give the position in thousandths. The unsigned
                // product wraps, which is well defined, so the scatter is the same on each run.
                const float px = ((h >> 4) % 1000) / 1000.0f, py = ((h >> 14) % 1000) / 1000.0f;
                // With a 32-bit hash the shift leaves 0 to 255 degrees, enough for any tilt of a
                // rectangle, which repeats after half a turn.
                const float ang = ((h >> 24) % 360) * 0.01745f;
                // The picture is twice as wide as high; doubling x measures both axes in heights,
                // so pieces keep their shape when turned.
                const float dx = (x - px) * 2.0f, dy = y - py;
                const float u = dx * std::cos(ang) + dy * std::sin(ang), v = -dx * std::sin(ang) + dy * std::cos(ang);
                // The offset is now in the piece's own axes, and the piece measures 0.024 by
                // 0.012. Its centre lies 0.006 inside, less than kPixel, so even there the soft
                // edge applies.
                const float k = Cubre(std::max(std::fabs(u) - 0.012f, std::fabs(v) - 0.006f));
                const float* col = colores[i % 5];
                c = Sobre(c, col[0], col[1], col[2], k);
            }
            return c;
        });
    });
    engine.registerTexture(kImagenEstrategia, [] {
        return Pintar(kImagenEstrategia, 96, 96, [](float x, float y) {
            // A tyre seen from the side: the strategy button's icon.
            Rgba c = Sobre(Rgba{}, 0.08f, 0.08f, 0.09f, Disco(x, y, 0.5f, 0.5f, 0.44f));
            c = Sobre(c, 0.95f, 0.8f, 0.1f, Cubre(std::fabs(std::hypot(x - 0.5f, y - 0.5f) - 0.33f) - 0.03f));
            return Sobre(c, 0.6f, 0.62f, 0.66f, Disco(x, y, 0.5f, 0.5f, 0.2f));
        });
    });
    // Drawn at the size they are shown at: eighteen circuits twice over are the
    // bulk of a strategy scene's pictures.
    constexpr int kLadoBoton = 128, kLadoEtapa = 80;
    // Three pictures per circuit: the button, the stage icon and the stage icon once completed.
    for (int i = 0; i < 18; ++i) {
        engine.registerTexture(ImagenBotonCircuito(i), [i] {
            return circuitos::DibujarImagenCircuito(circuitos::Plano(i), kLadoBoton, kLadoBoton);
        });
        engine.registerTexture(ImagenEtapa(i, false), [i] {
            return circuitos::DibujarImagenCircuito(circuitos::Plano(i), kLadoEtapa, kLadoEtapa);
        });
        engine.registerTexture(ImagenEtapa(i, true), [i] {
            // A run stage differs just by its style: muted colours for the track, the pit lane and
            // the start.
            circuitos::EstiloImagen e;
            e.pista = {0.55f, 0.58f, 0.55f, 1};
            e.pitlane = {0.45f, 0.46f, 0.45f, 1};
            e.salida = {0.35f, 0.60f, 0.30f, 1};
            return circuitos::DibujarImagenCircuito(circuitos::Plano(i), kLadoEtapa, kLadoEtapa, e);
        });
    }
    for (int i = 0; i < kIconosPlayer; ++i)
        engine.registerTexture(ImagenIconoPlayer(i), [i] {
            // A pointer into a constant table with static lifetime, so the painter can hold it
            // without copying the colour.
            const float* col = kColoresPlayer[i];
            return Pintar(ImagenIconoPlayer(i), 64, 64,
                          [col](float x, float y) { return Casco(x, y, col[0], col[1], col[2]); });
        });
}

}  // namespace content::campeonato
