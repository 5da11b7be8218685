/*
 * Leaves half the spare height below the background: (720 - 600) / 2 = 60.
 */
#include "gui/PosicionadorFondoPresentacion.h"

#include "gui/Referencias.h"

void PosicionadorFondoPresentacion::PosicionarFondo() {
    if (auto* f = gui::Requerido(fondo, "fondo", *this))
        f->pixelInset.y = (gui::AltoPantalla() - f->pixelInset.h) * 0.5f;
}
