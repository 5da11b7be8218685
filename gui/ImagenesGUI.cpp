/*
 * Paints the GUI's pictures from formulas. Shape helpers turn a signed distance, negative inside,
 * into a coverage from 0 to 1 with a soft edge, and plates, frames and glyphs are combinations of
 * these coverages. Each picture hands a per-pixel colour function to the painter, which stores the
 * result as RGBA bytes. The engine is given the factories by path rather than finished textures.
 * Coordinates run from 0 to 1 with y upwards.
 */
#include "gui/ImagenesGUI.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "gui/PinturaGUI.h"

namespace gui {


// A picture whose pixel (x, y) (from the bottom left, in 0..1 of its size)
// takes the colour of `pintar`, painted when the picture is first needed.
eng::TexturePtr Pintar(const std::string& nombre, int ancho, int alto,
                       const std::function<Rgba(float, float)>& pintar) {
    auto t = std::make_shared<eng::Texture>();
    t->name = nombre;
    t->width = ancho;
    t->height = alto;
    // The colour function and the sizes are captured by value because painting can happen after
    // this function has returned.
    t->paint([ancho, alto, pintar](std::vector<std::uint8_t>& pixeles) {
        // Clamping comes first, since a value outside 0..1 would not fit a byte; 0.5 becomes 128.
        auto byte = [](float v) { return static_cast<std::uint8_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)); };
        for (int y = 0; y < alto; ++y)
            for (int x = 0; x < ancho; ++x) {
                // Samples the pixel's centre: column 0 of 128 gives x = 0.0039, not 0.
                const Rgba c = pintar((static_cast<float>(x) + 0.5f) / static_cast<float>(ancho),
                                      (static_cast<float>(y) + 0.5f) / static_cast<float>(alto));
                // Rows are stored bottom first, four bytes a pixel: x = 2, y = 1 in a picture 128
                // wide starts at byte 520.
                std::uint8_t* p = &pixeles[(static_cast<std::size_t>(y) * static_cast<std::size_t>(ancho) +
                                            static_cast<std::size_t>(x)) * 4];
                p[0] = byte(c.r);
                p[1] = byte(c.g);
                p[2] = byte(c.b);
                p[3] = byte(c.a);
            }
    });
    return t;
}

// Signed distance (in fractions of the smaller side) from a rounded rectangle
// that fills the picture with corners of radius `radio`; negative inside.
float DistanciaRectanguloRedondeado(float x, float y, float aspecto, float radio) {
    // Work in a space where the short side is 1.
    float px = (x - 0.5f) * aspecto, py = y - 0.5f;
    // Half extents of the inner rectangle whose corners are the centres of the arcs; the radius
    // must be at most half the short side. With aspect 3 and radius 0.1 they are 1.4 and 0.4, so
    // the picture's centre gives -0.5 and the middle of its right edge gives 0.
    float hx = 0.5f * aspecto - radio, hy = 0.5f - radio;
    float qx = std::fabs(px) - hx, qy = std::fabs(py) - hy;
    float fuera = std::hypot(std::max(qx, 0.0f), std::max(qy, 0.0f));
    return fuera + std::min(std::max(qx, qy), 0.0f) - radio;
}

// Smooth step from 0 at borde0 to 1 at borde1, flat at both ends; the borders must differ, or it
// divides by zero. A quarter of the way gives 0.156, halfway 0.5.
float Suave(float borde0, float borde1, float v) {
    float t = std::clamp((v - borde0) / (borde1 - borde0), 0.0f, 1.0f);
    return t * t * (3 - 2 * t);
}

// A light grey rounded plate with a soft top-to-bottom shade.
Rgba Placa(float x, float y, float aspecto, float radio, float gris_bajo, float gris_alto, float pixel) {
    const float d = DistanciaRectanguloRedondeado(x, y, aspecto, radio);
    // The edge fades over one `pixel` on either side, with coverage 0.5 exactly on the outline.
    const float cobertura = 1.0f - Suave(-pixel, pixel, d);
    const float g = gris_bajo + (gris_alto - gris_bajo) * y;
    const float filo = 1.0f - 0.12f * Suave(-0.04f, 0.0f, d);  // a darker rim
    return {g * filo, g * filo, g * filo, cobertura};
}

// Coverage of a segment of width `grosor` from a to b at point p.
float Trazo(float px, float py, float ax, float ay, float bx, float by, float grosor, float pixel) {
    const float vx = bx - ax, vy = by - ay;
    // The projection is clamped to the segment, which gives the stroke round ends; a and b must
    // differ, or the squared length divides by zero.
    const float t = std::clamp(((px - ax) * vx + (py - ay) * vy) / (vx * vx + vy * vy), 0.0f, 1.0f);
    const float d = std::hypot(px - (ax + t * vx), py - (ay + t * vy)) - grosor * 0.5f;
    return 1.0f - Suave(-pixel, pixel, d);
}

float Disco(float px, float py, float cx, float cy, float r, float pixel) {
    return 1.0f - Suave(-pixel, pixel, std::hypot(px - cx, py - cy) - r);
}

// The thickness is centred on the radius: r = 0.32 with 0.06 covers distances 0.29 to 0.35.
float Anillo(float px, float py, float cx, float cy, float r, float grosor, float pixel) {
    return 1.0f - Suave(-pixel, pixel, std::fabs(std::hypot(px - cx, py - cy) - r) - grosor * 0.5f);
}

// An icon: a light plate with a dark glyph of the given coverage.
Rgba Icono(float x, float y, float cobertura_glifo) {
    Rgba base = Placa(x, y, 1.0f, 0.22f, 0.80f, 0.94f, 1.0f / 96.0f);
    const float k = std::clamp(cobertura_glifo, 0.0f, 1.0f);
    const float tinta = 0.12f;
    // Blends the plate towards the ink but keeps the plate's alpha, so a glyph cannot show beyond
    // the plate.
    return {base.r + (tinta - base.r) * k, base.g + (tinta - base.g) * k, base.b + (tinta - base.b) * k, base.a};
}

