#include "content/frontend/ImagenesNombres.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Engine.h"
#include "gui/PinturaGUI.h"

namespace content {
namespace {

using gui::Rgba;

// The opponents' body colours, in the order of their materials.
constexpr float kColores[8][3] = {{0.86f, 0.10f, 0.10f}, {0.12f, 0.30f, 0.90f}, {0.55f, 0.57f, 0.60f},
                                  {0.08f, 0.08f, 0.09f}, {0.55f, 0.18f, 0.75f}, {0.97f, 0.97f, 0.97f},
                                  {0.98f, 0.82f, 0.10f}, {0.10f, 0.62f, 0.22f}};
Rgba Mezclar(Rgba base, Rgba encima) {
    const float a = encima.a;
    return {base.r + (encima.r - base.r) * a, base.g + (encima.g - base.g) * a, base.b + (encima.b - base.b) * a,
            std::max(base.a, a)};
}

// A rounded square of colour c inset in the picture, with a light rim and a
// soft shine, so the dark and light colours both read on a dark panel.
Rgba Muestra(float x, float y, const float* c) {
    const float m = 0.07f;
    const float u = (x - m) / (1 - 2 * m), v = (y - m) / (1 - 2 * m);
    const float d = gui::DistanciaRectanguloRedondeado(u, v, 1.0f, 0.22f);
    const float cubre = 1.0f - gui::Suave(-0.02f, 0.02f, d);
    const float borde = gui::Suave(-0.09f, -0.05f, d);
    const float brillo = 0.18f * std::clamp(v - 0.45f, 0.0f, 1.0f);
    Rgba col{c[0] + brillo, c[1] + brillo, c[2] + brillo, cubre};
    return Mezclar(col, Rgba{0.85f, 0.85f, 0.88f, borde * cubre});
}

Rgba Anillo(float x, float y, float r, float grosor) {
    return {1, 1, 1, gui::Anillo(x, y, 0.5f, 0.5f, r, grosor, 0.012f)};
}

Rgba MarcaColor(float x, float y) {
    // The ring just outside the swatch, and a small check at its top right.
    const float d = gui::DistanciaRectanguloRedondeado(x, y, 1.0f, 0.2f);
    const float anillo = (1.0f - gui::Suave(-0.015f, 0.015f, d)) * gui::Suave(-0.09f, -0.06f, d);
    return {1.0f, 0.86f, 0.20f, anillo};
}

Rgba Lapiz(float x, float y) {
    const float cuerpo = gui::Trazo(x, y, 0.30f, 0.30f, 0.72f, 0.72f, 0.16f, 0.012f);
    const float punta = gui::Trazo(x, y, 0.22f, 0.22f, 0.30f, 0.30f, 0.07f, 0.012f);
    const float goma = gui::Trazo(x, y, 0.72f, 0.72f, 0.80f, 0.80f, 0.16f, 0.012f);
    const float raya = gui::Trazo(x, y, 0.20f, 0.14f, 0.55f, 0.14f, 0.04f, 0.012f);
    return gui::Icono(x, y, std::max({cuerpo, punta, goma * 0.6f, raya}));
}

Rgba CuadroNombre(float x, float y) {
    // A dark inset field with a light lower edge, the look of a text box.
    const float d = gui::DistanciaRectanguloRedondeado(x, y, 5.0f, 0.25f);
    const float cubre = 1.0f - gui::Suave(-0.03f, 0.03f, d);
    const float filo = gui::Suave(-0.12f, -0.04f, d) * (y < 0.5f ? 0.35f : 0.12f);
    const float g = 0.08f + 0.05f * y;
    return {g + filo, g + filo, g + filo * 1.1f, 0.92f * cubre};
}

// The offer button's plate: bright while a video can be watched, dark and
// hatched while none is ready. The offer's icon and caption lie on top of it.
Rgba Oferta(float x, float y, bool disponible) {
    const float aspecto = 3.4f;
    if (disponible) return gui::Placa(x, y, aspecto, 0.3f, 0.80f, 0.97f, 0.01f);
    Rgba base = gui::Placa(x, y, aspecto, 0.3f, 0.56f, 0.64f, 0.01f);
    const float raya = std::fmod(x * aspecto + y, 0.25f) < 0.06f ? 0.07f : 0.0f;
    return {base.r - raya, base.g - raya, base.b - raya, base.a};
}

Rgba RecompensaHecha(float x, float y) {
    const float disco = gui::Disco(x, y, 0.5f, 0.5f, 0.46f, 0.01f);
    Rgba out{0.10f, 0.62f, 0.25f, disco};
    const float marca = std::max(gui::Trazo(x, y, 0.27f, 0.52f, 0.44f, 0.33f, 0.10f, 0.01f),
                                 gui::Trazo(x, y, 0.44f, 0.33f, 0.75f, 0.70f, 0.10f, 0.01f));
    return Mezclar(out, Rgba{1, 1, 1, marca * disco});
}

}  // namespace

std::string RutaMuestraColor(int c) { return "Nombres/Color_" + std::to_string(c); }

void registrarImagenesNombres(eng::Engine& engine) {
    using gui::Pintar;
    for (int c = 0; c < 8; ++c)
        engine.registerTexture(RutaMuestraColor(c), [c] {
            return Pintar(RutaMuestraColor(c), 64, 64, [c](float x, float y) { return Muestra(x, y, kColores[c]); });
        });
    engine.registerTexture(kImagenLapiz, [] { return Pintar(kImagenLapiz, 64, 64, Lapiz); });
    engine.registerTexture(kImagenCuadroNombre, [] { return Pintar(kImagenCuadroNombre, 320, 64, CuadroNombre); });
    engine.registerTexture(kImagenMarcaColor, [] { return Pintar(kImagenMarcaColor, 64, 64, MarcaColor); });
    engine.registerTexture(kImagenBordeIcono, [] {
        return Pintar(kImagenBordeIcono, 128, 128, [](float x, float y) {
            Rgba r = Anillo(x, y, 0.47f, 0.05f);
            return Rgba{1.0f, 0.86f, 0.20f, r.a};
        });
    });
    engine.registerTexture(kImagenOfertaVideo, [] {
        return Pintar(kImagenOfertaVideo, 340, 100, [](float x, float y) { return Oferta(x, y, true); });
    });
    engine.registerTexture(kImagenOfertaSinVideo, [] {
        return Pintar(kImagenOfertaSinVideo, 340, 100, [](float x, float y) { return Oferta(x, y, false); });
    });
    engine.registerTexture(kImagenRecompensaHecha, [] { return Pintar(kImagenRecompensaHecha, 96, 96, RecompensaHecha); });
}

}  // namespace content
