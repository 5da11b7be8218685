/*
 * Shows the selected car's figures as text and as bars, which take their values from different
 * places. The texts are worked out here from base parameters and upgrade counts, and change only
 * when that method is called. The bars read the car's current values every frame and ease toward
 * them, so after a change it is enough to drop them to zero. Inicio must set the pixel scale
 * before it lets onUpdate move them.
 */
#include "frontend/BarrasEstadoCoche.h"

#include <algorithm>
#include <cstdio>

#include "engine/core/Time.h"
#include "frontend/CocheGaraje.h"
#include "state/VariablesGlobales.h"

std::string BarrasEstadoCoche::FormatearCifra(float valor) {
    char texto[32];
    std::snprintf(texto, sizeof texto, "%.7g", static_cast<double>(valor));
    return texto;
}

std::array<eng::ScreenTexture*, 4> BarrasEstadoCoche::Barras() const {
    return {barra_velocidad_maxima_coche.get(), barra_aceleracion_coche.get(), barra_agarre_coche.get(),
            barra_frenada_coche.get()};
}

void BarrasEstadoCoche::onStart() { startSequence(Inicio()); }

eng::Sequence BarrasEstadoCoche::Inicio() {
    EstablecerHUDNumericoBarrasEstadoCoche();
    // A value of 100 fills the background: at 250 pixels the factor is 2.5 and a value of 60 gives
    // 150. With no background the factor keeps its value, 0 by default, and the bars stay empty.
    if (auto* fondo = fondo_barra_velocidad_maxima_coche.get()) factor_conversion = fondo->pixelInset.w / 100.0f;
    ReescalarBarras();
    co_await eng::WaitSeconds{kEsperaInicial};
    escalar_barras = true;
}

void BarrasEstadoCoche::ReescalarBarras() {
    for (eng::ScreenTexture* barra : Barras())
        if (barra) barra->pixelInset.w = 0;
}

void BarrasEstadoCoche::onUpdate() {
    if (!escalar_barras) return;
    const std::array<float, 4> objetivos{VariablesGlobales::GetVelocidadMaximaCoche(),
                                         VariablesGlobales::GetAceleracionCoche(), VariablesGlobales::GetAgarreCoche(),
                                         VariablesGlobales::GetFrenadaCoche()};
    // The share of the remaining gap closed this frame. At smooth 2 and 0.1 s it is 0.2, so a bar
    // bound for 100 goes to 20, then 36. The clamp keeps a long frame from overshooting.
    const float t = std::clamp(smooth * eng::Time::deltaTime(), 0.0f, 1.0f);
    const auto barras = Barras();
    for (int i = 0; i < 4; ++i) {
        if (!barras[i]) continue;
        float& w = barras[i]->pixelInset.w;
        w = w + (objetivos[i] * factor_conversion - w) * t;
    }
}

void BarrasEstadoCoche::EstablecerHUDNumericoBarrasEstadoCoche() {
    const int coche = CocheGarajeSeleccionado();
    array_hud_numerico_barras_estado = {};
    for (int i = 0; i < 5; ++i)
        for (int arbol = 0; arbol < 5; ++arbol)
            if (VariablesGlobales::GetMejoraDesbloqueada(static_cast<TipoMejoraCoche>(arbol), i, coche))
                ++array_hud_numerico_barras_estado[arbol];
    const auto& n = array_hud_numerico_barras_estado;
    const float M = static_cast<float>(n[0]), T = static_cast<float>(n[1]), N = static_cast<float>(n[2]),
                U = static_cast<float>(n[3]), A = static_cast<float>(n[4]);
    auto base = [coche](int p) { return VariablesGlobales::ModificadoresParametrosCoche(p, coche); };

    // With M = 2, T = 1, A = 1 and the rest 0, the figures change by +2 Km/h, -0.16 seg, +2 t and
    // 0 mts.
    const std::array<float, 4> cifras{base(0) + 0.5f * (M + T + A), base(1) - 0.04f * (M + T + A),
                                      base(2) + 2.0f * (N + U + A), base(3) - 1.5f * N};
    static constexpr const char* kSufijos[4] = {" Km/h", " seg", " t", " mts"};
    for (int i = 0; i < 4; ++i)
        if (auto* texto = array_guitex_hud_numerico_barras_estado[i].get())
            texto->text = FormatearCifra(cifras[i]) + kSufijos[i];
}
