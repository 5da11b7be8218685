/*
 * Shows the circuit chosen for practice as the title and as the one visible icon, and gives the
 * inherited start button that circuit's scene. The choice is only read here.
 */
#include "frontend/LogicaEscenaEstrategiaEntrenamiento.h"

#include "gui/IluminacionPeriodicaGUITexture.h"
#include "state/VariablesGlobales.h"

void LogicaEscenaEstrategiaEntrenamiento::onCreate() {
    EstablecerIconoCircuitoSeleccionado();
    if (auto* titulo = guitext_circuito_entrenamiento.get())
        titulo->text = VariablesGlobales::nombre_circuito_entrenamiento + "\n(Training)";
}

void LogicaEscenaEstrategiaEntrenamiento::EstablecerIconoCircuitoSeleccionado() {
    // Hide every icon first, so the early returns below leave none showing.
    for (auto& icono : array_iconos_mapas)
        if (auto* o = icono.get()) o->setActive(false);
    const int n = VariablesGlobales::indice_circuito_entrenamiento;
    // With 18 icons, 0 to 17 pass, while -1 and 18 return here.
    if (n < 0 || n >= static_cast<int>(array_iconos_mapas.size())) return;
    eng::Object* icono = array_iconos_mapas[static_cast<std::size_t>(n)].get();
    if (!icono) return;
    icono->setActive(true);
    if (auto* brillo = icono->getComponent<IluminacionPeriodicaGUITexture>()) brillo->setEnabled(true);
}

std::string LogicaEscenaEstrategiaEntrenamiento::EscenaCircuito() const {
    return VariablesGlobales::GetCircuitoEntrenamientoACargar();
}
