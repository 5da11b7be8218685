/*
 * Runs a sequence that waits `tiempo`, then destroys the owning object.
 */
#include "race/Autodestruir.h"

#include "engine/core/Object.h"

void Autodestruir::onStart() { startSequence(Destruir()); }

eng::Sequence Autodestruir::Destruir() {
    co_await eng::wait(tiempo);
    eng::destroy(&object());
}
