/*
 * Places the bars first, then the text on their top: 50 high bars on a 720 high screen stand at
 * 520, the text at 570.
 */
#include "gui/PosicionadorHUDEstadoCoche.h"

#include "gui/Referencias.h"

void PosicionadorHUDEstadoCoche::onCreate() {
    auto* BB = gui::Requerido(fondo_barras, "fondo_barras", *this);
    auto* X = gui::Requerido(fondo_texto, "fondo_texto", *this);
    if (!BB) return;
    BB->pixelInset.y = gui::AltoPantalla() - 4 * BB->pixelInset.h;
    if (X) X->pixelInset.y = BB->pixelInset.y + BB->pixelInset.h;
}
