#pragma once
// The menus' one way to leave a scene: ignore a second request, play the click
// once at volume 1, wait for the click's length, then switch.
//
// A controller keeps its own `cargando_escena` flag and click source and starts
// the sequence from one of its callbacks:
//   startSequence(frontend::CargarEscena(cargando_escena, sonido_boton, "MENU_PRINCIPAL"));
// The flag is set inside the call, so a second request in the same frame is
// already ignored. The sequence belongs to the calling component: it ends with
// the scene, so the flag it refers to outlives it.
#include <string>

#include "engine/audio/AudioSource.h"
#include "engine/core/Handle.h"
#include "engine/core/Sequence.h"

namespace frontend {

eng::Sequence CargarEscena(bool& cargando_escena, eng::Handle<eng::AudioSource> sonido_boton, std::string escena);

}  // namespace frontend
