/*
 * Rolls helmet and wheel with one sine of game time, so they move in phase. The timer that calls
 * Sortear runs even when the car is slow. Without a player car the speed counts as 0 and nothing
 * sways.
 */
#include "race/EfectoMovimientoOnboard.h"

#include <cmath>
#include <random>

#include "car/ControlCochePlayer.h"
#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"

namespace {
// min..max, both included.
float Entre(std::minstd_rand& azar, float min, float max) {
    return min + (max - min) * static_cast<float>(azar() - azar.min()) / static_cast<float>(azar.max() - azar.min());
}
}  // namespace

void EfectoMovimientoOnboard::Sortear() {
    velocidad_rotacion_actual = Entre(azar_, velocidad_rotacion_min, velocidad_rotacion_max);
    angulo_actual = Entre(azar_, angulo_min, angulo_max);
}

void EfectoMovimientoOnboard::onStart() {
    Sortear();
    if (eng::Object* p = scene().findWithTag("Player")) script_control_coche_player = p->getComponent<ControlCochePlayer>();
}

void EfectoMovimientoOnboard::onUpdate() {
    tiempo_cambio += eng::Time::deltaTime();
    if (tiempo_cambio > kTiempoCambio) {
        tiempo_cambio = 0;
        Sortear();
    }
    const float v = script_control_coche_player ? script_control_coche_player->GetVelocidadRigidbody() : 0.0f;
    // Leaving here keeps the last roll; it is not set back to level.
    if (v <= kVelocidadMinima) return;
    const float a = std::sin(eng::Time::time() * velocidad_rotacion_actual);
    const eng::Vec3 adelante(0, 0, 1);
    // With angulo_actual at 0.4 and a at 1, the helmet rolls 0.4 degrees and the wheel 0.4 * 5 =
    // 2.
    if (casco) casco->transform().setLocalRotation(eng::angleAxisDegrees(a * angulo_actual, adelante));
    if (volante)
        volante->transform().setLocalRotation(eng::angleAxisDegrees(a * angulo_actual * kFactorVolante, adelante));
}
