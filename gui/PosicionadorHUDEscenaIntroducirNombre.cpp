/*
 * Stacks the screen upward from the name field, in units of 1 % of the screen height.
 */
#include "gui/PosicionadorHUDEscenaIntroducirNombre.h"

#include "gui/Referencias.h"

void PosicionadorHUDEscenaIntroducirNombre::onCreate() {
    const float u = 0.01f * gui::AltoPantalla();
    auto* F = gui::Requerido(fondo_textfield, "fondo_textfield", *this);
    auto* N = gui::Requerido(guitext_nombre_grande, "guitext_nombre_grande", *this);
    auto* I = gui::Requerido(fondo_iconos_players, "fondo_iconos_players", *this);
    if (!F) return;
    F->pixelInset.y = 16 * u;
    // Measured from the field's new top: at H 1000, a field 100 high puts the name at 360 and the
    // icons at 460.
    if (N) N->pixelOffset.y = F->pixelInset.y + F->pixelInset.h + 10 * u;
    if (I) I->pixelInset.y = F->pixelInset.y + F->pixelInset.h + 20 * u;
}
