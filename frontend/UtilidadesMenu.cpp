/*
 * Loads a menu scene once the button sound has had time to play.
 */
#include "frontend/UtilidadesMenu.h"

#include "engine/core/Engine.h"
#include "gui/Sonidos.h"

namespace frontend {

// The flag is used by reference, so the caller's bool must outlive the sequence; a request made
// while it is true ends at once.
eng::Sequence CargarEscenaMenu(bool& cargando, eng::Handle<eng::AudioSource> sonido, std::string escena) {
    if (cargando) co_return;
    cargando = true;
    gui::SonarUnaVez(sonido);
    co_await eng::wait(gui::DuracionSonido(sonido));
    eng::Engine::current().loadScene(escena);
}

}  // namespace frontend
