/*
 * Places the strategy panel's elements from the top down, once at creation: the tyre title, the
 * tyre base, then the two lower titles and their button backgrounds. Each y is derived from one
 * set earlier, so the order of the steps has to be kept.
 */
#include "gui/PosicionadorPanelMenuEstrategia.h"

#include "gui/Referencias.h"

void PosicionadorPanelMenuEstrategia::CorregirSituacionElementos() {
    const float H = gui::AltoPantalla();
    auto* G = gui::Requerido(fondo_general, "fondo_general", *this);
    auto* T = gui::Requerido(fondo_titulo_seleccion_neumaticos, "fondo_titulo_seleccion_neumaticos", *this);
    auto* B = gui::Requerido(fondo_base_neumaticos, "fondo_base_neumaticos", *this);
    auto* M = gui::Requerido(fondo_titulo_seleccion_mapa_motor, "fondo_titulo_seleccion_mapa_motor", *this);
    auto* R = gui::Requerido(fondo_titulo_seleccion_reglajes_transmision,
                             "fondo_titulo_seleccion_reglajes_transmision", *this);
    auto* BM = gui::Requerido(fondo_botones_mapa_motor, "fondo_botones_mapa_motor", *this);
    auto* BR = gui::Requerido(fondo_botones_reglajes_transmision, "fondo_botones_reglajes_transmision", *this);
    if (!G || !T || !B) return;  // the whole panel hangs from these three

    G->pixelInset.y = (H - G->pixelInset.h) * 0.5f;
    // A title 60 high gives a step of 20; in a panel at y = 100 and 800 high the title lands at
    // 820, and a base 200 high at 820 - 200 - 20 = 600.
    separacion = T->pixelInset.h / 3.0f;
    const float s = separacion;
    T->pixelInset.y = G->pixelInset.y + G->pixelInset.h - T->pixelInset.h - s;
    B->pixelInset.y = T->pixelInset.y - B->pixelInset.h - s;
    // The loops run once per tyre picture, whatever the other arrays' lengths.
    const std::size_t n = array_neumaticos.size();
    // Centred on the base: a button 80 high in a base 200 high starts 60 above its bottom edge.
    // The buttons go before the text backgrounds, which copy their y.
    for (std::size_t i = 0; i < n; ++i)
        if (auto* Q = gui::RequeridoEn(array_botones_neumaticos, i, "array_botones_neumaticos", *this))
            Q->pixelInset.y = B->pixelInset.y + (B->pixelInset.h - Q->pixelInset.h) * 0.5f;
    for (std::size_t i = 0; i < n; ++i) {
        auto* X = gui::RequeridoEn(array_fondos_texto_neumaticos, i, "array_fondos_texto_neumaticos", *this);
        // Read without a report, because the loop above has already reported a missing button.
        const eng::ScreenTexture* Q = i < array_botones_neumaticos.size() ? array_botones_neumaticos[i].get() : nullptr;
        if (X && Q) X->pixelInset.y = Q->pixelInset.y;
    }
    for (std::size_t i = 0; i < n; ++i)
        if (auto* K = gui::RequeridoEn(array_neumaticos, i, "array_neumaticos", *this))
            K->pixelInset.y = B->pixelInset.y + B->pixelInset.h - 1.15f * K->pixelInset.h;
    if (M) M->pixelInset.y = B->pixelInset.y - M->pixelInset.h - s;
    if (R && M) R->pixelInset.y = M->pixelInset.y;
    if (BM && M) BM->pixelInset.y = M->pixelInset.y - BM->pixelInset.h - s;
    if (BR && R) BR->pixelInset.y = R->pixelInset.y - BR->pixelInset.h - s;
}
