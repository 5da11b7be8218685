/*
 * Sets only the vertical offset of its own text, 108 pixels on a 720 high screen, and leaves x
 * alone.
 */
#include "gui/PosicionadorGUITextLoading.h"

#include "engine/core/Object.h"
#include "engine/screen/ScreenElements.h"
#include "gui/Referencias.h"

void PosicionadorGUITextLoading::onCreate() {
    auto* t = object().getComponent<eng::ScreenText>();
    if (!t) {
        gui::AvisarReferenciaAusente(*this, "own screen-space text");
        return;
    }
    t->pixelOffset.y = gui::AltoPantalla() * 0.01f * 15.0f;
}
