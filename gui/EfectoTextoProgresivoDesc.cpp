/*
 * Shrinks a text on the frame clock and fades it in on the fixed step, each behind its own flag.
 * Creation has to record the placed font size before a restart enlarges the text; the restart sets
 * both flags, and each update clears its own once its goal is reached.
 */
#include "gui/EfectoTextoProgresivoDesc.h"

#include "engine/core/Object.h"
#include "engine/core/Time.h"
#include "gui/ParametrosGUIText.h"
#include "gui/Referencias.h"
#include "gui/Sonidos.h"

void EfectoTextoProgresivoDesc::onCreate() {
    if (auto* t = object().getComponent<eng::ScreenText>()) gui_text = t->handle<eng::ScreenText>();
    if (auto* t = gui::Requerido(gui_text, "gui_text", *this)) size_fuente_definitiva = static_cast<float>(t->fontSize);
}

void EfectoTextoProgresivoDesc::Reiniciar() {
    aumentar_alpha = true;
    const int inicio = gui::TruncarTamanoFuente(size_fuente_definitiva * 3.0f);
    if (auto* t = gui_text.get()) t->fontSize = inicio;
    aux = static_cast<float>(inicio);
    iniciar_progresion = true;
}

void EfectoTextoProgresivoDesc::onUpdate() {
    if (!iniciar_progresion) return;
    auto* t = gui_text.get();
    if (!t) return;
    // The running size stays a float so that small steps add up: from 120 down to 40 at 400 per
    // second takes about 0.2 s.
    aux = aux - smooth * eng::Time::deltaTime();
    t->fontSize = gui::TruncarTamanoFuente(aux);
    if (static_cast<float>(t->fontSize) <= size_fuente_definitiva) {
        t->fontSize = gui::TruncarTamanoFuente(size_fuente_definitiva);
        iniciar_progresion = false;
        aux = 0;
        gui::SonarUnaVez(sonido_texto_impacto_final);
    }
}

void EfectoTextoProgresivoDesc::onFixedUpdate() {
    if (!aumentar_alpha) return;
    auto* t = gui_text.get();
    if (!t) return;
    // A restart does not reset the alpha, so after a finished fade this ends the next one at once.
    if (t->color.a >= 1.0f)
        aumentar_alpha = false;
    else
        t->color.a = t->color.a + 0.01f;
}
