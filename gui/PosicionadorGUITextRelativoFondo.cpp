/*
 * Sets only the y of its own text: a background at 200 and 60 high gives 230, and x stays as it
 * was.
 */
#include "gui/PosicionadorGUITextRelativoFondo.h"

#include "engine/core/Object.h"
#include "gui/Referencias.h"

void PosicionadorGUITextRelativoFondo::onCreate() {
    auto* t = object().getComponent<eng::ScreenText>();
    if (!t) {
        gui::AvisarReferenciaAusente(*this, "own screen-space text");
        return;
    }
    if (auto* f = gui::Requerido(fondo_guitexture, "fondo_guitexture", *this))
        t->pixelOffset.y = f->pixelInset.y + f->pixelInset.h * 0.5f;
}
