/*
 * Grows a label from font size 0 to its original size each time the component is enabled, then
 * stops.
 */
#include "gui/EfectoTextoProgresivoAsc.h"

#include "engine/core/Object.h"
#include "engine/core/Time.h"
#include "gui/ParametrosGUIText.h"
#include "gui/Referencias.h"

void EfectoTextoProgresivoAsc::onCreate() {
    if (auto* t = object().getComponent<eng::ScreenText>()) gui_text = t->handle<eng::ScreenText>();
    auto* t = gui::Requerido(gui_text, "gui_text", *this);
    if (!t) return;
    // Must be read before the size is set to 0, or the target would be lost.
    size_fuente_definitiva = static_cast<float>(t->fontSize);
    t->fontSize = 0;
}

void EfectoTextoProgresivoAsc::onEnable() {
    if (auto* t = gui_text.get()) t->fontSize = 0;
    aux = 0;
    iniciar_progresion = true;
}

void EfectoTextoProgresivoAsc::onUpdate() {
    if (!iniciar_progresion) return;
    auto* t = gui_text.get();
    if (!t) return;
    // The running size is kept as a float, so steps smaller than one unit still add up over the
    // frames.
    aux = aux + smooth * eng::Time::deltaTime();
    t->fontSize = gui::TruncarTamanoFuente(aux);
    if (static_cast<float>(t->fontSize) >= size_fuente_definitiva) {
        // Lands on the target even when the last step overshoots it.
        t->fontSize = gui::TruncarTamanoFuente(size_fuente_definitiva);
        iniciar_progresion = false;
        aux = 0;
    }
}
