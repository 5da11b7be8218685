/*
 * Moves the road between its dry and wet looks and paints the rain streak. AspectoPistaMojada
 * steps a stored wetness towards the state ClimaCarrera reports, then derives the asphalt's colour
 * and shine from it each update. TexturaGotaLluvia is independent and returns one shared picture,
 * painted on first use.
 */
#include "content/circuits/AparienciaClima.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "engine/core/Time.h"
#include "engine/core/Scene.h"
#include "engine/render/RenderSettings.h"
#include "race/ClimaCarrera.h"
#include "state/VariablesGlobales.h"

namespace content::circuitos {

void AspectoPistaMojada::onStart() {
    if (VariablesGlobales::noche && VariablesGlobales::clima != Clima::lluvioso)
        scene().service<eng::RenderSettings>().ambientLight = kAmbienteNoche;
}

void AspectoPistaMojada::onUpdate() {
    if (!clima || !asfalto) return;
    const float objetivo = clima->GetPistaSeca() ? 0.0f : 1.0f;
    const float paso = kRapidez * eng::Time::deltaTime();
    // The min and max stop the step at the target, so it cannot overshoot; a full change takes
    // four seconds.
    mojada = objetivo > mojada ? std::min(objetivo, mojada + paso) : std::max(objetivo, mojada - paso);
    // Half wet gives 1 - 0.42 * 0.5 = 0.79.
    const float c = 1.0f - (1.0f - kOscurecer) * mojada;
    asfalto->color = eng::Color{c, c, c * 1.02f, 1};
    asfalto->shininess = mojada > 0.05f ? kBrillo : 0.0f;
}

eng::TexturePtr TexturaGotaLluvia() {
    static eng::TexturePtr t = [] {
        auto tex = std::make_shared<eng::Texture>();
        tex->name = "Carrera/GotaLluvia";
        constexpr int N = 32;
        tex->width = tex->height = N;
        tex->pixels.resize(N * N * 4);
        for (int y = 0; y < N; ++y)
            for (int x = 0; x < N; ++x) {
                // Distances from the middle, 0 to almost 1. The two central columns (dx 0.031) get
                // full strength, their neighbours (0.094) about 0.46, the rest none.
                const float dx = std::fabs((x + 0.5f) / N - 0.5f) * 2, dy = std::fabs((y + 0.5f) / N - 0.5f) * 2;
                // A thin bright core the full height of the square, fading at both ends.
                const float a = std::clamp(1.4f - dx / 0.1f, 0.0f, 1.0f) * std::clamp((1 - dy) * 2.5f, 0.0f, 1.0f);
                std::uint8_t* p = &tex->pixels[(y * N + x) * 4];
                p[0] = p[1] = p[2] = 255;
                p[3] = static_cast<std::uint8_t>(255 * a);
            }
        return tex;
    }();
    return t;
}

}  // namespace content::circuitos
