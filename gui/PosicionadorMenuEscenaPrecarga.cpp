/*
 * Centres the first panel, then places the other two from its new position, each by its own height
 * plus a gap of 2 % of the screen height.
 */
#include "gui/PosicionadorMenuEscenaPrecarga.h"

#include "gui/Referencias.h"

void PosicionadorMenuEscenaPrecarga::onCreate() {
    const float H = gui::AltoPantalla();
    const float g = 0.02f * H;
    auto* G0 = gui::Requerido(fondo_generico_0, "fondo_generico_0", *this);
    auto* G1 = gui::Requerido(fondo_generico_1, "fondo_generico_1", *this);
    auto* G2 = gui::Requerido(fondo_generico_2, "fondo_generico_2", *this);
    if (!G0) return;
    G0->pixelInset.y = (H - G0->pixelInset.h) * 0.5f;
    if (G1) G1->pixelInset.y = G0->pixelInset.y + G1->pixelInset.h + g;  // G1's own height, not G0's
    // The top of G2 ends up exactly g below the bottom of G0.
    if (G2) G2->pixelInset.y = G0->pixelInset.y - G2->pixelInset.h - g;
}
