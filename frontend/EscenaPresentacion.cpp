/*
 * Waits in a sequence, so the engine keeps running meanwhile, then chooses the next scene. A saved
 * language other than 0 or 1 is not applied, but the menu still opens.
 */
#include "frontend/EscenaPresentacion.h"

#include "engine/core/Engine.h"
#include "state/TextoJuego.h"
#include "state/VariablesGlobales.h"

void EscenaPresentacion::onStart() { startSequence(Presentar()); }

eng::Sequence EscenaPresentacion::Presentar() {
    co_await eng::wait(kDuracion);
    if (VariablesGlobales::GetIdiomaEstablecido()) {
        const int idioma = VariablesGlobales::GetIdiomaSeleccionadoGuardado();
        if (idioma == 0 || idioma == 1) TextoJuego::EstablecerIdioma(idioma);
        eng::Engine::current().loadScene(kEscenaMenu);
    } else {
        eng::Engine::current().loadScene(kEscenaIdioma);
    }
}
