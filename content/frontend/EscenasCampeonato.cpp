/*
 * Ties scene names to the functions that build them for the championship and quick-lap roads,
 * after registering the pictures and sounds of the interface. The builders are only handed over as
 * functions; no scene is built here.
 */
#include "content/frontend/EscenasCampeonato.h"

#include "content/frontend/EscenasEstrategia.h"
#include "content/frontend/EscenasOpciones.h"
#include "content/frontend/EscenasResultados.h"
#include "content/frontend/ImagenesFrontend.h"
#include "content/frontend/PiezasMenu.h"
#include "engine/core/Engine.h"
#include "frontend/EscenaCircuitos.h"
#include "frontend/EscenaResumenGP.h"
#include "frontend/LogicaEscenaEstrategiaCarrera.h"
#include "frontend/LogicaEscenaEstrategiaEntrenamiento.h"
#include "frontend/LogicaEscenaOpcionesCarrera.h"
#include "frontend/LogicaEscenaOpcionesEntrenamiento.h"
#include "frontend/LogicaEscenaOpcionesPosicionadoPlayer.h"
#include "frontend/LogicaEscenaResumenCampeonato.h"
#include "gui/ImagenesGUI.h"
#include "gui/SonidosGUI.h"

namespace content::campeonato {

void RegistrarEscenasCampeonato(eng::Engine& engine) {
    gui::RegistrarImagenesGUI(engine);
    gui::RegistrarSonidosGUI(engine);
    RegistrarImagenesFrontend(engine);
    // Names taken from kEscena stay the same for the registration and for any code that uses the
    // constant, so renaming a scene is a change in its logic class alone.
    engine.registerScene(EscenaCircuitos::kEscena, ConstruirEscenaMenuCircuitos);
    engine.registerScene(LogicaEscenaOpcionesEntrenamiento::kEscena, ConstruirEscenaOpcionesEntrenamiento);
    engine.registerScene(LogicaEscenaEstrategiaEntrenamiento::kEscena, ConstruirEscenaEstrategiaEntrenamiento);
    engine.registerScene(LogicaEscenaOpcionesCarrera::kEscena, ConstruirEscenaOpcionesCarrera);
    engine.registerScene(LogicaEscenaOpcionesPosicionadoPlayer::kEscena, ConstruirEscenaOpcionesPosicionadoPlayer);
    engine.registerScene(LogicaEscenaEstrategiaCarrera::kEscena, ConstruirEscenaEstrategiaCarrera);
    engine.registerScene(EscenaResumenGP::kEscena, ConstruirEscenaResumenGP);
    // These last two names are literals, so code that loads either scene must spell it exactly the
    // same way.
    engine.registerScene("ESCENA_RESUMEN_CAMPEONATO", ConstruirEscenaResumenCampeonato);
    engine.registerScene("ESCENA_TROFEOS", ConstruirEscenaTrofeos);
}

}  // namespace content::campeonato
