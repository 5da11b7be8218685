/*
 * Lifts the car background and the bars to heights measured from the general background's
 * rectangle, and does nothing without it.
 */
#include "gui/PosicionadorElementosConfiguracionCoche.h"

#include "gui/Referencias.h"

void PosicionadorElementosConfiguracionCoche::onCreate() {
    auto* F = gui::Requerido(fondo_general, "fondo_general", *this);
    if (!F) return;
    if (auto* c = gui::Requerido(fondo_coche, "fondo_coche", *this)) c->pixelInset.y = F->pixelInset.y + 0.34f * F->pixelInset.h;
    separacion = 0.052f * F->pixelInset.h;
    if (fondos_barras_prestaciones.empty()) gui::AvisarReferenciaAusente(*this, "fondos_barras_prestaciones[0]");
    float y = F->pixelInset.y + 1.7f * separacion;
    for (std::size_t i = 0; i < fondos_barras_prestaciones.size(); ++i) {
        // The step is added before the lookup, so a missing bar leaves its gap and those above
        // keep their places.
        if (i > 0) y += separacion;
        if (auto* b = gui::RequeridoEn(fondos_barras_prestaciones, i, "fondos_barras_prestaciones", *this))
            b->pixelInset.y = y;
    }
}
