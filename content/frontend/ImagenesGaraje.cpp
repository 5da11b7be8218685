/*
 * Draws the garage's icons from signed distances, negative inside a shape. Simple shapes are
 * joined with min, intersected with max and cut out by max with a negated distance; the distance
 * becomes coverage at the end, in Cubre. Icono passes a distance function through Simbolo, which
 * gives those icons the same white body and dark outline. The bars, the frame, the round buttons
 * and the alert and video icons work out their own colours. registrarImagenesGaraje ties each path
 * to a builder, and some drawings serve two paths.
 */
#include "content/frontend/ImagenesGaraje.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "gui/PinturaGUI.h"
#include "engine/core/Engine.h"
#include "engine/core/Texture.h"

namespace content {

namespace {

using gui::Rgba;
using gui::Pintar;
using gui::Suave;
constexpr float kPi = 3.14159265f;

// Coverage of a shape from its signed distance (negative inside), anti-aliased over `px`.
float Cubre(float d, float px = 0.012f) { return 1.0f - Suave(-px, px, d); }

float DistRect(float x, float y, float cx, float cy, float hx, float hy, float r = 0) {
    const float qx = std::fabs(x - cx) - hx + r, qy = std::fabs(y - cy) - hy + r;
    // The first term measures outside the box, diagonally past the corners; the second works
    // inside, where the first is zero.
    return std::hypot(std::max(qx, 0.0f), std::max(qy, 0.0f)) + std::min(std::max(qx, qy), 0.0f) - r;
}
float DistDisco(float x, float y, float cx, float cy, float r) { return std::hypot(x - cx, y - cy) - r; }
// Clamping t gives round ends. The ends must not coincide, because their squared distance is the
// divisor.
float DistTrazo(float x, float y, float ax, float ay, float bx, float by, float grosor) {
    const float vx = bx - ax, vy = by - ay;
    const float t = std::clamp(((x - ax) * vx + (y - ay) * vy) / (vx * vx + vy * vy), 0.0f, 1.0f);
    return std::hypot(x - (ax + t * vx), y - (ay + t * vy)) - grosor * 0.5f;
}
// `r` is the middle of the band: radius 0.34 with thickness 0.08 covers 0.30 to 0.38.
float DistAnillo(float x, float y, float cx, float cy, float r, float grosor) {
    return std::fabs(std::hypot(x - cx, y - cy) - r) - grosor * 0.5f;
}

// A white symbol with a soft dark outline, so that it reads on any background.
Rgba Simbolo(float d) {
    const float dentro = Cubre(d);
    // The outline is the same shape grown by 0.035, softer and at 0.55 strength.
    const float sombra = Cubre(d - 0.035f, 0.03f) * 0.55f;
    const float a = std::max(dentro, sombra);
    // Dividing by the alpha keeps the colour apart from the coverage: the body is white, and the
    // outline alone is black at alpha 0.55. The test avoids 0 / 0 far from the shape.
    const float g = a > 0 ? dentro / a : 0;
    return {g, g, g, a};
}

// A horizontal bar: rounded ends, a top highlight, colour from `bajo` (left) to `alto` (right).
Rgba Barra(float x, float y, Rgba izq, Rgba der) {
    // Pictures painted with this are 256 by 32, so x is stretched by 8 to make the corners round,
    // and the distance is brought back to widths afterwards. Another aspect ratio would need
    // another factor.
    const float d = DistRect(x * 8.0f, y, 4.0f, 0.5f, 4.0f, 0.5f, 0.45f) / 8.0f;
    const float brillo = 0.75f + 0.35f * y;
    // The alpha of both colours is ignored; the result's alpha is the bar's coverage alone.
    return {(izq.r + (der.r - izq.r) * x) * brillo, (izq.g + (der.g - izq.g) * x) * brillo,
            (izq.b + (der.b - izq.b) * x) * brillo, Cubre(d, 0.01f)};
}

float DistFlecha(float x, float y) {  // a chevron pointing right
    return std::min(DistTrazo(x, y, 0.32f, 0.18f, 0.68f, 0.5f, 0.16f), DistTrazo(x, y, 0.32f, 0.82f, 0.68f, 0.5f, 0.16f));
}

float DistVelocidad(float x, float y) {  // a speedometer: an open arc and a needle
    const float ang = std::atan2(y - 0.42f, x - 0.5f);
    // Outside the arc's angles the distance becomes 1, far from any edge, so the min below ignores
    // the arc there.
    const float arco = ang > -0.6f && ang < kPi + 0.6f ? DistAnillo(x, y, 0.5f, 0.42f, 0.34f, 0.08f) : 1.0f;
    const float aguja = DistTrazo(x, y, 0.5f, 0.42f, 0.72f, 0.62f, 0.07f);
    return std::min({arco, aguja, DistDisco(x, y, 0.5f, 0.42f, 0.07f)});
}
float DistAceleracion(float x, float y) {  // a lightning bolt
    // Three strokes in a zigzag, each starting where the one before ends, so the joints close.
    float d = DistTrazo(x, y, 0.62f, 0.88f, 0.38f, 0.48f, 0.11f);
    d = std::min(d, DistTrazo(x, y, 0.38f, 0.48f, 0.62f, 0.52f, 0.11f));
    return std::min(d, DistTrazo(x, y, 0.62f, 0.52f, 0.40f, 0.12f, 0.11f));
}
float DistAgarre(float x, float y) {  // a tyre: ring with tread marks
    float d = DistAnillo(x, y, 0.5f, 0.5f, 0.31f, 0.14f);
    const float ang = std::atan2(y - 0.5f, x - 0.5f), r = std::hypot(x - 0.5f, y - 0.5f);
    // Splits the turn into 12 sectors and gives 0 at the middle of a sector and 0.5 at its
    // borders. The angle term runs from -6 to 6; adding 10 keeps it positive, because fmod keeps
    // the sign of its first argument.
    const float surco = std::fabs(std::fmod(ang * 12.0f / (2 * kPi) + 10.0f, 1.0f) - 0.5f);
    // Cuts grooves in the outer part of the ring by pushing the distance to at least 0.02, outside
    // the shape. Simbolo's outline reaches further than that, so the grooves look dark.
    if (r > 0.3f && surco < 0.12f) d = std::max(d, 0.02f);
    return std::min(d, DistDisco(x, y, 0.5f, 0.5f, 0.09f));
}
float DistFrenada(float x, float y) {  // a brake disc with its calliper
    const float disco = DistAnillo(x, y, 0.45f, 0.5f, 0.26f, 0.1f);
    // Starts at x 0.68 while the disc ends at 0.76, so the calliper overlaps the rim.
    const float pinza = DistRect(x, y, 0.76f, 0.5f, 0.08f, 0.2f, 0.05f);
    return std::min({disco, pinza, DistDisco(x, y, 0.45f, 0.5f, 0.06f)});
}
float DistLlave(float x, float y) {  // a wrench across the picture
    const float mango = DistTrazo(x, y, 0.25f, 0.25f, 0.62f, 0.62f, 0.12f);
    float cabeza = DistDisco(x, y, 0.7f, 0.7f, 0.17f);
    // Removes a square at the head's outer corner, which leaves the jaw open away from the handle.
    cabeza = std::max(cabeza, -DistRect(x, y, 0.8f, 0.8f, 0.07f, 0.07f));  // the jaw
    return std::min(mango, cabeza);
}
float DistPintura(float x, float y) {  // a spray can
    const float bote = DistRect(x, y, 0.45f, 0.38f, 0.16f, 0.26f, 0.05f);
    const float boquilla = DistRect(x, y, 0.45f, 0.72f, 0.07f, 0.06f);
    float spray = 1.0f;
    // Three dots rising to the right. Starting from 1 stands for no shape yet, as min replaces it
    // with any nearer dot.
    for (int i = 0; i < 3; ++i) spray = std::min(spray, DistDisco(x, y, 0.72f + 0.06f * i, 0.78f + 0.04f * (i - 1), 0.03f));
    return std::min({bote, boquilla, spray});
}
float DistAjustes(float x, float y) {  // a gear wheel
    const float ang = std::atan2(y - 0.5f, x - 0.5f);
    // The radius jumps between 0.38 on a tooth and 0.3 in a gap. There are eight sectors, and a
    // tooth takes 0.44 of each. The 10 keeps fmod's argument positive here too.
    const float diente = std::fabs(std::fmod(ang * 8.0f / (2 * kPi) + 10.0f, 1.0f) - 0.5f) < 0.22f ? 0.38f : 0.3f;
    const float rueda = std::hypot(x - 0.5f, y - 0.5f) - diente;
    // Negating the disc's distance drills the hole for the axle.
    return std::max(rueda, -DistDisco(x, y, 0.5f, 0.5f, 0.11f));
}
float DistMotor(float x, float y) {  // an engine block with its cylinders
    float d = DistRect(x, y, 0.5f, 0.4f, 0.3f, 0.18f, 0.04f);
    // The cylinders start at y 0.60 and the block ends at 0.58; Simbolo's outline darkens the slit
    // between them.
    for (int i = 0; i < 3; ++i) d = std::min(d, DistRect(x, y, 0.3f + 0.2f * i, 0.7f, 0.06f, 0.1f, 0.02f));
    return d;
}
float DistSuspension(float x, float y) {  // a coil spring between two plates
    float d = std::min(DistRect(x, y, 0.5f, 0.12f, 0.25f, 0.04f), DistRect(x, y, 0.5f, 0.88f, 0.25f, 0.04f));
    for (int i = 0; i < 5; ++i) {
        // Each turn goes right and back left, rising 0.064 each way, so the next begins where it
        // ends. Five turns climb from 0.18 to 0.82, between the plates.
        const float y0 = 0.18f + 0.128f * i;
        d = std::min(d, DistTrazo(x, y, 0.3f, y0, 0.7f, y0 + 0.064f, 0.07f));
        d = std::min(d, DistTrazo(x, y, 0.7f, y0 + 0.064f, 0.3f, y0 + 0.128f, 0.07f));
    }
    return d;
}
float DistAerodinamica(float x, float y) {  // a rear wing on its endplates
    const float perfil = DistTrazo(x, y, 0.15f, 0.66f, 0.85f, 0.74f, 0.12f);
    const float placas = std::min(DistRect(x, y, 0.16f, 0.55f, 0.04f, 0.25f), DistRect(x, y, 0.84f, 0.55f, 0.04f, 0.25f));
    float lineas = 1.0f;
    for (int i = 0; i < 3; ++i) lineas = std::min(lineas, DistTrazo(x, y, 0.25f + 0.15f * i, 0.42f, 0.4f + 0.15f * i, 0.3f, 0.04f));
    return std::min({perfil, placas, lineas});
}

Rgba IconoAlerta(float x, float y) {  // a yellow warning triangle with "!"
    // Triangle as the intersection of three half planes, rounded a little.
    const float n = 0.894f, m = 0.447f;  // normal of the sloping sides
    // Each value is the distance to one side, negative on the inner side. The slopes meet at (0.5,
    // 0.9) and reach the base, y 0.1, at x 0.1 and 0.9.
    const float d1 = 0.1f - y, d2 = (x - 0.5f) * n + (y - 0.9f) * m, d3 = -(x - 0.5f) * n + (y - 0.9f) * m;
    // Subtracting 0.02 grows the triangle outward by that much.
    const float tri = std::max({d1, d2, d3}) - 0.02f;
    const float excl = std::min(DistTrazo(x, y, 0.5f, 0.68f, 0.5f, 0.38f, 0.09f), DistDisco(x, y, 0.5f, 0.24f, 0.05f));
    // Is 1 in the middle and falls to 0 just before the edge. It drives the green channel from
    // 0.93 down to 0.15, so the yellow turns to a red rim.
    const float borde = Cubre(tri + 0.03f, 0.02f);
    // Tested before the plate's colour, with a threshold in place of a blend, so the mark has hard
    // edges.
    if (Cubre(excl) > 0.5f && tri < 0) return {0.1f, 0.1f, 0.1f, 1};
    return {1.0f, 0.78f * borde + 0.15f, 0.05f, Cubre(tri)};
}

Rgba BotonRedondo(float x, float y, bool mas) {  // a dark round plate with + or -
    const float placa = DistDisco(x, y, 0.5f, 0.5f, 0.46f);
    float signo = DistTrazo(x, y, 0.28f, 0.5f, 0.72f, 0.5f, 0.13f);
    if (mas) signo = std::min(signo, DistTrazo(x, y, 0.5f, 0.28f, 0.5f, 0.72f, 0.13f));
    const float g = 0.22f + 0.18f * y;
    const float s = Cubre(signo);
    const float aro = Cubre(DistAnillo(x, y, 0.5f, 0.5f, 0.44f, 0.04f));
    // Blends the plate's grey towards white by the stronger of the sign and the rim, the rim at
    // 0.6. The minus button gets less green, which gives its sign a pinker tone than the plus.
    return {g + (1 - g) * std::max(s, aro * 0.6f), g + (1 - g) * std::max(s, aro * 0.6f) * (mas ? 1.0f : 0.85f),
            g + (1 - g) * std::max(s, aro * 0.6f) * 0.9f, Cubre(placa)};
}

Rgba IconoVideo(float x, float y) {  // a play button on a screen
    const float pantalla = DistRect(x, y, 0.5f, 0.5f, 0.42f, 0.3f, 0.06f);
    const float n = 0.857f, m = 0.514f;
    // A left side at x 0.4 and two slopes that meet at about x 0.69, level with the screen's
    // centre. The pair (m, n) has length close to 1, so the values are true distances.
    const float tri = std::max({0.4f - x, (x - 0.4f) * m + (y - 0.5f) * n - 0.15f, (x - 0.4f) * m - (y - 0.5f) * n - 0.15f});
    if (Cubre(tri) > 0.5f) return {1, 1, 1, 1};
    return {0.85f, 0.15f, 0.12f, Cubre(pantalla)};
}

Rgba Marco(float x, float y) {  // a thin bright frame with soft corners, clear inside
    // Matches the 256 by 128 picture; with another shape the line would be thicker on one axis.
    const float aspecto = 2.0f;
    const float d = DistRect(x * aspecto, y, 0.5f * aspecto, 0.5f, 0.5f * aspecto, 0.5f, 0.06f);
    // A line between 0.006 and 0.018 inside the edge, in heights of the picture: about 1.5 pixels
    // of 128.
    const float linea = Cubre(std::fabs(d + 0.012f) - 0.006f, 0.004f);
    // The interior keeps a faint white veil of alpha 0.10.
    const float velo = Cubre(d) * 0.10f;
    return {1, 1, 1, std::max(linea * 0.85f, velo)};
}

// `nombre` must be the path the icon is registered under. The painter captures the function
// pointer by value, so it holds nothing of this call.
eng::TexturePtr Icono(const char* nombre, float (*dist)(float, float)) {
    return Pintar(nombre, 96, 96, [dist](float x, float y) { return Simbolo(dist(x, y)); });
}

}  // namespace

void registrarImagenesGaraje(eng::Engine& engine) {
    const Rgba naranja{1.0f, 0.45f, 0.05f, 1}, amarillo{1.0f, 0.85f, 0.2f, 1};
    const Rgba verde_oscuro{0.1f, 0.55f, 0.2f, 1}, verde{0.45f, 0.95f, 0.35f, 1};
    engine.registerTexture(kImagenFlechaDerecha, [] {
        return Pintar(kImagenFlechaDerecha, 96, 96, [](float x, float y) { return Simbolo(DistFlecha(x, y)); });
    });
    engine.registerTexture(kImagenFlechaIzquierda, [] {
        // Mirrors x, so one distance function serves both arrows.
        return Pintar(kImagenFlechaIzquierda, 96, 96, [](float x, float y) { return Simbolo(DistFlecha(1 - x, y)); });
    });
    // The colours are locals of this function, so both lambdas copy them; references would end
    // with this call.
    engine.registerTexture(kImagenBarra, [=] {
        return Pintar(kImagenBarra, 256, 32, [=](float x, float y) { return Barra(x, y, naranja, amarillo); });
    });
    engine.registerTexture(kImagenBarraEstado, [=] {
        return Pintar(kImagenBarraEstado, 256, 32, [=](float x, float y) { return Barra(x, y, verde_oscuro, verde); });
    });
    engine.registerTexture(kImagenFondoBarra, [] {
        return Pintar(kImagenFondoBarra, 256, 32, [](float x, float y) {
            Rgba c = Barra(x, y, {0.08f, 0.08f, 0.1f, 1}, {0.14f, 0.14f, 0.16f, 1});
            // Barra drops the alpha of its colours, so the translucency has to be applied to its
            // result.
            c.a *= 0.85f;
            return c;
        });
    });
    engine.registerTexture(kImagenIconoVelocidad, [] { return Icono(kImagenIconoVelocidad, DistVelocidad); });
    engine.registerTexture(kImagenIconoAceleracion, [] { return Icono(kImagenIconoAceleracion, DistAceleracion); });
    engine.registerTexture(kImagenIconoAgarre, [] { return Icono(kImagenIconoAgarre, DistAgarre); });
    engine.registerTexture(kImagenIconoFrenada, [] { return Icono(kImagenIconoFrenada, DistFrenada); });
    engine.registerTexture(kImagenIconoLlave, [] { return Icono(kImagenIconoLlave, DistLlave); });
    engine.registerTexture(kImagenIconoPintura, [] { return Icono(kImagenIconoPintura, DistPintura); });
    engine.registerTexture(kImagenIconoAjustes, [] { return Icono(kImagenIconoAjustes, DistAjustes); });
    // The index must follow the order of the upgrade trees in kImagenesIconoArbol. Trees 1 and 2
    // reuse the gear and tyre drawings under paths of their own.
    engine.registerTexture(kImagenesIconoArbol[0], [] { return Icono(kImagenesIconoArbol[0], DistMotor); });
    engine.registerTexture(kImagenesIconoArbol[1], [] { return Icono(kImagenesIconoArbol[1], DistAjustes); });
    engine.registerTexture(kImagenesIconoArbol[2], [] { return Icono(kImagenesIconoArbol[2], DistAgarre); });
    engine.registerTexture(kImagenesIconoArbol[3], [] { return Icono(kImagenesIconoArbol[3], DistSuspension); });
    engine.registerTexture(kImagenesIconoArbol[4], [] { return Icono(kImagenesIconoArbol[4], DistAerodinamica); });
    // This painter already maps a point to a colour, so it goes to Pintar without Simbolo's
    // outline.
    engine.registerTexture(kImagenIconoAlerta, [] { return Pintar(kImagenIconoAlerta, 96, 96, IconoAlerta); });
    engine.registerTexture(kImagenIconoVideo, [] { return Pintar(kImagenIconoVideo, 96, 96, IconoVideo); });
    engine.registerTexture(kImagenBotonMas, [] {
        return Pintar(kImagenBotonMas, 64, 64, [](float x, float y) { return BotonRedondo(x, y, true); });
    });
    engine.registerTexture(kImagenBotonMenos, [] {
        return Pintar(kImagenBotonMenos, 64, 64, [](float x, float y) { return BotonRedondo(x, y, false); });
    });
    engine.registerTexture(kImagenPunto, [] {
        // The wider edge of 0.04 is about 1.3 pixels on this 32-pixel picture; the default 0.012
        // would be less than half a pixel and look jagged.
        return Pintar(kImagenPunto, 32, 32, [](float x, float y) { return Rgba{1, 1, 1, Cubre(DistDisco(x, y, 0.5f, 0.5f, 0.42f), 0.04f)}; });
    });
    engine.registerTexture(kImagenMarcoCoche, [] { return Pintar(kImagenMarcoCoche, 256, 128, Marco); });
    engine.registerTexture(kImagenTransparente, [] {
        // All texels are equal, so two by two are enough at any drawn size.
        return Pintar(kImagenTransparente, 2, 2, [](float, float) { return Rgba{1, 1, 1, 0}; });
    });
}

}  // namespace content
