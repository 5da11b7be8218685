/*
 * Subtracts the bar's height from the screen's: 720 - 80 puts its bottom at 640.
 */
#include "gui/PosicionadorBarraSuperiorMenus.h"

#include "gui/Referencias.h"

void PosicionadorBarraSuperiorMenus::CorregirSituacionElementos() {
    if (auto* barra = gui::Requerido(fondo_barra, "fondo_barra", *this))
        barra->pixelInset.y = gui::AltoPantalla() - barra->pixelInset.h;
}
