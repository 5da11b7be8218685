/*
 * Starts a timed sequence from onStart that switches off the object itself.
 */
#include "race/DesactivarPorTiempo.h"

#include "engine/core/Object.h"

void DesactivarPorTiempo::onStart() { startSequence(Desactivar()); }

eng::Sequence DesactivarPorTiempo::Desactivar() {
    co_await eng::wait(tiempo);
    object().setActive(false);
}
