/*
 * Moves each drop a little per frame along its own right axis, in opposite senses, until the timer
 * makes AlCentro bring both back. Any of the three objects may be unset.
 */
#include "race/EfectoAguaCamara.h"

#include "engine/core/Object.h"
#include "engine/core/Time.h"

void EfectoAguaCamara::AlCentro() {
    if (!centro) return;
    const eng::Vec3 c = centro->transform().position();
    if (gota_derecha) gota_derecha->transform().setPosition(c);
    if (gota_izquierda) gota_izquierda->transform().setPosition(c);
}

void EfectoAguaCamara::onStart() { AlCentro(); }

void EfectoAguaCamara::onUpdate() {
    const float dt = eng::Time::deltaTime();
    tiempo_reinicio += dt;
    // At the default speed a drop gets about 0.02 * 2 = 0.04 units away before this.
    if (tiempo_reinicio > kTiempoReinicio) {
        tiempo_reinicio = 0;
        AlCentro();
    }
    if (gota_derecha) gota_derecha->transform().translate(gota_derecha->transform().right() * (speed * dt));
    if (gota_izquierda) gota_izquierda->transform().translate(-gota_izquierda->transform().right() * (speed * dt));
}
