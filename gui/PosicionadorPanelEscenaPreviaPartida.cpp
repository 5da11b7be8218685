/*
 * Lays out the screen's elements vertically once, at creation, as a chain in which each takes its
 * y from one already placed. The chain runs down from the panel's top edge, while the strategy
 * button and the map start from its bottom edge. The order of the statements matters, since each
 * reads a y written above it. An element whose reference point is missing keeps the y it had.
 */
#include "gui/PosicionadorPanelEscenaPreviaPartida.h"

#include "gui/Referencias.h"

void PosicionadorPanelEscenaPreviaPartida::onCreate() {
    const float H = gui::AltoPantalla();
    auto* P = gui::Requerido(fondo_panel, "fondo_panel", *this);
    auto* S = gui::Requerido(fondo_superior, "fondo_superior", *this);
    auto* M0 = gui::Requerido(fondo_medio_0, "fondo_medio_0", *this);
    auto* M1 = gui::Requerido(fondo_medio_1, "fondo_medio_1", *this);
    auto* TP = gui::Requerido(fondo_temperatura_pista, "fondo_temperatura_pista", *this);
    auto* O = gui::Requerido(objetivo_icono, "objetivo_icono", *this);
    auto* C = gui::Requerido(fondo_titulo_configuracion, "fondo_titulo_configuracion", *this);
    auto* D = gui::Requerido(fondo_texto_conduccion, "fondo_texto_conduccion", *this);
    auto* N = gui::Requerido(fondo_texto_neumaticos, "fondo_texto_neumaticos", *this);
    auto* RG = gui::Requerido(fondo_texto_reglajes, "fondo_texto_reglajes", *this);
    auto* B = gui::Requerido(boton_estrategia, "boton_estrategia", *this);
    auto* I = gui::Requerido(boton_info, "boton_info", *this);
    auto* A = gui::Requerido(fondo_mapa, "fondo_mapa", *this);
    // The check waits until every element has been looked up, so that all the missing ones are
    // reported even without a panel.
    if (!P) return;

    separacion = 0.01f * P->pixelInset.h;
    const float u = separacion;
    P->pixelInset.y = (H - P->pixelInset.h) * 0.5f;
    // With H = 1000 and a panel 800 high, u is 8 and the panel's y is 100; a band 100 high then
    // lands at 100 + 800 - 100 - 8 = 792.
    if (S) S->pixelInset.y = P->pixelInset.y + P->pixelInset.h - S->pixelInset.h - u;
    if (M0 && S) M0->pixelInset.y = S->pixelInset.y - M0->pixelInset.h - u;
    if (M1 && M0) M1->pixelInset.y = M0->pixelInset.y;
    if (TP && M0) TP->pixelInset.y = M0->pixelInset.y - TP->pixelInset.h - u;
    if (O && S) O->pixelInset.y = S->pixelInset.y + S->pixelInset.h - O->pixelInset.h - 1.2f * u;
    if (C && TP) C->pixelInset.y = TP->pixelInset.y - C->pixelInset.h - 1.2f * u;
    if (D && C) D->pixelInset.y = C->pixelInset.y - D->pixelInset.h - 1.2f * u;
    // Hung from the same title as the driving text, so their top edges line up whatever their
    // heights.
    if (N && C) N->pixelInset.y = C->pixelInset.y - N->pixelInset.h - 1.2f * u;
    if (RG && N) RG->pixelInset.y = N->pixelInset.y;
    if (B) B->pixelInset.y = P->pixelInset.y + u;
    if (I && S) I->pixelInset.y = S->pixelInset.y + 5 * u;
    if (A && B) A->pixelInset.y = B->pixelInset.y;
}
