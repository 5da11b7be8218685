/*
 * Paints the scenery pictures by arithmetic, one pixel at a time. Each public function hands a
 * pixel function to Imagen, which wraps it in a repeating texture, while Ruido and Suave supply
 * variation that depends only on coordinates and a seed, so a picture comes out the same on every
 * run. Finished textures stay in function-local statics: a single pointer where the picture is
 * fixed, a map keyed by ClaveDe where it depends on a colour. Callers therefore share one texture
 * object, and a change made through one pointer shows everywhere that picture is used.
 */
#include "content/circuits/TexturasEscenario.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <tuple>
#include <vector>

#include "content/circuits/PixelesImagen.h"

namespace content::circuitos {

namespace {

// Hashes a pixel and a seed to a value from 0 to 1, both ends included. The arithmetic is unsigned
// so that overflow wraps, and the shifts fold high bits down because only the low 16 are kept.
float Ruido(int x, int y, std::uint32_t semilla) {
    std::uint32_t h = static_cast<std::uint32_t>(x) * 374761393u + static_cast<std::uint32_t>(y) * 668265263u +
                      semilla * 2246822519u;
    h = (h ^ (h >> 13)) * 1274126177u;
    return static_cast<float>((h ^ (h >> 16)) & 0xffff) / 65535.0f;
}

// Smooth value noise on a lattice of `celda` pixels, wrapping every `periodo` cells.
float Suave(float x, float y, int celda, int periodo, std::uint32_t semilla) {
    const float fx = x / celda, fy = y / celda;
    const int x0 = static_cast<int>(std::floor(fx)), y0 = static_cast<int>(std::floor(fy));
    const float tx = fx - x0, ty = fy - y0;
    // The double modulo keeps negative cells in range: with a period of 8, cell -1 becomes 7 and
    // cell 8 becomes 0. A picture tiles without a seam only if its width in cells is a whole
    // number of periods.
    auto r = [&](int a, int b) { return Ruido(((a % periodo) + periodo) % periodo, ((b % periodo) + periodo) % periodo, semilla); };
    // Smoothstep weights flatten the slope at each lattice point, which hides the grid that plain
    // linear blending would show.
    const float sx = tx * tx * (3 - 2 * tx), sy = ty * ty * (3 - 2 * ty);
    const float a = r(x0, y0) + (r(x0 + 1, y0) - r(x0, y0)) * sx;
    const float b = r(x0, y0 + 1) + (r(x0 + 1, y0 + 1) - r(x0, y0 + 1)) * sx;
    return a + (b - a) * sy;
}

eng::TexturePtr Imagen(const char* nombre, int w, int h, const std::function<eng::Color(int, int)>& pixel) {
    auto t = std::make_shared<eng::Texture>();
    t->name = nombre;
    t->width = w;
    t->height = h;
    t->repeat = true;
    // Size and pixel function are captured by value, so the callback never refers to this call's
    // parameters.
    t->paint([w, h, pixel](std::vector<std::uint8_t>& pixeles) { RellenarPixeles(pixeles, w, h, pixel, false); });
    return t;
}

eng::Color Por(const eng::Color& c, float f) { return {c.r * f, c.g * f, c.b * f, c.a}; }

// Pictures made for a colour, kept by it.
using Clave = std::tuple<int, int, int>;
// Channels are cut to steps of 1/255, so 0.95 gives 242, and colours falling in the same steps
// share the picture made first. Alpha takes no part in the key.
Clave ClaveDe(const eng::Color& c) {
    return {static_cast<int>(c.r * 255), static_cast<int>(c.g * 255), static_cast<int>(c.b * 255)};
}

}  // namespace

eng::TexturePtr TexturaNeumaticos(const eng::Color& banda) {
    static std::map<Clave, eng::TexturePtr> hechas;
    // Indexing inserts a null pointer for a new colour, which is what marks it as still to be
    // painted. The reference writes straight into the map, whose elements do not move when others
    // are added.
    eng::TexturePtr& t = hechas[ClaveDe(banda)];
    if (t) return t;
    t = Imagen("Circuito/Neumaticos", 64, 64, [banda](int x, int y) {
        const float v = (y + 0.5f) / 64.0f;
        if (v > 0.62f && v < 0.86f) {  // the belt strapped round the front
            // The belt covers rows 40 to 54, so the two darkened rows are its edges; changing the
            // limits above means changing these as well.
            const float f = 0.9f + (Ruido(x, y, 51) - 0.5f) * 0.08f + (y == 40 || y == 54 ? -0.2f : 0.0f);
            return Por(banda, f);
        }
        // Each tyre column is rounded: lighter at its middle, dark at its edges
        // and at the grooves between tyres stacked on each other.
        const float u = std::fmod((x + 0.5f) / 16.0f, 1.0f);
        const float redondo = std::sin(u * 3.14159f);
        // Six tyres fill the height; in a groove surco falls to 0 and halves the column's
        // highlight, from 0.11 to 0.055 at its middle.
        const float capa = std::fmod(v * 6.0f, 1.0f);
        const float surco = std::sin(capa * 3.14159f);
        const float g = 0.05f + 0.11f * redondo * (0.5f + 0.5f * surco) + (Ruido(x, y, 52) - 0.5f) * 0.03f;
        return eng::Color{g, g, g * 1.05f, 1};
    });
    return t;
}

eng::TexturePtr TexturaValla() {
    static eng::TexturePtr t = Imagen("Circuito/Valla", 64, 64, [](int x, int y) {
        if (y >= 60) return eng::Color{0.55f, 0.57f, 0.60f, 1};  // top rail
        // Two families of diagonal wires, 16 pixels apart.
        const int a = (x + y) % 16, b = (x - y + 64) % 16;
        // Adding 64 to x - y keeps the remainder from going negative without shifting the pattern,
        // as 64 is a multiple of 16. For the same reason the wires meet across the left and right
        // edges.
        const bool alambre = a < 2 || b < 2;
        return alambre ? eng::Color{0.70f, 0.72f, 0.74f, 0.85f} : eng::Color{0.6f, 0.6f, 0.6f, 0.0f};
    });
    return t;
}

eng::TexturePtr TexturaArboles() {
    static eng::TexturePtr t = Imagen("Circuito/Arboles", 128, 128, [](int x, int y) {
        const int cx = x % 64, cy = y % 64;
        const float v = (cy + 0.5f) / 64.0f;
        const bool derecha = x >= 64, arriba = y >= 64;
        if (derecha && arriba) {  // bark, in vertical furrows
            // Stretching x by 4 and shrinking y by half makes noise cells 2 pixels wide and 16
            // tall. The 64 columns span exactly the 32 cells of the period.
            const float f = 0.75f + 0.25f * Suave(static_cast<float>(cx) * 4, static_cast<float>(cy) * 0.5f, 8, 32, 61) +
                            (Ruido(x, y, 62) - 0.5f) * 0.12f;
            return eng::Color{0.36f * f, 0.26f * f, 0.17f * f, 1};
        }
        // Clumps of leaves lit from above: light tops, shaded undersides.
        const float grumo = Suave(static_cast<float>(cx), static_cast<float>(cy), 6, 64 / 6 + 1, arriba ? 63u : 64u);
        // Uses the whole picture's x, so the two broadleaf squares share their clumps but not
        // their speckle.
        const float hoja = Ruido(x, y, 65);
        const float luz = 0.55f + 0.55f * v * grumo + (hoja - 0.5f) * 0.22f;
        // Bark has already returned, so an upper pixel here can only be pine.
        eng::Color c = arriba ? eng::Color{0.10f, 0.25f, 0.16f, 1}
                              : derecha ? eng::Color{0.30f, 0.44f, 0.14f, 1} : eng::Color{0.17f, 0.34f, 0.12f, 1};
        if (grumo < 0.3f) c = Por(c, 0.6f);  // gaps between clumps, in the crown's shade
        return Por(c, luz);
    });
    return t;
}

eng::TexturePtr TexturaGarajes() {
    static eng::TexturePtr t = Imagen("Circuito/Garajes", 256, 64, [](int x, int y) {
        static const eng::Color equipos[] = {{0.80f, 0.10f, 0.10f, 1}, {0.12f, 0.22f, 0.60f, 1},
                                             {0.10f, 0.55f, 0.50f, 1}, {0.95f, 0.55f, 0.10f, 1}};
        const int garaje = x / 64, gx = x % 64;
        const float v = (y + 0.5f) / 64.0f;
        // Tested before any height, so pillars run from the ground to the parapet; neighbouring
        // garages join theirs into one 6 pixels wide.
        if (gx < 3 || gx > 60) return eng::Color{0.78f, 0.78f, 0.80f, 1};  // pillars
        if (v < 0.48f) {
            // The open garage: the team's wall at the back, lit, and its sign above.
            if (v > 0.40f) return equipos[garaje];
            const float f = 0.35f + 0.25f * v + (Ruido(x / 4, y / 4, 71) - 0.5f) * 0.08f;
            const eng::Color fondo = Por(equipos[garaje], 0.5f);
            return eng::Color{0.2f + fondo.r * f, 0.2f + fondo.g * f, 0.2f + fondo.b * f, 1};
        }
        if (v < 0.54f) return eng::Color{0.85f, 0.85f, 0.87f, 1};  // floor slab
        if (v > 0.92f) return eng::Color{0.70f, 0.71f, 0.74f, 1};  // parapet
        // The glazed upper floor reflects the sky, with mullions every few metres.
        if (gx % 16 < 1) return eng::Color{0.25f, 0.27f, 0.30f, 1};
        // Rises from 0.35 just above the slab to 0.70 under the parapet; 0.54 and 0.38 must follow
        // the limits tested above.
        const float cielo = 0.35f + 0.35f * (v - 0.54f) / 0.38f;
        return eng::Color{0.18f + cielo * 0.3f, 0.28f + cielo * 0.35f, 0.38f + cielo * 0.45f, 1};
    });
    return t;
}

eng::TexturePtr TexturaVentanas(bool noche) {
    auto pintar = [](int x, int y) {
        const int bx = x / 16, by = y / 16, wx = x % 16, wy = y % 16;
        const bool marco = wx < 3 || wx > 13 || wy < 4 || wy > 13;
        // Hashing the cell rather than the pixel gives each pane a single shade.
        const float r = Ruido(bx, by, 81);
        // Dark glass between walls a little darker than the haze, so the
        // blocks still stand out of it a few hundred metres away.
        if (marco) return eng::Color{0.58f, 0.56f, 0.52f, 1};
        const float f = 0.7f + 0.35f * r + 0.2f * (wy / 16.0f);
        return eng::Color{0.16f * f, 0.21f * f, 0.28f * f, 1};
    };
    // Both pictures are created on the first call, whichever one is asked for.
    static eng::TexturePtr dia = Imagen("Circuito/Ventanas", 64, 64, pintar);
    static eng::TexturePtr de_noche = [] {
        auto luces = [](int x, int y) {
            const int bx = x / 16, by = y / 16, wx = x % 16, wy = y % 16;
            const float r = Ruido(bx, by, 81);
            if (wx < 3 || wx > 13 || wy < 4 || wy > 13) return eng::Color{0.05f, 0.05f, 0.07f, 1};
            // The same draw sets the lighting: below 0.30 warm, from there to 0.38 cool, otherwise
            // dark. With only 16 panes, the share actually lit is fixed by the seed.
            if (r < 0.30f) return eng::Color{0.95f, 0.80f, 0.45f, 1};
            if (r < 0.38f) return eng::Color{0.70f, 0.85f, 0.95f, 1};
            return eng::Color{0.07f, 0.08f, 0.11f, 1};
        };
        return Imagen("Circuito/VentanasNoche", 64, 64, luces);
    }();
    return noche ? de_noche : dia;
}

eng::TexturePtr TexturaPintura(const eng::Color& color) {
    static std::map<Clave, eng::TexturePtr> hechas;
    eng::TexturePtr& t = hechas[ClaveDe(color)];
    if (t) return t;
    t = Imagen("Circuito/Pintura", 32, 32, [color](int x, int y) {
        if (x < 6) return eng::Color{0.93f, 0.93f, 0.92f, 1};
        return Por(color, 0.92f + (Ruido(x, y, 91) - 0.5f) * 0.1f);
    });
    return t;
}

eng::TexturePtr TexturaMarcasFrenada() {
    static eng::TexturePtr t = Imagen("Circuito/MarcasFrenada", 32, 128, [](int x, int y) {
        const float u = (x + 0.5f) / 32.0f, v = (y + 0.5f) / 128.0f;
        // Two tracks a car's width apart, each a blurred pair of wheels' lines.
        const float rueda = std::max(std::exp(-std::pow((u - 0.2f) / 0.09f, 2.0f)), std::exp(-std::pow((u - 0.8f) / 0.09f, 2.0f)));
        // Zero at both ends of v and 1 halfway, so the marks have no hard start or finish.
        const float largo = std::sin(v * 3.14159f);
        // Cells a little over 1 pixel wide and 16 tall draw the noise out into streaks along the
        // braking direction.
        const float vetas = 0.55f + 0.45f * Suave(static_cast<float>(x) * 3, static_cast<float>(y) * 0.25f, 4, 24, 93);
        return eng::Color{0.05f, 0.05f, 0.05f, rueda * largo * vetas * 0.75f};
    });
    // Imagen turns repeat on, so it has to be switched off after the call.
    t->repeat = false;
    return t;
}

eng::TexturePtr TexturaAgua() {
    static eng::TexturePtr t = Imagen("Circuito/Agua", 64, 64, [](int x, int y) {
        // Tripling y flattens the ripples to about a third of their width and still tiles: 192 / 8
        // is 24 cells, three whole periods. The weights add up to 1, keeping o between 0 and 1.
        const float o = Suave(static_cast<float>(x), static_cast<float>(y) * 3, 8, 8, 101) * 0.6f +
                        Suave(static_cast<float>(x), static_cast<float>(y), 4, 16, 102) * 0.4f;
        const float f = 0.8f + 0.35f * o;
        return eng::Color{0.10f * f, 0.28f * f, 0.42f * f, 1};
    });
    return t;
}

eng::TexturePtr TexturaRoca() {
    static eng::TexturePtr t = Imagen("Circuito/Roca", 64, 64, [](int x, int y) {
        // Broad patches plus fine grain give a neutral grey between 0.6 and 1.1.
        const float f = 0.7f + 0.3f * Suave(static_cast<float>(x), static_cast<float>(y), 8, 8, 111) +
                        (Ruido(x, y, 112) - 0.5f) * 0.2f;
        return eng::Color{f, f, f, 1};
    });
    return t;
}

}  // namespace content::circuitos
