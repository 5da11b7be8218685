/*
 * Stands its own texture above the panel with a gap of 1 % of the screen height, and moves it only
 * when both exist.
 */
#include "gui/PosicionadorLetrerosVersiones.h"

#include "engine/core/Object.h"
#include "gui/Referencias.h"

void PosicionadorLetrerosVersiones::onStart() {
    auto* E = gui::Requerido(fondo_panel_estrategia, "fondo_panel_estrategia", *this);
    auto* W = object().getComponent<eng::ScreenTexture>();
    if (!W) gui::AvisarReferenciaAusente(*this, "own screen-space texture");
    if (E && W) W->pixelInset.y = E->pixelInset.y + E->pixelInset.h + 0.01f * gui::AltoPantalla();
}
