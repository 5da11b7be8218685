/*
 * Records the rest positions of the anchors in onStart, then sets their heights on each fast frame
 * from that record plus a sine of game time.
 */
#include "race/EfectoTemblorCamara.h"

#include <cmath>

#include "car/ControlCochePlayer.h"
#include "engine/core/Object.h"
#include "engine/core/Time.h"

void EfectoTemblorCamara::onStart() {
    array_posiciones_iniciales.clear();
    // A null anchor still gets an entry, as onUpdate uses one index for both lists; anchors must
    // not be added later.
    for (eng::Object* p : array_puntos_objetivos_camara)
        array_posiciones_iniciales.push_back(p ? p->transform().localPosition() : eng::Vec3(0));
}

void EfectoTemblorCamara::onUpdate() {
    velocidad_rigidbody = script_coche_player ? script_coche_player->GetVelocidadRigidbody() : 0.0f;
    speed = 50;
    if (velocidad_rigidbody <= kVelocidadTemblor) return;  // the points stay where the last shake left them
    rango = velocidad_rigidbody < kVelocidadTemblorFuerte ? kRangoSuave : kRangoFuerte;
    const float c = std::sin(eng::Time::time() * speed) * rango;
    for (std::size_t i = 0; i < array_puntos_objetivos_camara.size(); ++i) {
        eng::Object* p = array_puntos_objetivos_camara[i];
        if (!p) continue;
        eng::Vec3 local = p->transform().localPosition();
        // At 80 m/s point 3 swings 0.008 either way, the others 0.0012. Starting from the rest
        // height keeps swings from adding up.
        local.y = array_posiciones_iniciales[i].y + (i == 3 ? c : c * kFraccionPuntosMenores);
        p->transform().setLocalPosition(local);
    }
}
