#include "content/frontend/ImagenesMenu.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Engine.h"
#include "gui/PinturaGUI.h"

namespace content {

namespace {

using gui::Rgba;

eng::TexturePtr BarraSuperior() {
    // Light, so the theme tints it; a brighter line along its lower edge.
    return gui::Pintar(kImagenBarraSuperior, 512, 32, [](float, float y) {
        const float g = 0.70f + 0.22f * y;
        const float filo = y < 0.08f ? 1.0f : g;
        return Rgba{filo, filo, filo, 0.96f};
    });
}

eng::TexturePtr FondoOscuro() {
    return gui::Pintar(kImagenFondoOscuro, 256, 64, [](float x, float y) {
        const float d = gui::DistanciaRectanguloRedondeado(x, y, 4.0f, 0.12f);
        const float cobertura = 1.0f - gui::Suave(-0.02f, 0.02f, d);
        return Rgba{0.10f, 0.11f, 0.13f, 0.55f * cobertura};
    });
}

eng::TexturePtr IconoAtras() {
    return gui::Pintar(kImagenIconoAtras, 128, 128, [](float x, float y) {
        const float p = 1.0f / 64.0f, g = 0.09f;
        float k = gui::Trazo(x, y, 0.26f, 0.50f, 0.74f, 0.50f, g, p);
        k = std::max(k, gui::Trazo(x, y, 0.26f, 0.50f, 0.46f, 0.70f, g, p));
        k = std::max(k, gui::Trazo(x, y, 0.26f, 0.50f, 0.46f, 0.30f, g, p));
        return gui::Icono(x, y, k);
    });
}

}  // namespace

void registrarImagenesMenu(eng::Engine& engine) {
    gui::RegistrarImagenesGUI(engine);
    engine.registerTexture(kImagenBarraSuperior, BarraSuperior);
    engine.registerTexture(kImagenFondoOscuro, FondoOscuro);
    engine.registerTexture(kImagenIconoAtras, IconoAtras);
}

}  // namespace content
