/*
 * Copies the loading text into the text component on its own object, or reports that component as
 * missing.
 */
#include "gui/GUILoading.h"

#include "engine/core/Object.h"
#include "engine/screen/ScreenElements.h"
#include "gui/Referencias.h"
#include "state/TextoJuego.h"

void GUILoading::onStart() {
    if (auto* t = object().getComponent<eng::ScreenText>())
        t->text = TextoJuego::cargando;
    else
        gui::AvisarReferenciaAusente(*this, "own screen-space text");
}
