#include "gui/ImagenesGUI.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "engine/core/Engine.h"
#include "gui/PinturaGUI.h"

namespace gui {


eng::TexturePtr ImagenFondoPanel() {
    // Panels are mostly about three times wider than high.
    return Pintar(kImagenFondoPanel, 384, 128, [](float x, float y) {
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
        const float marco = (1.0f - Suave(-pixel, pixel, d)) * Suave(-0.07f - pixel, -0.07f + pixel, d);
        return Rgba{1.0f, 0.86f, 0.25f, marco};
    });
}

eng::TexturePtr ImagenFondoEscena() {
    return Pintar(kImagenFondoEscena, 128, 128, [](float x, float y) {
        const float v = 0.14f + 0.16f * y + 0.04f * std::sin(x * 6.2831853f);
        return Rgba{v * 0.8f, v * 0.9f, v * 1.25f, 1.0f};
    });
}

eng::TexturePtr ImagenIconoMenu() {
    return Pintar(kImagenIconoMenu, 128, 128, [](float x, float y) {
        const float p = 1.0f / 64.0f, g = 0.08f;
        float k = Trazo(x, y, 0.22f, 0.50f, 0.50f, 0.76f, g, p);    // roof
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
