/*
 * Finds its own text once at creation, then copies the background's current centre to it on each
 * update.
 */
#include "gui/PosicionadorGUITextRelativoFondoUpdate.h"

#include "engine/core/Object.h"
#include "gui/Referencias.h"

void PosicionadorGUITextRelativoFondoUpdate::onCreate() {
    if (auto* t = object().getComponent<eng::ScreenText>()) este_guitext = t->handle<eng::ScreenText>();
}

void PosicionadorGUITextRelativoFondoUpdate::onUpdate() {
    // Both lookups take the same avisado_ flag, so the two references have no separate state.
    auto* t = gui::RequeridoUnaVez(este_guitext, "este_guitext", *this, avisado_);
    auto* f = gui::RequeridoUnaVez(fondo, "fondo", *this, avisado_);
    if (!t || !f) return;
    t->pixelOffset.x = f->pixelInset.x + f->pixelInset.w * 0.5f;
    t->pixelOffset.y = f->pixelInset.y + f->pixelInset.h * 0.5f;
}
