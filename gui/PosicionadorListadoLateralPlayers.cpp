#include "gui/PosicionadorListadoLateralPlayers.h"

#include "gui/Referencias.h"

void PosicionadorListadoLateralPlayers::onCreate() {
    auto* T = gui::Requerido(guitext_hud_vuelta_rapida, "guitext_hud_vuelta_rapida", *this);
    auto* L0 = gui::RequeridoEn(array_fondos_listado, 0, "array_fondos_listado", *this);
    if (!T || !L0) return;
    L0->pixelInset.y = T->pixelOffset.y - 2 * L0->pixelInset.h;
    // Each row a tenth of its own height below the previous one; a missing row
    // is skipped and the list goes on from where it would stand.
    float y = L0->pixelInset.y;
    for (std::size_t i = 0; i + 1 < array_fondos_listado.size(); ++i) {
        auto* siguiente = gui::RequeridoEn(array_fondos_listado, i + 1, "array_fondos_listado", *this);
        if (!siguiente) continue;
        siguiente->pixelInset.y = y - 1.1f * siguiente->pixelInset.h;
        y = siguiente->pixelInset.y;
    }
}
