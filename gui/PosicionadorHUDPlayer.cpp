/*
 * Places the rev bar's background from the display's background, then centres the bar on it.
 */
#include "gui/PosicionadorHUDPlayer.h"

#include "gui/Referencias.h"

void PosicionadorHUDPlayer::onStart() {
    auto* F = gui::Requerido(fondo_hud_player, "fondo_hud_player", *this);
    auto* RB = gui::Requerido(fondo_barra_rpm, "fondo_barra_rpm", *this);
    auto* RR = gui::Requerido(barra_rpm, "barra_rpm", *this);
    auto* L = gui::Requerido(hud_low_grip, "hud_low_grip", *this);
    if (!F) return;
    if (RB) RB->pixelInset.y = F->pixelInset.y + 3.7f * RB->pixelInset.h;
    if (L) L->pixelInset.y = F->pixelInset.y + F->pixelInset.h;
    // Reads the y just given to RB, so it must come after; without RB the bar stays where it was.
    if (RR && RB) RR->pixelInset.y = RB->pixelInset.y + (RB->pixelInset.h - RR->pixelInset.h) * 0.5f;
}
