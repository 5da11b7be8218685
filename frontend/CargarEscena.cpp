/*
 * Runs as a coroutine that takes the scene name by value, so the name is still there when the wait
 * is over.
 */
#include "frontend/CargarEscena.h"

#include "engine/core/Engine.h"
#include "gui/Sonidos.h"

namespace frontend {

eng::Sequence CargarEscena(bool& cargando_escena, eng::Handle<eng::AudioSource> sonido_boton, std::string escena) {
    if (cargando_escena) co_return;
    cargando_escena = true;
    gui::SonarUnaVez(sonido_boton);
    co_await eng::wait(gui::DuracionSonido(sonido_boton));
    eng::Engine::current().loadScene(escena);
}

}  // namespace frontend
