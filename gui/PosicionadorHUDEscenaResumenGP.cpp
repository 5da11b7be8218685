/*
 * Lays the summary out from the panel, in units of 1 % of the panel's height. The panel is centred
 * first, then the podium and the rows are set from it, the icons from the podium and the names
 * from the icons. The order matters, as each step reads positions written by earlier ones.
 */
#include "gui/PosicionadorHUDEscenaResumenGP.h"

#include "gui/Referencias.h"

void PosicionadorHUDEscenaResumenGP::onCreate() {
    const float H = gui::AltoPantalla();
    auto* P = gui::Requerido(fondo_panel, "fondo_panel", *this);
    auto* D = gui::Requerido(podio, "podio", *this);
    auto* C = gui::Requerido(copa, "copa", *this);
    eng::ScreenTexture* R[4];
    for (int i = 0; i < 4; ++i) R[i] = gui::RequeridoEn(array_fondos_texto, i, "array_fondos_texto", *this);
    eng::ScreenTexture* I[3];
    for (int i = 0; i < 3; ++i) I[i] = gui::RequeridoEn(array_fondos_iconos, i, "array_fondos_iconos", *this);
    eng::ScreenText* N[3];
    for (int i = 0; i < 3; ++i) N[i] = gui::RequeridoEn(array_textos_iconos, i, "array_textos_iconos", *this);
    if (!P) return;  // every step counts from the panel

    const float hP = P->pixelInset.h;
    const float u = 0.01f * hP;
    P->pixelInset.y = (H - hP) * 0.5f;
    if (D) D->pixelInset.y = P->pixelInset.y + 12 * u;
    // Has to run before the rows are restacked, or the cup would follow row 0's new place.
    if (C && R[0]) C->pixelInset.y = R[0]->pixelInset.y + 6 * u;  // row 0 as the core left it
    if (R[3]) R[3]->pixelInset.y = P->pixelInset.y + 6 * u;
    // Without row 2 there is no step, so rows 1 and 0 stay. With u 5 and row 2 45 high the rows
    // stand 50 apart.
    if (R[2]) {  // rows 2, 1 and 0 all step by row 2's height
        const float paso = R[2]->pixelInset.h + u;
        if (R[3]) R[2]->pixelInset.y = R[3]->pixelInset.y + paso;
        if (R[1]) R[1]->pixelInset.y = R[2]->pixelInset.y + paso;
        if (R[1] && R[0]) R[0]->pixelInset.y = R[1]->pixelInset.y + paso;
    }
    if (D) {
        const float cima = D->pixelInset.y + D->pixelInset.h;
        if (I[0]) I[0]->pixelInset.y = cima + 8 * u;
        if (I[1]) I[1]->pixelInset.y = cima - 2 * u;
        if (I[2]) I[2]->pixelInset.y = cima - 6 * u;
    }
    // Without icon 0 none of the names moves, even if the other icons exist.
    if (I[0]) {  // the three names stand icon 0's height plus 4u above their icon's bottom
        const float alto = I[0]->pixelInset.h + 4 * u;
        for (int i = 0; i < 3; ++i)
            if (N[i] && I[i]) N[i]->pixelOffset.y = I[i]->pixelInset.y + alto;
    }
}
