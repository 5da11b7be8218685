/*
 * Paints the race display's pictures by code. A painter supplies a function of x and y, both from
 * 0 to 1 with y growing upwards, that returns a straight-alpha colour, and gui::Pintar makes the
 * texture from it. Shapes are coverages from 0 to 1 with an edge softened over about a pixel; they
 * scale a colour's alpha and are then layered from the bottom up. On wide pictures x is multiplied
 * by the aspect ratio, so that lengths mean the same on both axes. One function at the end
 * registers the painters under their paths.
 */
#include "content/hud/ImagenesHUD.h"

#include <algorithm>
#include <cmath>
#include <functional>

#include "engine/core/Engine.h"
#include "gui/PinturaGUI.h"

namespace content::hud {

namespace {

using gui::Rgba;

constexpr float kPi = 3.14159265f;

// The display's colours.
constexpr Rgba kCristal{0.05f, 0.06f, 0.08f, 0.72f};  // dark glass
constexpr Rgba kAcento{1.00f, 0.78f, 0.10f, 1};       // amber
constexpr Rgba kBlanco{0.97f, 0.97f, 0.97f, 1};
constexpr Rgba kTinta{0.06f, 0.06f, 0.07f, 1};

// `arriba` over `abajo` (both straight alpha).
Rgba Sobre(Rgba arriba, Rgba abajo) {
    // White at alpha 0.5 over opaque black gives a = 0.5 + 1 * 0.5 = 1 and a colour of (1 * 0.5 +
    // 0) / 1 = 0.5.
    const float a = arriba.a + abajo.a * (1 - arriba.a);
    // With both layers fully transparent there is no colour to recover, and the division by `a`
    // below would be by zero.
    if (a <= 0) return {0, 0, 0, 0};
    auto c = [&](float x, float y) { return (x * arriba.a + y * abajo.a * (1 - arriba.a)) / a; };
    return {c(arriba.r, abajo.r), c(arriba.g, abajo.g), c(arriba.b, abajo.b), a};
}

Rgba ConAlfa(Rgba c, float a) { return {c.r, c.g, c.b, c.a * std::clamp(a, 0.0f, 1.0f)}; }

// Alpha is interpolated along with the colour. `t` is not clamped, so callers must keep it between
// 0 and 1.
Rgba Mezcla(Rgba a, Rgba b, float t) {
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}

// Coverage of a rounded rectangle filling a picture of aspect `aspecto` (w/h).
float Rectangulo(float x, float y, float aspecto, float radio, float pixel) {
    // The distance is negative inside the shape, so the coverage falls from 1 to 0 between one
    // `pixel` within the edge and one beyond it.
    return 1 - gui::Suave(-pixel, pixel, gui::DistanciaRectanguloRedondeado(x, y, aspecto, radio));
}

// A dark glass panel with a thin light rim and, when `borde` is given, a
// coloured strip along its left edge.
Rgba PanelCristal(float x, float y, float aspecto, float radio, float pixel, const Rgba* borde = nullptr,
                  float ancho_borde = 0.035f) {
    const float d = gui::DistanciaRectanguloRedondeado(x, y, aspecto, radio);
    const float dentro = 1 - gui::Suave(-pixel, pixel, d);
    Rgba c = kCristal;
    c.r += 0.06f * y;  // lighter towards the top
    c.g += 0.06f * y;
    c.b += 0.07f * y;
    // The rim is the band from 0.045 inside the edge outwards. Multiplying by `dentro` stops it at
    // the edge, since the first factor stays at 1 outside the panel.
    const float filo = gui::Suave(-0.045f, -0.045f + pixel, d) * dentro;
    c = Mezcla(c, Rgba{0.55f, 0.58f, 0.62f, 0.9f}, filo * 0.8f);
    // The strip is a hard cut in x: at a width of 0.012 it takes about 6 of Panel's 512 pixels. It
    // replaces the glass colour and alpha, and the coverage applied afterwards still rounds its
    // corners.
    if (borde && x * aspecto < ancho_borde * aspecto + radio * 0.2f && x < ancho_borde)
        c = Mezcla(c, *borde, 1.0f);
    return ConAlfa(c, dentro);
}

// A closed polygon's coverage (points in the picture's 0..1 space, aspect applied to x).
float Poligono(float x, float y, std::initializer_list<std::pair<float, float>> puntos, float pixel) {
    // Builds a signed distance: the even-odd rule gives the sign, the nearest edge gives the size.
    // The points go round in order and the last joins the first; either direction works, and so do
    // concave shapes.
    const auto* p = puntos.begin();
    const std::size_t n = puntos.size();
    bool dentro = false;
    float d = 1e9f;
    for (std::size_t i = 0, j = n - 1; i < n; j = i++) {
        const float xi = p[i].first, yi = p[i].second, xj = p[j].first, yj = p[j].second;
        // Casts a ray to the right and flips `dentro` at each edge it crosses. The first test also
        // guarantees yj and yi differ before the division, so horizontal edges are skipped.
        if ((yi > y) != (yj > y) && x < (xj - xi) * (y - yi) / (yj - yi) + xi) dentro = !dentro;
        const float vx = xj - xi, vy = yj - yi;
        // `t` is the nearest point along the edge, clamped so that beyond an end the distance is
        // taken to the vertex. Two equal neighbouring points would make this a division by zero.
        const float t = std::clamp(((x - xi) * vx + (y - yi) * vy) / (vx * vx + vy * vy), 0.0f, 1.0f);
        d = std::min(d, std::hypot(x - (xi + t * vx), y - (yi + t * vy)));
    }
    const float s = dentro ? -d : d;
    return 1 - gui::Suave(-pixel, pixel, s);
}

// A white glyph with a dark outline: what reads on a light road and on a dark one.
Rgba GlifoContorneado(float glifo, float contorno) {
    // `contorno` has to be the larger shape: the glyph is laid over its middle, and only the
    // margin left around it reads as an outline.
    Rgba c = ConAlfa(kTinta, contorno * 0.85f);
    return Sobre(ConAlfa(kBlanco, glifo), c);
}

// This only paints; the path is registered with the engine in RegistrarImagenesHUD.
eng::TexturePtr Registrada(const char* ruta, int w, int h, const std::function<Rgba(float, float)>& f) {
    return gui::Pintar(ruta, w, h, f);
}

// ---- panels and bars ----------------------------------------------------------

eng::TexturePtr BandaSuperior() {
    // Dark at the top edge of the screen, clearing towards the road.
    return Registrada(kBandaSuperior, 64, 128, [](float, float y) {
        // Alpha climbs from 0.15 at the lower edge to 0.75 at y 0.9 and stays there.
        const float a = 0.15f + 0.6f * gui::Suave(0.0f, 0.9f, y);
        Rgba c{0.03f, 0.04f, 0.06f, a};
        // The lowest strip is an amber line, full up to y 0.02 and faded out at 0.045. It replaces
        // the dark colour instead of being blended over it.
        if (y < 0.045f) c = Rgba{kAcento.r, kAcento.g, kAcento.b, 0.85f * (1 - gui::Suave(0.02f, 0.045f, y))};
        return c;
    });
}

eng::TexturePtr Panel() {
    return Registrada(kPanel, 512, 160, [](float x, float y) {
        // 3.2 is 512 / 160 and the pixel is one over the height. Both must change with the
        // picture's size, or the corners turn oval and the edges blur. The same holds for the
        // other painters.
        return PanelCristal(x, y, 3.2f, 0.12f, 1.0f / 160, &kAcento, 0.012f);
    });
}

eng::TexturePtr PanelTexto() {
    return Registrada(kPanelTexto, 384, 160, [](float x, float y) { return PanelCristal(x, y, 2.4f, 0.12f, 1.0f / 160); });
}

eng::TexturePtr Aviso() {
    return Registrada(kAviso, 512, 128, [](float x, float y) {
        return PanelCristal(x, y, 4.0f, 0.16f, 1.0f / 128, &kAcento, 0.018f);
    });
}

eng::TexturePtr FondoBarra() {
    return Registrada(kFondoBarra, 256, 32, [](float x, float y) {
        // A radius of 0.45 is nearly half the height, which makes the ends almost round.
        // FondoBarraRpm uses the same radius, so the two bars match.
        const float dentro = Rectangulo(x, y, 8, 0.45f, 1.0f / 32);
        return Rgba{0.12f, 0.13f, 0.15f, 0.85f * dentro};
    });
}

eng::TexturePtr FondoBarraRpm() {
    // Ticks every thousand revs and the red zone above seven thousand.
    return Registrada(kFondoBarraRpm, 512, 32, [](float x, float y) {
        const float dentro = Rectangulo(x, y, 16, 0.45f, 1.0f / 32);
        Rgba c{0.12f, 0.13f, 0.15f, 0.85f};
        // The bar stands for eight thousand revs, so 7 / 8 of its width is seven thousand.
        if (x > 7.0f / 8.0f) c = Mezcla(c, Rgba{0.55f, 0.06f, 0.05f, 0.9f}, 0.7f);
        // The distance to the nearest division, measured in divisions: x 0.38 gives 3.04 and so
        // 0.04, which is under the limit of 0.096 and is drawn as a tick. Ticks fill only the
        // lower 35 % of the height.
        const float marca = std::fabs(x * 8 - std::round(x * 8));
        if (marca < 0.012f * 8 && y < 0.35f) c = Mezcla(c, Rgba{0.7f, 0.7f, 0.72f, 1}, 0.8f);
        return ConAlfa(c, dentro);
    });
}

// A bar drawn at any width: only a vertical shade, so stretching it shows nothing.
eng::TexturePtr Barra(const char* ruta, Rgba abajo, Rgba arriba) {
    return Registrada(ruta, 8, 32, [abajo, arriba](float, float y) {
        Rgba c = Mezcla(abajo, arriba, y);
        if (y > 0.62f && y < 0.8f) c = Mezcla(c, Rgba{1, 1, 1, 1}, 0.35f);  // a highlight
        return c;
    });
}

// ---- signs --------------------------------------------------------------------

eng::TexturePtr LowGrip() {
    // An amber plate: a warning triangle beside a car's skid marks.
    return Registrada(kLowGrip, 384, 128, [](float x, float y) {
        const float p = 1.0f / 128, aspecto = 3;
        const float fondo = Rectangulo(x, y, aspecto, 0.22f, p);
        // Plain amber at the top, turning orange towards the bottom, because the blend factor is 1
        // - y.
        Rgba c = ConAlfa(Mezcla(kAcento, Rgba{0.95f, 0.50f, 0.05f, 1}, 1 - y), fondo);
        // From here the shapes use X, which runs from 0 to 3, so that discs stay round and strokes
        // keep an even width.
        const float X = x * aspecto;
        float tinta = Poligono(X, y, {{0.7f, 0.18f}, {1.3f, 0.18f}, {1.0f, 0.84f}}, p);
        const float hueco = Poligono(X, y, {{0.82f, 0.27f}, {1.18f, 0.27f}, {1.0f, 0.66f}}, p);
        // Taking the inner triangle out of the outer one leaves a thick outline. The clamp removes
        // negative values, and the stroke and the disc that follow put an exclamation mark in the
        // hollow.
        tinta = std::max(tinta - hueco, 0.0f);
        tinta = std::max(tinta, gui::Trazo(X, y, 1.0f, 0.57f, 1.0f, 0.42f, 0.055f, p));
        tinta = std::max(tinta, gui::Disco(X, y, 1.0f, 0.34f, 0.03f, p));
        for (int k = 0; k < 2; ++k) {  // two wavy skid marks
            // The marks run around X 1.65 and 2.10, each swinging 0.18 to either side for one and
            // a half waves. Each is a chain of short strokes, and a stroke ends where the next
            // begins, so no gap shows.
            const float base = 1.65f + 0.45f * static_cast<float>(k);
            for (float s = 0; s < 1.0f; s += 0.02f) {
                const float ax = base + 0.18f * std::sin(s * 2 * kPi * 1.5f), ay = 0.18f + 0.66f * s;
                const float bx = base + 0.18f * std::sin((s + 0.02f) * 2 * kPi * 1.5f), by = ay + 0.66f * 0.02f;
                tinta = std::max(tinta, gui::Trazo(X, y, ax, ay, bx, by, 0.07f, p));
            }
        }
        return Sobre(ConAlfa(kTinta, tinta * fondo), c);
    });
}

eng::TexturePtr PistaMojada() {
    // A blue drop over the waves of a wet road, on a round plate.
    return Registrada(kPistaMojada, 128, 128, [](float x, float y) {
        const float p = 1.0f / 128;
        const float plato = gui::Disco(x, y, 0.5f, 0.5f, 0.47f, p);
        Rgba c = ConAlfa(Rgba{0.06f, 0.22f, 0.55f, 0.92f}, plato);
        c = Sobre(ConAlfa(kBlanco, gui::Anillo(x, y, 0.5f, 0.5f, 0.445f, 0.04f, p)), c);
        // The drop is a disc joined to a triangle. The triangle's base at y 0.56 is 0.28 wide and
        // lies just within the disc there, so the outline passes smoothly into the point at y
        // 0.82.
        float gota = std::max(gui::Disco(x, y, 0.5f, 0.5f, 0.16f, p),
                              Poligono(x, y, {{0.36f, 0.56f}, {0.64f, 0.56f}, {0.5f, 0.82f}}, p));
        float ola = 0;
        for (float s = 0.18f; s < 0.8f; s += 0.02f) {
            // The wave swings 0.03 around y 0.25, well below the drop, whose disc ends at y 0.34.
            const float ay = 0.25f + 0.03f * std::sin(s * 2 * kPi * 2.5f);
            const float by = 0.25f + 0.03f * std::sin((s + 0.02f) * 2 * kPi * 2.5f);
            ola = std::max(ola, gui::Trazo(x, y, s, ay, s + 0.02f, by, 0.045f, p));
        }
        return Sobre(ConAlfa(kBlanco, std::max(gota, ola) * plato), c);
    });
}

eng::TexturePtr FlechaTrasera() {
    // Two chevrons pointing down: a car close behind.
    return Registrada(kFlechaTrasera, 128, 128, [](float x, float y) {
        const float p = 1.0f / 128;
        float glifo = 0, contorno = 0;
        // The same V is drawn twice, 0.26 apart: the tips fall at y 0.21 and 0.47, the arm ends at
        // 0.49 and 0.75. Gathering both into one coverage before colouring keeps the outline of
        // one from covering the other.
        for (float dy : {0.0f, 0.26f}) {
            const float ax = 0.18f, ay = 0.62f + dy - 0.13f, bx = 0.5f, by = 0.34f + dy - 0.13f, cx = 0.82f;
            glifo = std::max({glifo, gui::Trazo(x, y, ax, ay, bx, by, 0.11f, p), gui::Trazo(x, y, bx, by, cx, ay, 0.11f, p)});
            contorno = std::max({contorno, gui::Trazo(x, y, ax, ay, bx, by, 0.19f, p),
                                 gui::Trazo(x, y, bx, by, cx, ay, 0.19f, p)});
        }
        // A glyph coverage of 0 leaves just the dark outline, so the chevrons can be laid on in
        // yellow instead of white.
        Rgba c = GlifoContorneado(0, contorno);
        return Sobre(ConAlfa(Rgba{1.0f, 0.86f, 0.2f, 1}, glifo), c);
    });
}

eng::TexturePtr EtiquetaRival() {
    return Registrada(kEtiquetaRival, 512, 96, [](float x, float y) {
        const float p = 1.0f / 96;
        // A radius of 0.5 is half the height, which makes both ends full half circles.
        const float dentro = Rectangulo(x, y, 512.0f / 96, 0.5f, p);
        Rgba c{0.02f, 0.02f, 0.03f, 0.95f};
        const float filo = gui::Suave(-0.08f, -0.08f + p, gui::DistanciaRectanguloRedondeado(x, y, 512.0f / 96, 0.5f));
        c = Mezcla(c, Rgba{0.9f, 0.9f, 0.92f, 1}, filo * 0.9f);
        return ConAlfa(c, dentro);
    });
}

eng::TexturePtr Fila(const char* ruta, bool player) {
    return Registrada(ruta, 512, 64, [player](float x, float y) {
        const float aspecto = 8;
        const float dentro = Rectangulo(x, y, aspecto, 0.25f, 1.0f / 64);
        Rgba c = player ? Rgba{0.45f, 0.32f, 0.02f, 0.88f} : Rgba{0.05f, 0.06f, 0.08f, 0.72f};
        c.r += 0.05f * y;
        c.g += 0.05f * y;
        c.b += 0.05f * y;
        // The cell is the first 11 % of the row, about 56 of 512 pixels; text placed over the row
        // has to agree with this width.
        if (x < 0.11f) c = Mezcla(c, player ? kAcento : Rgba{0.22f, 0.24f, 0.28f, 0.9f}, 0.85f);  // the place number's cell
        return ConAlfa(c, dentro);
    });
}

// ---- minimap --------------------------------------------------------------------

eng::TexturePtr MarcoMiniMapa() {
    return Registrada(kMarcoMiniMapa, 384, 256, [](float x, float y) {
        const float p = 1.0f / 256;
        const float d = gui::DistanciaRectanguloRedondeado(x, y, 1.5f, 0.08f);
        const float dentro = 1 - gui::Suave(-p, p, d);
        // The light frame takes the outer 0.035 of the height. `fino` reaches in to 0.05, and the
        // factor 1 - marco leaves of it only a thin dark line inside the frame. Further in both
        // are 0, so the middle stays transparent and the map can show through.
        const float marco = dentro * gui::Suave(-0.035f - p, -0.035f + p, d);
        const float fino = dentro * gui::Suave(-0.05f - p, -0.05f + p, d) * (1 - marco);
        return Sobre(ConAlfa(Rgba{0.85f, 0.87f, 0.9f, 1}, marco), ConAlfa(kTinta, fino * 0.6f));
    });
}

eng::TexturePtr MarcaPlayer() {
    // An arrow pointing along the car (up in the picture), amber with a dark rim.
    return Registrada(kMarcaPlayer, 128, 128, [](float x, float y) {
        const float p = 1.0f / 128;
        // The third point is a notch between the two tails, so the outline is concave. The fill
        // below repeats the four points further in, and the dark shape stays visible around it as
        // the rim.
        const float rim = Poligono(x, y, {{0.5f, 0.97f}, {0.9f, 0.06f}, {0.5f, 0.26f}, {0.1f, 0.06f}}, p);
        const float relleno = Poligono(x, y, {{0.5f, 0.86f}, {0.8f, 0.14f}, {0.5f, 0.33f}, {0.2f, 0.14f}}, p);
        return Sobre(ConAlfa(kAcento, relleno), ConAlfa(kTinta, rim));
    });
}

eng::TexturePtr MarcaRival() {
    return Registrada(kMarcaRival, 64, 64, [](float x, float y) {
        const float p = 1.0f / 64;
        // The dark disc is 0.14 larger in radius than the light one, which leaves a ring about 9
        // pixels wide on this 64-pixel picture.
        return Sobre(ConAlfa(Rgba{0.92f, 0.93f, 0.96f, 1}, gui::Disco(x, y, 0.5f, 0.5f, 0.33f, p)),
                     ConAlfa(kTinta, gui::Disco(x, y, 0.5f, 0.5f, 0.47f, p)));
    });
}

eng::TexturePtr MarcaCoche() {
    // A chevron that floats over the player's car, pointing down at it.
    return Registrada(kMarcaCoche, 128, 128, [](float x, float y) {
        const float p = 1.0f / 128;
        // The point at y 0.1 is the lowest one, since y grows upwards, so the triangle points
        // down.
        const float rim = Poligono(x, y, {{0.08f, 0.9f}, {0.92f, 0.9f}, {0.5f, 0.1f}}, p);
        const float relleno = Poligono(x, y, {{0.2f, 0.83f}, {0.8f, 0.83f}, {0.5f, 0.27f}}, p);
        return Sobre(ConAlfa(kAcento, relleno), ConAlfa(kTinta, rim * 0.9f));
    });
}

// ---- touch zones ------------------------------------------------------------------

// A round pad: a dark disc with a light rim behind a white glyph.
Rgba Pad(float x, float y, float glifo, float contorno) {
    // The softening is fixed because the picture's size is not passed in. FlechaGiro and Pedal
    // both paint 256 pixels, where 1 / 160 is about 1.6 pixels.
    const float p = 1.0f / 160;
    Rgba c = ConAlfa(Rgba{0.05f, 0.05f, 0.06f, 0.85f}, gui::Disco(x, y, 0.5f, 0.5f, 0.47f, p));
    c = Sobre(ConAlfa(kBlanco, gui::Anillo(x, y, 0.5f, 0.5f, 0.45f, 0.04f, p)), c);
    return Sobre(GlifoContorneado(glifo, contorno), c);
}

eng::TexturePtr FlechaGiro(const char* ruta, bool derecha) {
    return Registrada(ruta, 256, 256, [derecha](float x, float y) {
        const float p = 1.0f / 256;
        // The left arrow is the right one read in mirror image: x 0.1 in its picture samples X
        // 0.9. Only one set of points has to be maintained.
        const float X = derecha ? x : 1 - x;
        // `e` pushes the outline outwards: 0 gives the glyph and 0.035 its dark contour. Both come
        // from the same seven points, so they stay aligned.
        auto forma = [&](float e) {
            return Poligono(X, y, {{0.26f - e, 0.42f - e * 0.5f}, {0.52f, 0.42f - e * 0.5f}, {0.52f, 0.27f - e},
                                   {0.78f + e, 0.5f}, {0.52f, 0.73f + e}, {0.52f, 0.58f + e * 0.5f},
                                   {0.26f - e, 0.58f + e * 0.5f}},
                            p);
        };
        return Pad(x, y, forma(0), forma(0.035f));
    });
}

eng::TexturePtr Pedal(const char* ruta, bool acelerador) {
    return Registrada(ruta, 256, 256, [acelerador](float x, float y) {
        const float p = 1.0f / 256;
        float glifo, contorno;
        if (acelerador) {
            // A tall pedal with grooves.
            auto placa = [&](float e) {
                return Poligono(x, y, {{0.38f - e, 0.2f - e}, {0.62f + e, 0.2f - e}, {0.66f + e, 0.8f + e}, {0.34f - e, 0.8f + e}}, p);
            };
            glifo = placa(0);
            // Each groove takes away up to 0.9 of the coverage, so the dark contour behind the
            // glyph shows through it. The clamp that follows is needed because overlapping soft
            // edges can go below 0.
            for (float gy : {0.35f, 0.5f, 0.65f}) glifo -= gui::Trazo(x, y, 0.42f, gy, 0.58f, gy, 0.04f, p) * 0.9f;
            glifo = std::max(glifo, 0.0f);
            contorno = placa(0.035f);
        } else {
            // A wide brake pedal.
            auto placa = [&](float e) {
                return Poligono(x, y, {{0.24f - e, 0.3f - e}, {0.76f + e, 0.3f - e}, {0.72f + e, 0.68f + e}, {0.28f - e, 0.68f + e}}, p);
            };
            glifo = placa(0);
            // The grooves are vertical here and horizontal on the accelerator, so the pedals
            // differ in shape as well as in the rim's colour.
            for (float gx : {0.38f, 0.5f, 0.62f}) glifo -= gui::Trazo(x, y, gx, 0.38f, gx, 0.6f, 0.04f, p) * 0.9f;
            glifo = std::max(glifo, 0.0f);
            contorno = placa(0.035f);
        }
        Rgba c = Pad(x, y, glifo, contorno);
        // Green for go, red for stop, on the rim.
        const Rgba color = acelerador ? Rgba{0.2f, 0.85f, 0.3f, 1} : Rgba{0.95f, 0.2f, 0.15f, 1};
        // Laid over Pad's white rim at the same radius but slightly narrower, 0.035 against 0.04,
        // so the colour takes the middle of the rim.
        return Sobre(ConAlfa(color, gui::Anillo(x, y, 0.5f, 0.5f, 0.45f, 0.035f, p)), c);
    });
}

eng::TexturePtr FranjaFreno() {
    // The brake strip along the bottom: a red edge on top and a pedal in the middle.
    return Registrada(kFranjaFreno, 1024, 160, [](float x, float y) {
        const float p = 1.0f / 160, aspecto = 1024.0f / 160;
        // The strip stays see-through: alpha runs from 0.35 at the bottom to 0.60 at the top.
        Rgba c{0.05f, 0.05f, 0.06f, 0.35f + 0.25f * y};
        const float filo = gui::Suave(0.93f - p, 0.93f + p, y);
        c = Sobre(ConAlfa(Rgba{0.95f, 0.2f, 0.15f, 1}, filo), c);
        // Stretches x about the centre so the pedal keeps its proportions on a strip 6.4 times as
        // wide as it is high. The base from 0.3 to 0.7 in X covers about 64 of the 1024 pixels.
        const float X = (x - 0.5f) * aspecto + 0.5f;
        auto placa = [&](float e) {
            return Poligono(X, y, {{0.3f - e, 0.25f - e}, {0.7f + e, 0.25f - e}, {0.67f + e, 0.7f + e}, {0.33f - e, 0.7f + e}}, p);
        };
        return Sobre(GlifoContorneado(placa(0), placa(0.035f)), c);
    });
}

eng::TexturePtr Mitad(const char* ruta, bool derecha) {
    // Scheme 2's halves take the touches over the whole screen: only a thin
    // line where they meet, so the race stays in view.
    return Registrada(ruta, 64, 64, [derecha](float x, float) {
        // The distance from the side where the halves meet: the left side of the right half, the
        // right side of the left one. The line fades out within 0.05, about 3 of 64 pixels.
        const float borde = derecha ? x : 1 - x;
        return Rgba{1, 1, 1, 0.5f * (1 - gui::Suave(0.0f, 0.05f, borde))};
    });
}

// Fully transparent: the zone has a picture but shows nothing. Four pixels a side are enough
// because they are all the same.
eng::TexturePtr MitadVolante() { return Registrada(kMitadVolante, 4, 4, [](float, float) { return Rgba{1, 1, 1, 0}; }); }

eng::TexturePtr Volante() {
    // A racing wheel seen from the driver: flat-bottomed rim, grips, a centre
    // plate and an amber mark at the top.
    return Registrada(kVolante, 500, 300, [](float x, float y) {
        const float p = 1.0f / 300, aspecto = 500.0f / 300;
        // Coordinates centred on the wheel in units of its height: X runs from about -0.83 to 0.83
        // and Y from -0.5 to 0.5.
        const float X = (x - 0.5f) * aspecto, Y = y - 0.5f;
        // Dividing X by 1.05 makes the rim 5 % wider than it is high. The rim is the band within
        // 0.055 of radius 0.4.
        const float r = std::hypot(X / 1.05f, Y);
        const float aro = 1 - gui::Suave(-p, p, std::fabs(r - 0.4f) - 0.055f);
        // Everything of the ring below Y -0.36 is dropped, and a straight bar at that height
        // closes the gap, which gives the flat bottom.
        const float corte = Y < -0.36f ? 1.0f : 0.0f;
        float borde = aro * (1 - corte);
        borde = std::max(borde, gui::Trazo(X, Y, -0.3f, -0.36f, 0.3f, -0.36f, 0.1f, p));
        const float agarre = (std::fabs(X) > 0.33f && std::fabs(Y) < 0.2f) ? aro : 0.0f;
        // Rectangulo expects 0 to 1 across the shape, so the box from X -0.24 to 0.24 and Y -0.2
        // to 0.14 is mapped onto that range. The mapping enlarges distances by 1 / 0.34, close to
        // 3, hence p * 3 for the same softness.
        const float placa = Rectangulo((X + 0.24f) / 0.48f, (Y + 0.2f) / 0.34f, 0.48f / 0.34f, 0.25f, p * 3);
        const float brazos = std::max(gui::Trazo(X, Y, -0.38f, 0.02f, 0.38f, 0.02f, 0.09f, p),
                                      gui::Trazo(X, Y, 0, -0.02f, 0, -0.36f, 0.1f, p));
        Rgba c = ConAlfa(Rgba{0.10f, 0.10f, 0.11f, 0.92f}, std::max({borde, brazos, placa}));
        c = Sobre(ConAlfa(Rgba{0.22f, 0.22f, 0.24f, 1}, agarre), c);
        const float botones = std::max({gui::Disco(X, Y, -0.13f, 0.0f, 0.035f, p), gui::Disco(X, Y, 0.13f, 0.0f, 0.035f, p),
                                        gui::Disco(X, Y, -0.13f, -0.11f, 0.03f, p), gui::Disco(X, Y, 0.13f, -0.11f, 0.03f, p)});
        c = Sobre(ConAlfa(Rgba{0.85f, 0.2f, 0.15f, 1}, botones * placa), c);
        // Limits the mark to a narrow piece of the rim at the top; the product with `aro` gives it
        // the rim's curve.
        const float marca = aro * (std::fabs(X) < 0.035f && Y > 0.3f ? 1.0f : 0.0f);
        c = Sobre(ConAlfa(kAcento, marca), c);
        // A ring slightly wider than the rim, 0.06 against 0.055. It goes underneath everything
        // else, so only a thin light line shows along the rim's edges.
        const float contorno = 1 - gui::Suave(-p, p, std::fabs(r - 0.4f) - 0.06f);
        return Sobre(c, ConAlfa(kBlanco, contorno * 0.5f * (1 - corte)));
    });
}

}  // namespace

// Registration and painting both take their path from these helpers, so a picture's name cannot
// drift from its key.
std::string RutaDesgaste(int k) { return "HUD/Desgaste_" + std::to_string(k); }
std::string RutaTiempo(int k) { return "HUD/Tiempo_" + std::to_string(k); }

eng::TexturePtr ImagenDesgaste(int k) {
    // `k` is the wear in percent. 25 leaves 0.75 and is green, 50 is yellow, 80 leaves 0.2 and is
    // red. Values outside 0 to 100 are clamped for the drawing, but the path keeps `k` as given.
    const float queda = 1 - std::clamp(k, 0, 100) / 100.0f;  // condition left
    // Green down to 60 %, then yellow, red below 30 %.
    const Rgba color = queda > 0.6f ? Rgba{0.2f, 0.85f, 0.3f, 1}
                       : queda > 0.3f ? Rgba{1.0f, 0.8f, 0.1f, 1}
                                      : Rgba{0.95f, 0.2f, 0.15f, 1};
    return gui::Pintar(RutaDesgaste(k), 128, 128, [queda, color](float x, float y) {
        const float p = 1.0f / 128;
        const float pista = gui::Anillo(x, y, 0.5f, 0.5f, 0.445f, 0.08f, p);
        // Clockwise from the top.
        float angulo = std::atan2(x - 0.5f, y - 0.5f) / (2 * kPi);
        if (angulo < 0) angulo += 1;
        // Covers the turn from 0 up to `queda`: with 0.75 left the colour runs from the top round
        // to the left side. The 0.004 softens the end of the arc.
        const float lleno = 1 - gui::Suave(queda - 0.004f, queda + 0.004f, angulo);
        Rgba c = ConAlfa(Rgba{0.1f, 0.1f, 0.12f, 0.75f}, pista);
        c = Sobre(ConAlfa(color, pista * lleno), c);
        // A wider ring with the track taken out leaves a dark border on both sides of the gauge.
        return Sobre(ConAlfa(kTinta, gui::Anillo(x, y, 0.5f, 0.5f, 0.445f, 0.105f, p) * (1 - pista) * 0.8f), c);
    });
}

// 0 draws a sun, 1 a sun behind a cloud, 2 a cloud with rain and 3 a moon with stars. For another
// `k` no branch applies and the picture stays transparent.
eng::TexturePtr ImagenTiempo(int k) {
    return gui::Pintar(RutaTiempo(k), 128, 128, [k](float x, float y) {
        const float p = 1.0f / 128;
        // The cloud is three discs over a flat base. `e` enlarges it for the dark outline, while
        // `dx` and `dy` move it.
        auto nube = [&](float e, float dx, float dy) {
            return std::max({gui::Disco(x, y, 0.40f + dx, 0.52f + dy, 0.16f + e, p),
                             gui::Disco(x, y, 0.60f + dx, 0.48f + dy, 0.13f + e, p),
                             gui::Disco(x, y, 0.27f + dx, 0.43f + dy, 0.10f + e, p),
                             Poligono(x, y, {{0.27f + dx, 0.33f + dy - e}, {0.73f + dx, 0.33f + dy - e},
                                             {0.73f + dx, 0.45f + dy}, {0.27f + dx, 0.45f + dy}}, p)});
        };
        const Rgba sol{1.0f, 0.78f, 0.15f, 1};
        Rgba c{0, 0, 0, 0};
        if (k == 0 || k == 1) {
            // Beside a cloud the sun is smaller and shifted up and to the right, so the cloud
            // painted later hides only its lower part.
            const float cx = k == 0 ? 0.5f : 0.62f, cy = k == 0 ? 0.5f : 0.64f, r = k == 0 ? 0.19f : 0.15f;
            float rayos = 0;
            for (int i = 0; i < 8; ++i) {
                const float a = i * kPi / 4;
                rayos = std::max(rayos, gui::Trazo(x, y, cx + std::cos(a) * (r + 0.07f), cy + std::sin(a) * (r + 0.07f),
                                                    cx + std::cos(a) * (r + 0.15f), cy + std::sin(a) * (r + 0.15f), 0.05f, p));
            }
            const float disco = gui::Disco(x, y, cx, cy, r, p);
            c = Sobre(ConAlfa(sol, std::max(disco, rayos)), ConAlfa(kTinta, gui::Disco(x, y, cx, cy, r + 0.03f, p) * 0.6f));
        }
        if (k == 3) {
            // The crescent is a disc less a second one shifted up and to the right; the clamp
            // removes the negative part outside the first disc.
            const float luna = std::max(gui::Disco(x, y, 0.48f, 0.52f, 0.24f, p) - gui::Disco(x, y, 0.6f, 0.6f, 0.21f, p), 0.0f);
            c = ConAlfa(Rgba{0.92f, 0.92f, 0.80f, 1}, luna);
            for (auto [sx, sy] : {std::pair{0.75f, 0.28f}, {0.82f, 0.55f}, {0.25f, 0.82f}})
                c = Sobre(ConAlfa(kBlanco, gui::Disco(x, y, sx, sy, 0.025f, p)), c);
        }
        if (k == 1 || k == 2) {
            // The rain cloud is raised by 0.1 to leave room for the drops beneath it.
            const float dy = k == 2 ? 0.1f : -0.02f;
            const Rgba gris = k == 2 ? Rgba{0.74f, 0.78f, 0.85f, 1} : Rgba{0.92f, 0.94f, 0.97f, 1};
            // The order matters: the enlarged dark cloud goes over the sun first and the grey one
            // on top, which leaves an outline that also separates cloud from sun.
            c = Sobre(ConAlfa(gris, nube(0, -0.02f, dy)), Sobre(ConAlfa(kTinta, nube(0.03f, -0.02f, dy) * 0.7f), c));
        }
        if (k == 2) {
            float gotas = 0;
            for (float gx : {0.32f, 0.5f, 0.68f})
                gotas = std::max(gotas, gui::Trazo(x, y, gx + 0.04f, 0.36f, gx - 0.02f, 0.14f, 0.045f, p));
            c = Sobre(ConAlfa(Rgba{0.35f, 0.65f, 1.0f, 1}, gotas), c);
        }
        return c;
    });
}

// Hands the engine painters, not finished pictures. Painters that take arguments are wrapped in a
// lambda, and the path inside it has to be the same as the key it is registered under.
void RegistrarImagenesHUD(eng::Engine& engine) {
    engine.registerTexture(kBandaSuperior, BandaSuperior);
    engine.registerTexture(kPanel, Panel);
    engine.registerTexture(kPanelTexto, PanelTexto);
    engine.registerTexture(kAviso, Aviso);
    engine.registerTexture(kFondoBarra, FondoBarra);
    engine.registerTexture(kFondoBarraRpm, FondoBarraRpm);
    engine.registerTexture(kBarraRpm, [] { return Barra(kBarraRpm, {0.85f, 0.25f, 0.05f, 1}, {1.0f, 0.62f, 0.12f, 1}); });
    engine.registerTexture(kBarraGasolina,
                           [] { return Barra(kBarraGasolina, {0.85f, 0.55f, 0.02f, 1}, {1.0f, 0.85f, 0.25f, 1}); });
    engine.registerTexture(kLowGrip, LowGrip);
    engine.registerTexture(kPistaMojada, PistaMojada);
    engine.registerTexture(kFlechaTrasera, FlechaTrasera);
    engine.registerTexture(kEtiquetaRival, EtiquetaRival);
    engine.registerTexture(kFilaPlayer, [] { return Fila(kFilaPlayer, true); });
    engine.registerTexture(kFilaIA, [] { return Fila(kFilaIA, false); });
    engine.registerTexture(kMarcoMiniMapa, MarcoMiniMapa);
    engine.registerTexture(kMarcaPlayer, MarcaPlayer);
    engine.registerTexture(kMarcaRival, MarcaRival);
    engine.registerTexture(kMarcaCoche, MarcaCoche);
    engine.registerTexture(kVolante, Volante);
    engine.registerTexture(kFlechaIzquierda, [] { return FlechaGiro(kFlechaIzquierda, false); });
    engine.registerTexture(kFlechaDerecha, [] { return FlechaGiro(kFlechaDerecha, true); });
    engine.registerTexture(kAcelerador, [] { return Pedal(kAcelerador, true); });
    engine.registerTexture(kFreno, [] { return Pedal(kFreno, false); });
    engine.registerTexture(kFranjaFreno, FranjaFreno);
    engine.registerTexture(kMitadIzquierda, [] { return Mitad(kMitadIzquierda, false); });
    engine.registerTexture(kMitadDerecha, [] { return Mitad(kMitadDerecha, true); });
    engine.registerTexture(kMitadVolante, MitadVolante);
    // 101 pictures, one for each whole percent with both ends included. `k` is captured by value,
    // since a reference would point at the loop's own counter.
    for (int k = 0; k <= 100; ++k) engine.registerTexture(RutaDesgaste(k), [k] { return ImagenDesgaste(k); });
    for (int k = 0; k < 4; ++k) engine.registerTexture(RutaTiempo(k), [k] { return ImagenTiempo(k); });
}

}  // namespace content::hud
