/*
 * Starts one sequence that waits and then sets the icon a single time, so a change made after that
 * shows only when the component starts again.
 */
#include "frontend/LogicaIconoAlertaMenuPrincipal.h"

#include "engine/core/Object.h"
#include "gui/Referencias.h"
#include "state/VariablesGlobales.h"

void LogicaIconoAlertaMenuPrincipal::onStart() { startSequence(MostrarAlerta()); }

bool LogicaIconoAlertaMenuPrincipal::NecesitaMantenimiento() {
    // The limit is strict: a state of 99 shows the icon, 100 hides it.
    return VariablesGlobales::GetEstadoMantenimiento(0, VariablesGlobales::GetCocheSeleccionado()) < 100;
}

eng::Sequence LogicaIconoAlertaMenuPrincipal::MostrarAlerta() {
    co_await eng::wait(kEspera);
    if (auto* icono = gui::Requerido(icono_atencion_mantenimiento, "icono_atencion_mantenimiento", *this))
        icono->object().setActive(NecesitaMantenimiento());
}
