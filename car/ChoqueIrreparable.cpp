/*
 * Enabling the component starts a timed sequence that activates the smoke object after
 * tiempo_aparicion_humo seconds.
 */
#include "car/ChoqueIrreparable.h"

#include "engine/core/Object.h"

void ChoqueIrreparable::onEnable() {
    if (efecto_humo) startSequence(ActivarHumo());
}

eng::Sequence ChoqueIrreparable::ActivarHumo() {
    co_await eng::wait(tiempo_aparicion_humo);
    if (particulas_humo) particulas_humo->setActive(true);
}