eng::TexturePtr ImagenFondoPanel() {
    // Panels are mostly about three times wider than high.
    return Pintar(kImagenFondoPanel, 384, 128, [](float x, float y) {
        // The aspect must match the picture's 384:128, or the corners come out stretched.
        return Placa(x, y, 3.0f, 0.1f, 0.82f, 0.90f, 1.0f / 64.0f);
    });
}

eng::TexturePtr ImagenFondoBoton() {
    return Pintar(kImagenFondoBoton, 256, 128, [](float x, float y) {
        return Placa(x, y, 2.0f, 0.18f, 0.78f, 0.96f, 1.0f / 64.0f);
    });
}

eng::TexturePtr ImagenBordeSeleccion() {
    return Pintar(kImagenBordeSeleccion, 256, 128, [](float x, float y) {
        const float d = DistanciaRectanguloRedondeado(x, y, 2.0f, 0.18f);
        const float pixel = 1.0f / 64.0f;
        // Outer coverage times an inner cut-off leaves a band 0.07 deep, about 9 of the 128 rows.
        // Size and radius match the button's plate, so the outlines coincide.
        const float marco = (1.0f - Suave(-pixel, pixel, d)) * Suave(-0.07f - pixel, -0.07f + pixel, d);
        return Rgba{1.0f, 0.86f, 0.25f, marco};
    });
}

eng::TexturePtr ImagenFondoEscena() {
    return Pintar(kImagenFondoEscena, 128, 128, [](float x, float y) {
        // One whole sine period across the width makes the left and right edges meet.
        const float v = 0.14f + 0.16f * y + 0.04f * std::sin(x * 6.2831853f);
        return Rgba{v * 0.8f, v * 0.9f, v * 1.25f, 1.0f};
    });
}

eng::TexturePtr ImagenIconoMenu() {
    return Pintar(kImagenIconoMenu, 128, 128, [](float x, float y) {
        const float p = 1.0f / 64.0f, g = 0.08f;
        float k = Trazo(x, y, 0.22f, 0.50f, 0.50f, 0.76f, g, p);    // roof
        // Taking the maximum joins strokes without darkening the soft edges where they overlap.
        k = std::max(k, Trazo(x, y, 0.50f, 0.76f, 0.78f, 0.50f, g, p));
        k = std::max(k, Trazo(x, y, 0.30f, 0.50f, 0.30f, 0.24f, g, p));  // walls
        k = std::max(k, Trazo(x, y, 0.70f, 0.50f, 0.70f, 0.24f, g, p));
        k = std::max(k, Trazo(x, y, 0.30f, 0.24f, 0.70f, 0.24f, g, p));  // floor
        k = std::max(k, Trazo(x, y, 0.50f, 0.24f, 0.50f, 0.38f, g * 1.4f, p));  // door
        return Icono(x, y, k);
    });
}

eng::TexturePtr ImagenIconoInformacion() {
    return Pintar(kImagenIconoInformacion, 128, 128, [](float x, float y) {
        const float p = 1.0f / 64.0f;
        float k = Anillo(x, y, 0.5f, 0.5f, 0.32f, 0.06f, p);
        k = std::max(k, Disco(x, y, 0.5f, 0.66f, 0.05f, p));
        // With its round end the stem reaches 0.58 and the dot begins at 0.61, which leaves a gap
        // between them.
        k = std::max(k, Trazo(x, y, 0.5f, 0.30f, 0.5f, 0.54f, 0.08f, p));
        return Icono(x, y, k);
    });
}

eng::TexturePtr ImagenIconoCerrar() {
    return Pintar(kImagenIconoCerrar, 128, 128, [](float x, float y) {
        const float p = 1.0f / 64.0f;
        float k = std::max(Trazo(x, y, 0.28f, 0.28f, 0.72f, 0.72f, 0.1f, p),
                           Trazo(x, y, 0.28f, 0.72f, 0.72f, 0.28f, 0.1f, p));
        return Icono(x, y, k);
    });
}

eng::TexturePtr ImagenIconoCara() {
    return Pintar(kImagenIconoCara, 128, 128, [](float x, float y) {
        const float p = 1.0f / 64.0f;
        float k = Anillo(x, y, 0.5f, 0.5f, 0.33f, 0.05f, p);
        k = std::max(k, Disco(x, y, 0.39f, 0.58f, 0.045f, p));
        k = std::max(k, Disco(x, y, 0.61f, 0.58f, 0.045f, p));
        // The smile: the lower part of a ring.
        k = std::max(k, y < 0.44f ? Anillo(x, y, 0.5f, 0.50f, 0.17f, 0.05f, p) : 0.0f);
        return Icono(x, y, k);
    });
}

void RegistrarImagenesGUI(eng::Engine& engine) {
    engine.registerTexture(kImagenFondoPanel, ImagenFondoPanel);
    engine.registerTexture(kImagenFondoBoton, ImagenFondoBoton);
    engine.registerTexture(kImagenBordeSeleccion, ImagenBordeSeleccion);
    engine.registerTexture(kImagenFondoEscena, ImagenFondoEscena);
    engine.registerTexture(kImagenIconoMenu, ImagenIconoMenu);
    engine.registerTexture(kImagenIconoInformacion, ImagenIconoInformacion);
    engine.registerTexture(kImagenIconoCerrar, ImagenIconoCerrar);
    engine.registerTexture(kImagenIconoCara, ImagenIconoCara);
}

}  // namespace gui
