#pragma once
// What a test needs before it loads a circuit: an in-memory store, the game's
// globals at their start values, the cars and circuits registered, and empty
// stand-ins for the scenes a race can move on to.
#include "content/cars/CochesJugador.h"
#include "content/circuits/Circuitos.h"
#include "content/opponents/CochesIA.h"
#include "engine/core/Engine.h"
#include "engine/store/Store.h"
#include "state/VariablesGlobales.h"

namespace testsupport {

inline void prepareRaces(eng::Engine& engine) {
    engine.setStore(eng::Store::inMemory());
    VariablesGlobales::Inicializar();
    content::registrarCochesJugador(engine);
    content::registrarCochesIA(engine);
    content::registrarCircuitos(engine);
    for (const char* e : {"ESCENA_RESUMEN_GP", "ESCENA_INTERMEDIA_INTERSTICIAL", "MENU_PRINCIPAL"})
        engine.registerScene(e, [](eng::Scene&) {});
}

}  // namespace testsupport
