/*
 * Paints the main menu's pictures and the opening scene. A Glifo function returns just the
 * coverage of a light symbol, from 0 to 1, and knows nothing of its background; Panel and Juego
 * set it on a coloured plate through PlacaColor, and IconoPlaca hands it to gui::Icono. One glyph
 * can therefore serve pictures of several sizes and colours. Presentacion paints its layers from
 * back to front on each pixel, so their order matters. registrarImagenesMenu also registers the
 * gui module's own pictures, then ties each path here to its builder.
 */
#include "content/frontend/ImagenesMenu.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Engine.h"
#include "gui/PinturaGUI.h"

namespace content {

namespace {

using gui::Rgba;

constexpr float kPi = 3.14159265f;
// It is a fraction of the picture, so the glyphs' edges grow with the size: two pixels to each
// side at 128, three on the 192-pixel panels and eight on the 512-pixel game pictures.
constexpr float kP = 1.0f / 64.0f;  // soft edge of the 128-pixel icons

// k 0 gives `a` and k 1 gives `b`, alpha included. The clamp lets callers pass a gradient that
// runs past its ends, as the sky does with (y - 0.35) / 0.65 below the horizon.
Rgba Mezcla(const Rgba& a, const Rgba& b, float k) {
    k = std::clamp(k, 0.0f, 1.0f);
    return {a.r + (b.r - a.r) * k, a.g + (b.g - a.g) * k, a.b + (b.b - a.b) * k, a.a + (b.a - a.a) * k};
}

// Coverage of an axis-aligned box with soft edges.
float Caja(float x, float y, float x0, float y0, float x1, float y1, float pixel) {
    // The larger axis distance is negative inside the box and positive outside. `pixel` is half
    // the width of the soft edge, so the car can have finer edges than the icons.
    const float dx = std::max(x0 - x, x - x1), dy = std::max(y0 - y, y - y1);
    return 1.0f - gui::Suave(-pixel, pixel, std::max(dx, dy));
}

// A coloured plate with a light glyph: the main menu's large panel buttons.
Rgba PlacaColor(float x, float y, float aspecto, Rgba arriba, Rgba abajo, float glifo) {
    const float d = gui::DistanciaRectanguloRedondeado(x, y, aspecto, 0.12f);
    const float cobertura = 1.0f - gui::Suave(-0.01f, 0.01f, d);
    // From `abajo` at the bottom to `arriba` at the top, as y grows upward.
    Rgba c = Mezcla(abajo, arriba, y);
    // A sheen on the upper part, at most 0.18; the second factor fades it out close to the rim.
    const float brillo = 0.18f * gui::Suave(0.55f, 1.0f, y) * (1 - gui::Suave(-0.05f, 0.0f, d));
    c = {c.r + brillo, c.g + brillo, c.b + brillo, 1};
    // The glyph goes over the sheen, which would otherwise tint it.
    c = Mezcla(c, Rgba{0.97f, 0.97f, 0.97f, 1}, glifo);
    // The rim darkens to 0.65 at the edge. It is applied last, so a glyph that came near the rim
    // would darken with the plate.
    const float filo = 1.0f - 0.35f * gui::Suave(-0.03f, 0.0f, d);
    return {c.r * filo, c.g * filo, c.b * filo, cobertura};
}

eng::TexturePtr BarraSuperior() {
    return gui::Pintar(kImagenBarraSuperior, 512, 32, [](float, float y) {
        const float g = 0.70f + 0.22f * y;
        // The lowest 8% of the bar is a white line, about two and a half of its 32 rows; above it
        // the grey rises towards the top.
        const float filo = y < 0.08f ? 1.0f : g;
        return Rgba{filo, filo, filo, 0.96f};
    });
}

eng::TexturePtr FondoOscuro() {
    return gui::Pintar(kImagenFondoOscuro, 256, 64, [](float x, float y) {
        // The 4.0 is the picture's 256 by 64 ratio, which keeps the corners round.
        const float d = gui::DistanciaRectanguloRedondeado(x, y, 4.0f, 0.12f);
        const float cobertura = 1.0f - gui::Suave(-0.02f, 0.02f, d);
        return Rgba{0.10f, 0.11f, 0.13f, 0.55f * cobertura};
    });
}

eng::TexturePtr IconoAtras() {
    return gui::Pintar(kImagenIconoAtras, 128, 128, [](float x, float y) {
        const float g = 0.09f;
        // The shaft and both barbs start at the tip (0.26, 0.50), and their round ends close the
        // point.
        float k = gui::Trazo(x, y, 0.26f, 0.50f, 0.74f, 0.50f, g, kP);
        k = std::max(k, gui::Trazo(x, y, 0.26f, 0.50f, 0.46f, 0.70f, g, kP));
        k = std::max(k, gui::Trazo(x, y, 0.26f, 0.50f, 0.46f, 0.30f, g, kP));
        return gui::Icono(x, y, k);
    });
}

// ---- the opening screen: a night sky over a track, a car in profile, a chequered band ----

float Chequered(float x, float y, float lado) {
    // Uses floor and not a plain cast, which rounds towards zero and would make the squares on
    // both sides of 0 the same colour. With `lado` 0.25, the point (0.3, 0.1) is in square (1, 0),
    // an odd sum, so it gives 0.
    const int i = static_cast<int>(std::floor(x / lado)), j = static_cast<int>(std::floor(y / lado));
    return ((i + j) % 2 == 0) ? 1.0f : 0.0f;
}

// Coverage of a single-seater seen from its side, about 0.6 wide, wheels on y0.
float SiluetaCoche(float x, float y, float cx, float y0) {
    // u and v are offsets from the car's middle and the ground, so the parts below move together
    // with cx and y0. Both axes need the same scale, or the wheels turn oval.
    const float u = x - cx, v = y - y0, p = 0.003f;
    float k = 0;
    k = std::max(k, Caja(u, v, -0.27f, 0.030f, 0.24f, 0.062f, p));             // floor and sidepod
    k = std::max(k, gui::Trazo(u, v, 0.10f, 0.060f, 0.30f, 0.042f, 0.030f, p));  // nose, falling forward
    k = std::max(k, gui::Trazo(u, v, -0.20f, 0.075f, 0.08f, 0.070f, 0.050f, p));  // engine cover
    k = std::max(k, gui::Trazo(u, v, -0.12f, 0.105f, 0.02f, 0.088f, 0.030f, p));  // airbox
    k = std::max(k, gui::Disco(u, v, 0.045f, 0.105f, 0.020f, p));               // helmet
    k = std::max(k, Caja(u, v, -0.31f, 0.085f, -0.26f, 0.150f, p));             // rear wing
    k = std::max(k, Caja(u, v, 0.26f, 0.026f, 0.33f, 0.036f, p));               // front wing
    // Each wheel's centre is as high as its radius, so both touch the ground at v 0.
    k = std::max(k, gui::Disco(u, v, -0.19f, 0.045f, 0.045f, p));               // wheels
    k = std::max(k, gui::Disco(u, v, 0.19f, 0.042f, 0.042f, p));
    return k;
}

eng::TexturePtr Presentacion() {
    return gui::Pintar(kImagenPresentacion, 1024, 512, [](float x, float y) {
        // Dusk sky to asphalt.
        Rgba c = Mezcla(Rgba{0.05f, 0.06f, 0.10f, 1}, Rgba{0.16f, 0.22f, 0.42f, 1}, (y - 0.35f) / 0.65f);
        // Replaces the sky below the horizon. The glow comes after this and lights both sides of
        // the line.
        if (y < 0.36f) c = Mezcla(Rgba{0.08f, 0.08f, 0.09f, 1}, Rgba{0.17f, 0.17f, 0.19f, 1}, y / 0.36f);
        // The sun's last glow on the horizon.
        c = Mezcla(c, Rgba{0.95f, 0.45f, 0.15f, 1}, 0.55f * std::exp(-std::pow((y - 0.37f) / 0.05f, 2.0f)));
        // Kerb: red and white blocks along the track edge.
        if (y > 0.33f && y < 0.36f) c = (static_cast<int>(x * 40) % 2 == 0) ? Rgba{0.80f, 0.08f, 0.08f, 1} : Rgba{0.92f, 0.92f, 0.92f, 1};
        // Speed streaks on the asphalt.
        const float rayas = gui::Suave(0.0f, 0.02f, 0.004f - std::fabs(std::fmod(y * 9.0f + x * 0.3f, 1.0f) - 0.5f) * 0.02f);
        // Multiplying by x makes the streaks grow from nothing at the left to their strongest at
        // the right.
        if (y < 0.32f) c = Mezcla(c, Rgba{0.35f, 0.35f, 0.38f, 1}, 0.5f * rayas * x);
        // A pool of floodlight on the asphalt, the car in it, its top edge caught by the sunset.
        const float charco = std::exp(-std::pow((x - 0.57f) / 0.22f, 2.0f) - std::pow((y - 0.10f) / 0.08f, 2.0f));
        // The light is laid before the car so that the dark body stands out against it.
        if (y < 0.33f) c = Mezcla(c, Rgba{0.42f, 0.40f, 0.38f, 1}, 0.6f * charco);
        // x is doubled because the picture is twice as wide as high. The centre 1.15 is therefore
        // at x 0.575, and the car spans about 0.42 to 0.74 of the width.
        const float coche = SiluetaCoche(x * 2.0f, y, 1.15f, 0.08f);
        // Subtracts the same silhouette moved down by 0.008, about four pixels. What is left is a
        // thin band along the edges that face up; the max drops the negative values below the car.
        const float filo = std::max(0.0f, coche - SiluetaCoche(x * 2.0f, y + 0.008f, 1.15f, 0.08f));
        c = Mezcla(c, Rgba{0.02f, 0.02f, 0.03f, 1}, coche);
        // The rim is painted over the body, since the body's near-black would cover it.
        c = Mezcla(c, Rgba{1.0f, 0.55f, 0.20f, 1}, filo);
        // Chequered band at the bottom, fading to the right.
        if (y < 0.06f) c = Mezcla(c, Chequered(x * 2.0f, y, 0.03f) > 0.5f ? Rgba{0.95f, 0.95f, 0.95f, 1} : Rgba{0.05f, 0.05f, 0.05f, 1}, 1.0f - 0.7f * x);
        return c;
    });
}

// ---- the main menu's panels ----

float GlifoBandera(float x, float y) {
    float k = gui::Trazo(x, y, 0.36f, 0.22f, 0.36f, 0.84f, 0.035f, kP);  // the pole
    // Turns the point into cloth coordinates, 0 to 1 on both axes. The sine runs one full wave
    // over the cloth's width and moves the height sampled, so the squares ripple with the edges.
    const float fx = (x - 0.37f) / 0.36f, fy = (y - 0.52f - 0.04f * std::sin(fx * kPi * 2)) / 0.30f;
    // Four squares by four. The dark ones add no coverage, so the plate's own colour shows through
    // them.
    if (fx >= 0 && fx <= 1 && fy >= 0 && fy <= 1) k = std::max(k, Chequered(fx, fy, 0.25f));
    return k;
}

float GlifoCronometro(float x, float y) {
    float k = gui::Anillo(x, y, 0.5f, 0.46f, 0.24f, 0.045f, kP);
    // Parts are joined by the largest coverage, so overlaps never add up to more than 1.
    k = std::max(k, Caja(x, y, 0.46f, 0.72f, 0.54f, 0.80f, kP));                 // the crown
    k = std::max(k, gui::Trazo(x, y, 0.5f, 0.46f, 0.5f, 0.63f, 0.04f, kP));       // hands
    k = std::max(k, gui::Trazo(x, y, 0.5f, 0.46f, 0.62f, 0.40f, 0.04f, kP));
    for (int i = 0; i < 12; ++i) {
        // Dots 30 degrees apart. At i 3 the angle is a right angle, and the dot falls at (0.5,
        // 0.63), just on the end of the upright hand.
        const float a = static_cast<float>(i) * kPi / 6;
        k = std::max(k, gui::Disco(x, y, 0.5f + 0.17f * std::cos(a), 0.46f + 0.17f * std::sin(a), 0.012f, kP));
    }
    return k;
}

float GlifoLlave(float x, float y) {
    // A spanner across a tyre.
    float k = gui::Anillo(x, y, 0.5f, 0.5f, 0.25f, 0.08f, kP) * 0.55f;
    // The tyre has at most 0.55 coverage and so stays a half tone; the spanner's full coverage
    // wins where they cross.
    k = std::max(k, gui::Trazo(x, y, 0.30f, 0.30f, 0.66f, 0.66f, 0.07f, kP));
    // One minus the smaller disc bites the jaw out of the head on its far side.
    const float cabeza = gui::Disco(x, y, 0.70f, 0.70f, 0.09f, kP) * (1 - gui::Disco(x, y, 0.75f, 0.75f, 0.055f, kP));
    k = std::max(k, cabeza);
    k = std::max(k, gui::Disco(x, y, 0.28f, 0.28f, 0.05f, kP));
    return k;
}

// The painter copies the colours and the function pointer, so it does not depend on the arguments
// outliving the call. The aspect is 1 because the picture is square.
eng::TexturePtr Panel(const char* ruta, Rgba arriba, Rgba abajo, float (*glifo)(float, float)) {
    return gui::Pintar(ruta, 192, 192, [=](float x, float y) { return PlacaColor(x, y, 1.0f, arriba, abajo, glifo(x, y)); });
}

// ---- the icon row ----

float GlifoClasificacion(float x, float y) {
    float k = 0;
    for (int i = 0; i < 4; ++i) {
        // Rows go down by 0.13 and each line is 0.06 shorter than the one above: they end at x
        // 0.74, 0.68, 0.62 and 0.56.
        const float yy = 0.70f - 0.13f * static_cast<float>(i);
        k = std::max(k, gui::Disco(x, y, 0.28f, yy, 0.035f, kP));
        k = std::max(k, gui::Trazo(x, y, 0.38f, yy, 0.74f - 0.06f * static_cast<float>(i), yy, 0.05f, kP));
    }
    return k;
}

float GlifoParrilla(float x, float y) {
    float k = 0;
    for (int i = 0; i < 3; ++i) {
        // Each row has two slots, the right one 0.09 lower, which gives the staggered order of a
        // starting grid. A slot is a flat bar with a post of 0.12 at its left end.
        const float yy = 0.70f - 0.19f * static_cast<float>(i);
        k = std::max(k, Caja(x, y, 0.24f, yy, 0.44f, yy + 0.05f, kP));
        k = std::max(k, Caja(x, y, 0.56f, yy - 0.09f, 0.76f, yy - 0.04f, kP));
        k = std::max(k, Caja(x, y, 0.24f, yy, 0.27f, yy + 0.12f, kP));
        k = std::max(k, Caja(x, y, 0.56f, yy - 0.09f, 0.59f, yy + 0.03f, kP));
    }
    return k;
}

float GlifoLogros(float x, float y) {
    float k = gui::Trazo(x, y, 0.22f, 0.24f, 0.78f, 0.24f, 0.04f, kP);
    // Bar heights above the base line at 0.26; the last and tallest reaches 0.76.
    const float alto[4] = {0.22f, 0.38f, 0.30f, 0.50f};
    for (int i = 0; i < 4; ++i) {
        const float x0 = 0.27f + 0.13f * static_cast<float>(i);
        k = std::max(k, Caja(x, y, x0, 0.26f, x0 + 0.08f, 0.26f + alto[i], kP));
    }
    return k;
}

float GlifoCopa(float x, float y) {
    float copa = 0;
    if (y > 0.44f && y < 0.76f) {
        // Half the bowl's width, from 0.04 at the bottom to 0.23 at the mouth. The square root
        // makes it open fast and then straighten into a cup.
        const float medio = 0.19f * std::sqrt(std::max(0.0f, (y - 0.44f) / 0.32f)) + 0.04f;
        copa = 1 - gui::Suave(-0.01f, 0.01f, std::fabs(x - 0.5f) - medio);
    }
    float k = copa;
    // The factor keeps the outer part of the ring, so the handle does not show over the bowl; the
    // next line does the same on the right.
    k = std::max(k, gui::Anillo(x, y, 0.29f, 0.64f, 0.07f, 0.035f, kP) * (x < 0.3f ? 1.0f : 0.0f));
    k = std::max(k, gui::Anillo(x, y, 0.71f, 0.64f, 0.07f, 0.035f, kP) * (x > 0.7f ? 1.0f : 0.0f));
    k = std::max(k, Caja(x, y, 0.47f, 0.32f, 0.53f, 0.46f, kP));
    k = std::max(k, Caja(x, y, 0.36f, 0.24f, 0.64f, 0.32f, kP));
    return k;
}

float GlifoPiloto(float x, float y) {
    // A head and shoulders.
    float k = gui::Disco(x, y, 0.5f, 0.62f, 0.14f, kP);
    // A disc cut flat at the height of its centre: just the upper half remains, as shoulders.
    const float hombros = gui::Disco(x, y, 0.5f, 0.22f, 0.27f, kP) * (y > 0.22f ? 1.0f : 0.0f);
    return std::max(k, hombros);
}

float GlifoGlobo(float x, float y) {
    const float r = 0.27f, g = 0.035f;
    float k = gui::Anillo(x, y, 0.5f, 0.5f, r, 0.045f, kP);
    const bool dentro = std::hypot(x - 0.5f, y - 0.5f) < r;
    // A meridian: an ellipse as wide as a third of the globe.
    const float ex = (x - 0.5f) / (0.45f * r), ey = (y - 0.5f) / r;
    // The radius scaled by the ellipse's axes is 1 on the curve; the difference, times the narrow
    // half axis, approximates the distance. It is exact at the sides and too small at the poles,
    // so the line looks thicker there.
    const float meridiano = std::fabs(std::sqrt(ex * ex + ey * ey) - 1.0f) * 0.45f * r;
    k = std::max(k, (1 - gui::Suave(-kP, kP, meridiano - g / 2)) * (dentro ? 1.0f : 0.0f));
    k = std::max(k, gui::Trazo(x, y, 0.5f, 0.5f - r, 0.5f, 0.5f + r, g, kP));
    for (float dy : {-0.12f, 0.0f, 0.12f}) {
        // Half the chord at that height, so each parallel ends on the rim: 0.27 at the equator and
        // about 0.24 at 0.12 above or below it. The max keeps the root's argument from going
        // negative.
        const float media = std::sqrt(std::max(0.0f, r * r - dy * dy));
        k = std::max(k, gui::Trazo(x, y, 0.5f - media, 0.5f + dy, 0.5f + media, 0.5f + dy, g, kP));
    }
    return std::min(k, 1.0f);
}

float GlifoMasJuegos(float x, float y) {
    float k = 0;
    for (int i = 0; i < 2; ++i)
        for (int j = 0; j < 2; ++j) {
            // Squares of 0.2 placed every 0.26, which leaves gaps of 0.06.
            const float x0 = 0.26f + 0.26f * static_cast<float>(i), y0 = 0.26f + 0.26f * static_cast<float>(j);
            k = std::max(k, Caja(x, y, x0, y0, x0 + 0.2f, y0 + 0.2f, kP));
        }
    return k;
}

float GlifoSalir(float x, float y) {
    const float a = std::atan2(y - 0.48f, x - 0.5f);
    // Opens the ring for about 31 degrees to each side of straight up, where the upright bar then
    // stands. The jump of atan2 from pi to -pi is at the left, away from the gap.
    float k = gui::Anillo(x, y, 0.5f, 0.48f, 0.23f, 0.06f, kP) * (std::fabs(a - kPi / 2) < 0.55f ? 0.0f : 1.0f);
    k = std::max(k, gui::Trazo(x, y, 0.5f, 0.50f, 0.5f, 0.80f, 0.06f, kP));
    return k;
}

// For glyphs on the gui module's common icon background. `ruta` has to match the registered path.
eng::TexturePtr IconoPlaca(const char* ruta, float (*glifo)(float, float)) {
    return gui::Pintar(ruta, 128, 128, [=](float x, float y) { return gui::Icono(x, y, glifo(x, y)); });
}

eng::TexturePtr IconoAtencion() {
    return gui::Pintar(kImagenIconoAtencion, 128, 128, [](float x, float y) {
        // A warning triangle: yellow with a dark rim and an exclamation mark.
        const float ax = 0.5f, ay = 0.88f, bx = 0.08f, by = 0.12f, cx = 0.92f, cy = 0.12f;
        // The cross product of an edge and the vector to the pixel: positive when the pixel is
        // left of the edge. The corners are taken counterclockwise, top, left, right, so a point
        // inside is left of all three; reversing the order would reject the interior.
        auto lado = [&](float px, float py, float qx, float qy) { return (qx - px) * (y - py) - (qy - py) * (x - px); };
        const bool dentro = lado(ax, ay, bx, by) >= 0 && lado(bx, by, cx, cy) >= 0 && lado(cx, cy, ax, ay) >= 0;
        if (!dentro) return Rgba{0, 0, 0, 0};
        // The strokes run along the sides, but their outer halves were already discarded above, so
        // the rim shows just inside the triangle.
        const float borde = std::max({gui::Trazo(x, y, ax, ay, bx, by, 0.08f, kP), gui::Trazo(x, y, bx, by, cx, cy, 0.08f, kP),
                                      gui::Trazo(x, y, cx, cy, ax, ay, 0.08f, kP)});
        float marca = gui::Trazo(x, y, 0.5f, 0.40f, 0.5f, 0.66f, 0.09f, kP);
        marca = std::max(marca, gui::Disco(x, y, 0.5f, 0.26f, 0.055f, kP));
        Rgba c{1.0f, 0.80f, 0.10f, 1};
        // The rim is held to 0.8 while the mark can reach full strength, so the exclamation mark
        // is the darker of the two.
        c = Mezcla(c, Rgba{0.12f, 0.10f, 0.05f, 1}, std::max(borde * 0.8f, marca));
        return c;
    });
}

eng::TexturePtr Casilla(const char* ruta, Rgba c) {
    return gui::Pintar(ruta, 64, 16, [=](float, float y) {
        // A slight gradient, 0.9 at the bottom and full colour at the top. The alpha is left
        // alone, so cells stay as translucent as their colour says.
        const float s = 0.9f + 0.1f * y;
        return Rgba{c.r * s, c.g * s, c.b * s, c.a};
    });
}

// The same plate and glyph as Panel, at 512 pixels.
eng::TexturePtr Juego(const char* ruta, Rgba arriba, Rgba abajo, float (*glifo)(float, float)) {
    return gui::Pintar(ruta, 512, 512, [=](float x, float y) { return PlacaColor(x, y, 1.0f, arriba, abajo, glifo(x, y)); });
}

// A flag with rounded corners: the picture of a language.
Rgba Bandera(float x, float y, Rgba c) {
    // 1.6 is the flags' 256 by 160 ratio; a flag of another shape would get stretched corners.
    const float d = gui::DistanciaRectanguloRedondeado(x, y, 1.6f, 0.08f);
    const float cobertura = 1.0f - gui::Suave(-0.01f, 0.01f, d);
    // Darkens the cloth by up to a quarter at the edge. The alpha of `c` is not used: the rounded
    // shape alone decides it.
    const float sombra = 1.0f - 0.25f * gui::Suave(-0.03f, 0.0f, d);
    return {c.r * sombra, c.g * sombra, c.b * sombra, cobertura};
}

eng::TexturePtr BanderaEspanol() {
    return gui::Pintar(kImagenBanderaEspanol, 256, 160, [](float x, float y) {
        const Rgba rojo{0.78f, 0.08f, 0.10f, 1}, amarillo{1.0f, 0.77f, 0.0f, 1};
        // The yellow band takes half the height and each red one a quarter.
        return Bandera(x, y, (y > 0.25f && y < 0.75f) ? amarillo : rojo);
    });
}

eng::TexturePtr BanderaIngles() {
    return gui::Pintar(kImagenBanderaIngles, 256, 160, [](float x, float y) {
        const Rgba azul{0.0f, 0.14f, 0.49f, 1}, blanco{1, 1, 1, 1}, rojo{0.78f, 0.07f, 0.19f, 1};
        const float u = (x - 0.5f) * 1.6f, v = y - 0.5f;  // square units
        // Distance to the nearer diagonal. In these units the diagonals are u = 1.6 v and u = -1.6
        // v, and 1.9 is close to the length of (1, 1.6), which turns the difference into a
        // distance.
        const float diag = std::min(std::fabs(u - v * 1.6f), std::fabs(u + v * 1.6f)) / 1.9f;
        Rgba c = azul;
        // From here each test overrides the ones before: a wide white band, then a narrower red
        // one inside it, first for the diagonals and then for the upright cross. At u 0.12, v 0.3
        // the pixel is blue after the diagonals and ends white, in the cross's border.
        if (diag < 0.10f) c = blanco;
        if (diag < 0.035f) c = rojo;
        if (std::fabs(u) < 0.16f || std::fabs(v) < 0.16f) c = blanco;
        if (std::fabs(u) < 0.095f || std::fabs(v) < 0.095f) c = rojo;
        return Bandera(x, y, c);
    });
}

}  // namespace

void registrarImagenesMenu(eng::Engine& engine) {
    gui::RegistrarImagenesGUI(engine);
    // These builders take no arguments and know their own path, so they are passed as they are;
    // those that need a path, colours or a glyph are wrapped in a lambda.
    engine.registerTexture(kImagenBarraSuperior, BarraSuperior);
    engine.registerTexture(kImagenFondoOscuro, FondoOscuro);
    engine.registerTexture(kImagenIconoAtras, IconoAtras);
    engine.registerTexture(kImagenPresentacion, Presentacion);
    engine.registerTexture(kImagenPanelCampeonato, [] {
        // The first colour is the top of the plate's gradient and the second, darker one the
        // bottom.
        return Panel(kImagenPanelCampeonato, {0.85f, 0.16f, 0.12f, 1}, {0.45f, 0.04f, 0.05f, 1}, GlifoBandera);
    });
    engine.registerTexture(kImagenPanelVueltaRapida, [] {
        return Panel(kImagenPanelVueltaRapida, {0.15f, 0.55f, 0.90f, 1}, {0.04f, 0.20f, 0.45f, 1}, GlifoCronometro);
    });
    engine.registerTexture(kImagenPanelGaraje, [] {
        return Panel(kImagenPanelGaraje, {0.95f, 0.60f, 0.10f, 1}, {0.55f, 0.28f, 0.03f, 1}, GlifoLlave);
    });
    engine.registerTexture(kImagenIconoClasificacion, [] { return IconoPlaca(kImagenIconoClasificacion, GlifoClasificacion); });
    engine.registerTexture(kImagenIconoParrilla, [] { return IconoPlaca(kImagenIconoParrilla, GlifoParrilla); });
    engine.registerTexture(kImagenIconoLogros, [] { return IconoPlaca(kImagenIconoLogros, GlifoLogros); });
    engine.registerTexture(kImagenIconoTrofeos, [] { return IconoPlaca(kImagenIconoTrofeos, GlifoCopa); });
    engine.registerTexture(kImagenIconoNombre, [] { return IconoPlaca(kImagenIconoNombre, GlifoPiloto); });
    engine.registerTexture(kImagenIconoIdioma, [] { return IconoPlaca(kImagenIconoIdioma, GlifoGlobo); });
    engine.registerTexture(kImagenIconoMasJuegos, [] { return IconoPlaca(kImagenIconoMasJuegos, GlifoMasJuegos); });
    engine.registerTexture(kImagenIconoSalir, [] { return IconoPlaca(kImagenIconoSalir, GlifoSalir); });
    engine.registerTexture(kImagenIconoAtencion, IconoAtencion);
    engine.registerTexture(kImagenCasillaFila0, [] { return Casilla(kImagenCasillaFila0, {0.14f, 0.15f, 0.18f, 0.93f}); });
    engine.registerTexture(kImagenCasillaFila1, [] { return Casilla(kImagenCasillaFila1, {0.22f, 0.23f, 0.27f, 0.93f}); });
    engine.registerTexture(kImagenCasillaPlayer, [] { return Casilla(kImagenCasillaPlayer, {0.72f, 0.10f, 0.08f, 0.92f}); });
    engine.registerTexture(kImagenBanderaEspanol, BanderaEspanol);
    engine.registerTexture(kImagenBanderaIngles, BanderaIngles);
    engine.registerTexture(kImagenJuego0, [] {
        // The two game pictures reuse menu glyphs with their own colours, so a change to
        // GlifoLlave or GlifoCronometro shows in the menu panels as well.
        return Juego(kImagenJuego0, {0.20f, 0.70f, 0.35f, 1}, {0.05f, 0.30f, 0.12f, 1}, GlifoLlave);
    });
    engine.registerTexture(kImagenJuego1, [] {
        return Juego(kImagenJuego1, {0.55f, 0.30f, 0.85f, 1}, {0.22f, 0.08f, 0.40f, 1}, GlifoCronometro);
    });
}

}  // namespace content
