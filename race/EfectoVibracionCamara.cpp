/*
 * Steps the object's local height frame by frame, with subir and bajar, of which one is set at a
 * time, remembering the direction between frames.
 */
#include "race/EfectoVibracionCamara.h"

#include "car/ControlCochePlayer.h"
#include "engine/core/Object.h"
#include "engine/core/Scene.h"

void EfectoVibracionCamara::onStart() {
    player = scene().findWithTag("Player");
    script_coche_player = player ? player->getComponent<ControlCochePlayer>() : nullptr;
}

void EfectoVibracionCamara::onUpdate() {
    if (script_coche_player) velocidad_player = script_coche_player->GetVelocidadRigidbody();
    eng::Vec3 p = transform().localPosition();
    if (velocidad_player <= kVelocidadVibracion) {
        p.y = 0;
    } else if (subir) {
        p.y += velocidad_vibracion;
        // From 0 with the default values the heights run 0.002, 0.004, 0.006, then 0.004 and 0.006
        // in turn.
        if (p.y > rango) {
            subir = false;
            bajar = true;
        }
    } else if (bajar) {
        p.y -= velocidad_vibracion;
        if (p.y <= rango) {
            subir = true;
            bajar = false;
        }
    }
    transform().setLocalPosition(p);
}
