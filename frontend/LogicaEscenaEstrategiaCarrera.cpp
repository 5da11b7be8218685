/*
 * Fills the championship strategy scene from the saved circuit index: on creation it sets the
 * stage icons and the title, and later it names the scenes that the inherited start and back
 * buttons load. The icons, title and circuit scene each read CircuitoGuardado() afresh, so they
 * agree as long as the saved index does not change in between.
 */
#include "frontend/LogicaEscenaEstrategiaCarrera.h"

#include "gui/IluminacionPeriodicaGUITexture.h"
#include "race/GameLogic.h"
#include "state/VariablesGlobales.h"

void LogicaEscenaEstrategiaCarrera::onCreate() {
    EstablecerIconosEtapasCompletadas();
    if (auto* titulo = guitext_proxima_carrera.get()) {
        // A damaged saved index reads as the season's first circuit, here and on start.
        const int n = GameLogic::CircuitoGuardado();
        std::string texto(VariablesGlobales::tabla_circuitos[static_cast<std::size_t>(n)].nombre);
        if (VariablesGlobales::modo_juego == VariablesGlobales::modo_clasificacion) texto += "\n(Classification)";
        titulo->text = texto;
    }
}

void LogicaEscenaEstrategiaCarrera::EstablecerIconosEtapasCompletadas() {
    const int n = GameLogic::CircuitoGuardado();
    for (std::size_t i = 0; i < array_iconos_mapas.size(); ++i) {
        const int indice = static_cast<int>(i);
        // The completed list may be shorter than the icon list; its missing entries are skipped.
        if (i < array_iconos_mapas_completados.size())
            if (auto* completado = array_iconos_mapas_completados[i].get()) completado->setActive(indice < n);
        eng::Object* icono = array_iconos_mapas[i].get();
        if (!icono) continue;
        // With n = 2, icons 0 and 1 are hidden, 2 and up are shown, and only 2 pulses.
        icono->setActive(indice >= n);
        if (indice == n)
            if (auto* brillo = icono->getComponent<IluminacionPeriodicaGUITexture>()) brillo->setEnabled(true);
    }
}

std::string LogicaEscenaEstrategiaCarrera::EscenaCircuito() const {
    return std::string(VariablesGlobales::tabla_circuitos[static_cast<std::size_t>(GameLogic::CircuitoGuardado())].escena);
}

std::string LogicaEscenaEstrategiaCarrera::EscenaAtras() const {
    // A negative value means no grid slot is held, so back leads to the position choice that
    // Continuar in the race options sent the player through.
    return VariablesGlobales::posicion_salida_player < 0 ? "ESCENA_OPCIONES_POSICIONADO_PLAYER"
                                                         : "ESCENA_OPCIONES_CARRERA";
}
