/*
 * Draws the pit-stop buttons, tyre pictures, plate and pause-menu icons from formulas instead of
 * image files. Each public function hands Pintar a name, a size and a lambda that returns the
 * colour at a point, with x and y as fractions of the image and y growing upward. The small
 * helpers return a coverage from 0 to 1, so shapes are joined with std::max, cut by multiplying,
 * and laid over a colour with Sobre or turned into a finished icon by Icono. Layers go from back
 * to front, so the order of the Sobre calls decides what stays visible.
 */
#include "content/race/ImagenesPanelesCarrera.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "gui/PinturaGUI.h"

namespace content::paneles {

namespace {

using namespace gui;
// Edge softness as a fraction of the image: two texels on a 128-texel side. A Suave ramp from
// -kPixel to +kPixel therefore spans four.
constexpr float kPixel = 1.0f / 64.0f;
constexpr float kPi = 3.14159265f;

// Blends tinta over fondo by coverage k times the ink's own alpha: k = 0.5 with alpha 0.9 mixes in
// 0.45. The resulting alpha is the larger of the two, so ink on a transparent point makes it
// visible; callers that must keep an outline limit k or restore the alpha.
Rgba Sobre(const Rgba& fondo, const Rgba& tinta, float k) {
    k = std::clamp(k, 0.0f, 1.0f) * tinta.a;
    return {fondo.r + (tinta.r - fondo.r) * k, fondo.g + (tinta.g - fondo.g) * k, fondo.b + (tinta.b - fondo.b) * k,
            std::max(fondo.a, k)};
}

// A round coloured button with a white rim.
Rgba Boton(float x, float y, Rgba color) {
    const float d = std::hypot(x - 0.5f, y - 0.5f);
    const float dentro = 1.0f - Suave(0.47f - kPixel, 0.47f + kPixel, d);
    // Multiplying by dentro keeps the rim within the disc, so blending it cannot widen the button.
    const float aro = dentro * Suave(0.42f - kPixel, 0.42f + kPixel, d);
    const float sombra = 0.75f + 0.25f * y;
    Rgba c{color.r * sombra, color.g * sombra, color.b * sombra, dentro};
    return Sobre(c, {1, 1, 1, 1}, aro);
}

float Rueda(float x, float y, float cx, float cy, float r) {
    return std::max(Anillo(x, y, cx, cy, r * 0.72f, r * 0.5f, kPixel), Disco(x, y, cx, cy, r * 0.18f, kPixel));
}

// The two barbs run from the tip b, 0.12 back along the shaft and 0.1 to either side. An arrow
// from (0.62, 0.50) to (0.84, 0.50) gets barbs ending at (0.72, 0.40) and (0.72, 0.60). The ends
// must differ, since the direction is divided by the length.
float Flecha(float x, float y, float ax, float ay, float bx, float by) {
    const float vx = bx - ax, vy = by - ay, l = std::hypot(vx, vy);
    const float ux = vx / l, uy = vy / l, g = 0.07f;
    float k = Trazo(x, y, ax, ay, bx, by, g, kPixel);
    k = std::max(k, Trazo(x, y, bx, by, bx - 0.12f * ux + 0.1f * uy, by - 0.12f * uy - 0.1f * ux, g, kPixel));
    k = std::max(k, Trazo(x, y, bx, by, bx - 0.12f * ux - 0.1f * uy, by - 0.12f * uy + 0.1f * ux, g, kPixel));
    return k;
}

float Llave(float x, float y) {
    float k = Trazo(x, y, 0.30f, 0.30f, 0.62f, 0.62f, 0.10f, kPixel);
    const float cabeza = Anillo(x, y, 0.68f, 0.68f, 0.10f, 0.08f, kPixel);
    const float boca = Disco(x, y, 0.76f, 0.76f, 0.07f, kPixel);
    // The mouth is cut from the ring alone; the handle joins afterwards through max and stays
    // whole.
    return std::max(k, cabeza * (1.0f - boca));
}

// Side view with the nose to the right; the last two discs are the wheels.
float Carroceria(float x, float y) {
    float k = Trazo(x, y, 0.22f, 0.42f, 0.78f, 0.42f, 0.10f, kPixel);      // floor
    k = std::max(k, Trazo(x, y, 0.32f, 0.50f, 0.62f, 0.50f, 0.12f, kPixel));  // cockpit
    k = std::max(k, Trazo(x, y, 0.18f, 0.40f, 0.18f, 0.54f, 0.06f, kPixel));  // rear wing
    k = std::max(k, Trazo(x, y, 0.80f, 0.36f, 0.86f, 0.36f, 0.06f, kPixel));  // front wing
    k = std::max(k, Disco(x, y, 0.30f, 0.34f, 0.07f, kPixel));
    k = std::max(k, Disco(x, y, 0.70f, 0.34f, 0.07f, kPixel));
    return k;
}

}  // namespace

eng::TexturePtr ImagenBotonPit(BotonPit b) {
    // Indexed by the value of BotonPit, so the names must follow the enum's order and a new button
    // needs an entry here.
    static const char* nombres[] = {"Pit/QuitarRueda", "Pit/ColocarRueda", "Pit/DesmontarCarroceria",
                                    "Pit/RepararCarroceria"};
    return Pintar(nombres[static_cast<int>(b)], 128, 128, [b](float x, float y) {
        // Taking something off is orange, fitting or repairing is green.
        const bool quitar = b == BotonPit::QuitarRueda || b == BotonPit::DesmontarCarroceria;
        const Rgba color = quitar ? Rgba{0.90f, 0.36f, 0.08f, 1} : Rgba{0.12f, 0.68f, 0.22f, 1};
        Rgba c = Boton(x, y, color);
        float k = 0;
        switch (b) {
            case BotonPit::QuitarRueda:
                k = std::max(Rueda(x, y, 0.42f, 0.50f, 0.24f), Flecha(x, y, 0.62f, 0.50f, 0.84f, 0.50f));
                break;
            case BotonPit::ColocarRueda:
                k = std::max(Rueda(x, y, 0.58f, 0.50f, 0.24f), Flecha(x, y, 0.14f, 0.50f, 0.34f, 0.50f));
                break;
            case BotonPit::DesmontarCarroceria:
                // Adding to y samples higher up, which moves the body down 0.06 and leaves room
                // for the upward arrow.
                k = std::max(Carroceria(x, y + 0.06f), Flecha(x, y, 0.50f, 0.58f, 0.50f, 0.82f));
                break;
            case BotonPit::RepararCarroceria:
                k = std::max(Carroceria(x, y + 0.10f), Llave(x * 0.55f + 0.22f, y * 0.55f + 0.02f));
                break;
        }
        // Scaling by the button's alpha keeps strokes that reach past the disc from showing in the
        // transparent corners.
        return Sobre(c, {1, 1, 1, 1}, k * c.a);
    });
}

eng::TexturePtr ImagenNeumatico(int compuesto) {
    static const Rgba bandas[6] = {{0.90f, 0.10f, 0.10f, 1}, {0.95f, 0.85f, 0.10f, 1}, {0.95f, 0.95f, 0.95f, 1},
                                   {1.00f, 0.55f, 0.10f, 1}, {0.10f, 0.75f, 0.20f, 1}, {0.15f, 0.35f, 0.95f, 1}};
    // Out-of-range compounds take the nearest end of the table: -1 gives the first band, 9 the
    // last.
    const Rgba banda = bandas[std::clamp(compuesto, 0, 5)];
    return Pintar("Estrategia/Neumatico_" + std::to_string(compuesto), 128, 128, [banda](float x, float y) {
        const float r = std::hypot(x - 0.5f, y - 0.5f);
        const float goma = 1.0f - Suave(0.48f - kPixel, 0.48f + kPixel, r);
        Rgba c{0.06f, 0.06f, 0.07f, goma};
        c = Sobre(c, {0.16f, 0.16f, 0.18f, 1}, 1.0f - Suave(0.44f, 0.47f, r));  // sidewall shade
        c = Sobre(c, banda, Anillo(x, y, 0.5f, 0.5f, 0.36f, 0.05f, kPixel));
        c = Sobre(c, {0.62f, 0.64f, 0.68f, 1}, Disco(x, y, 0.5f, 0.5f, 0.25f, kPixel));  // rim
        for (int i = 0; i < 5; ++i) {  // spokes
            // Spokes are 72° apart and stop at 0.22, inside the 0.25 rim; the hub painted next
            // covers where they meet.
            const float a = i * 2 * kPi / 5;
            c = Sobre(c, {0.30f, 0.31f, 0.34f, 1},
                      Trazo(x, y, 0.5f, 0.5f, 0.5f + 0.22f * std::cos(a), 0.5f + 0.22f * std::sin(a), 0.05f, kPixel));
        }
        c = Sobre(c, {0.85f, 0.86f, 0.9f, 1}, Disco(x, y, 0.5f, 0.5f, 0.06f, kPixel));
        // Sobre can only raise alpha, so the tyre's round outline is set again after the last
        // layer.
        c.a = goma;
        return c;
    });
}

eng::TexturePtr ImagenPlaca(bool oscura) {
    return Pintar(oscura ? "Estrategia/PlacaOscura" : "Estrategia/Placa", 256, 128, [oscura](float x, float y) {
        Rgba p = Placa(x, y, 2.0f, 0.14f, 0.78f, 0.95f, kPixel);
        // Blue is dimmed least, which gives the dark plate a cold tint: a 0.8 grey becomes about
        // (0.13, 0.14, 0.18).
        if (oscura) p = {p.r * 0.16f, p.g * 0.17f, p.b * 0.22f, p.a * 0.92f};
        return p;
    });
}

eng::TexturePtr ImagenBotonAjustes() {
    return Pintar("Pausa/Ajustes", 128, 128, [](float x, float y) {
        const float r = std::hypot(x - 0.5f, y - 0.5f), a = std::atan2(y - 0.5f, x - 0.5f);
        // cos(8a) peaks eight times per turn, giving eight teeth; the 0.2 threshold makes each
        // about 20° wide in its 45° share.
        const float diente = std::cos(a * 8) > 0.2f ? 0.29f : 0.23f;
        float k = (1.0f - Suave(diente - kPixel, diente + kPixel, r)) * Suave(0.10f - kPixel, 0.10f + kPixel, r);
        return Icono(x, y, k);
    });
}

eng::TexturePtr ImagenMarca() {
    return Pintar("Pausa/Marca", 128, 128, [](float x, float y) {
        const float k = std::max(Trazo(x, y, 0.18f, 0.52f, 0.42f, 0.26f, 0.14f, kPixel),
                                 Trazo(x, y, 0.42f, 0.26f, 0.84f, 0.78f, 0.14f, kPixel));
        // Coverage goes into alpha alone, so the soft edges keep the full green.
        return Rgba{0.35f, 0.95f, 0.35f, k};
    });
}

eng::TexturePtr ImagenSonido() {
    return Pintar("Pausa/Sonido", 128, 128, [](float x, float y) {
        float k = (x > 0.22f && x < 0.36f && y > 0.40f && y < 0.60f) ? 1.0f : 0.0f;
        // The cone's half height grows from 0.10 at the box to about 0.28 at its mouth.
        const float cono = (x >= 0.36f && x < 0.52f && std::fabs(y - 0.5f) < 0.10f + (x - 0.36f) * 1.1f) ? 1.0f : 0.0f;
        k = std::max(k, cono);
        // Keeps just the right-hand part of both rings, as waves leaving the speaker.
        const float arco = x > 0.55f ? 1.0f : 0.0f;
        k = std::max(k, arco * Anillo(x, y, 0.50f, 0.50f, 0.14f, 0.05f, kPixel));
        k = std::max(k, arco * Anillo(x, y, 0.50f, 0.50f, 0.26f, 0.05f, kPixel));
        return Icono(x, y, k);
    });
}

eng::TexturePtr ImagenMusica() {
    return Pintar("Pausa/Musica", 128, 128, [](float x, float y) {
        float k = std::max(Disco(x, y, 0.33f, 0.30f, 0.08f, kPixel), Disco(x, y, 0.67f, 0.36f, 0.08f, kPixel));
        k = std::max(k, Trazo(x, y, 0.40f, 0.30f, 0.40f, 0.72f, 0.05f, kPixel));
        // The second note's head, stem and beam end all sit 0.06 higher, so the beam slopes.
        k = std::max(k, Trazo(x, y, 0.74f, 0.36f, 0.74f, 0.78f, 0.05f, kPixel));
        k = std::max(k, Trazo(x, y, 0.40f, 0.72f, 0.74f, 0.78f, 0.09f, kPixel));
        return Icono(x, y, k);
    });
}

eng::TexturePtr ImagenVolante() {
    return Pintar("Pausa/Volante", 128, 128, [](float x, float y) {
        float k = Anillo(x, y, 0.5f, 0.5f, 0.28f, 0.07f, kPixel);
        k = std::max(k, Disco(x, y, 0.5f, 0.5f, 0.08f, kPixel));
        // The bar ends and the lower spoke reach exactly 0.28 from the centre, the ring's radius.
        k = std::max(k, Trazo(x, y, 0.22f, 0.52f, 0.78f, 0.52f, 0.07f, kPixel));
        k = std::max(k, Trazo(x, y, 0.5f, 0.5f, 0.5f, 0.22f, 0.07f, kPixel));
        return Icono(x, y, k);
    });
}

eng::TexturePtr ImagenRestaurar() {
    return Pintar("Pausa/Restaurar", 128, 128, [](float x, float y) {
        const float a = std::atan2(y - 0.5f, x - 0.5f);
        // Angles from -180° to about -126° are left out, opening a gap at the lower left; the
        // arrowhead points down towards it.
        float k = a > -2.2f ? Anillo(x, y, 0.5f, 0.5f, 0.24f, 0.07f, kPixel) : 0.0f;
        k = std::max(k, Flecha(x, y, 0.24f, 0.62f, 0.28f, 0.46f));
        return Icono(x, y, k);
    });
}

eng::TexturePtr ImagenEsquema(int esquema) {
    // Clamped before the name is built, so name and drawing agree and the switch always finds a
    // case: 7 becomes "Pausa/Esquema_3".
    esquema = std::clamp(esquema, 0, 3);
    return Pintar("Pausa/Esquema_" + std::to_string(esquema), 192, 128, [esquema](float x, float y) {
        // A phone lying on its side, with the scheme's touch zones on its screen.
        const float d = DistanciaRectanguloRedondeado(x, y, 1.5f, 0.12f);
        Rgba c{0.10f, 0.11f, 0.14f, 1.0f - Suave(-kPixel, kPixel, d)};
        const bool pantalla = x > 0.08f && x < 0.92f && y > 0.12f && y < 0.88f;
        if (pantalla) c = {0.26f, 0.42f, 0.58f, c.a};
        const Rgba zona{0.95f, 0.95f, 0.95f, 0.9f};
        // Hard-edged box in image fractions. On this 3:2 image 0.12 wide by 0.18 high comes out
        // square, about 23 texels a side.
        auto caja = [&](float x0, float y0, float x1, float y1) { return x > x0 && x < x1 && y > y0 && y < y1 ? 1.0f : 0.0f; };
        float k = 0;
        switch (esquema) {
            case 0:
                k = std::max({caja(0.12f, 0.18f, 0.24f, 0.36f), caja(0.28f, 0.18f, 0.40f, 0.36f),
                              caja(0.76f, 0.18f, 0.88f, 0.36f), caja(0.76f, 0.44f, 0.88f, 0.62f)});
                break;
            case 1:
                k = std::max({caja(0.12f, 0.44f, 0.24f, 0.62f), caja(0.76f, 0.44f, 0.88f, 0.62f),
                              caja(0.08f, 0.12f, 0.92f, 0.30f) * 0.7f});
                break;
            case 2:
                k = std::max(Flecha(x, y, 0.38f, 0.62f, 0.16f, 0.42f), Flecha(x, y, 0.62f, 0.62f, 0.84f, 0.42f));
                k = std::max(k, Trazo(x, y, 0.5f, 0.2f, 0.5f, 0.8f, 0.015f, kPixel) * 0.6f);
                break;
            case 3:
                k = std::max(Anillo(x, y, 0.28f, 0.38f, 0.15f, 0.045f, kPixel),
                             Trazo(x, y, 0.13f, 0.40f, 0.43f, 0.40f, 0.04f, kPixel));
                k = std::max({k, caja(0.76f, 0.18f, 0.88f, 0.36f), caja(0.76f, 0.44f, 0.88f, 0.62f)});
                break;
        }
        // Zones are painted on the screen area only, so none spills onto the phone's frame.
        if (pantalla) c = Sobre(c, zona, k);
        return c;
    });
}

}  // namespace content::paneles
