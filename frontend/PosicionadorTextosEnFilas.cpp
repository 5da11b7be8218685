/*
 * Sets only the vertical offset of each label, once, at creation.
 */
#include "frontend/PosicionadorTextosEnFilas.h"

#include "gui/Referencias.h"

void PosicionadorTextosEnFilas::onCreate() {
    auto* f = gui::Requerido(fondo, "fondo", *this);
    if (!f || filas < 1) return;
    const eng::Rect& r = f->pixelInset;
    // With r.y = 0, r.h = 100 and 4 rows, row 0 lands at 87.5 and row 3 at 12.5.
    for (const Texto& t : textos)
        if (auto* label = t.texto.get())
            label->pixelOffset.y = r.y + r.h * (1.0f - (static_cast<float>(t.fila) + 0.5f) / static_cast<float>(filas));
}
