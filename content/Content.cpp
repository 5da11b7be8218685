#include "content/Content.h"

#include "content/cars/CochesJugador.h"
#include "content/circuits/Circuitos.h"
#include "content/frontend/EscenaConfiguracionMonoplaza.h"
#include "content/frontend/EscenasCampeonato.h"
#include "content/frontend/EscenasFrontend.h"
#include "content/frontend/EscenasMejoras.h"
#include "content/frontend/EscenasNombres.h"
#include "content/frontend/TablaEscenas.h"
#include "content/opponents/CochesIA.h"
#include "content/scenes/EscenaCarreraPrueba.h"
#include "content/scenes/EscenaIdioma.h"
#include "engine/core/Engine.h"
#include "state/VariablesGlobales.h"

namespace content {

void registerContent(eng::Engine& engine) {
    // The game's state reads its saved values from the engine's store.
    VariablesGlobales::Inicializar();
    registrarCochesJugador(engine);
    registrarCochesIA(engine);
    registrarCircuitos(engine);
    registrarEscenasFrontend(engine);
    registrarEscenaIdioma(engine);
    EscenaCarreraPrueba::Registrar(engine);
    registrarEscenaConfiguracionMonoplaza(engine);
    registrarEscenasMejoras(engine);
    campeonato::RegistrarEscenasCampeonato(engine);
    registrarEscenasNombres(engine);
    // Front-end scenes register above this line; the ones not built yet get a bare frame.
    registrarEscenasProvisionales(engine);
}

const char* firstScene() { return kEscenaPresentacion; }

}  // namespace content
