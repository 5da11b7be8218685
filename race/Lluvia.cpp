/*
 * Samples the car's speed in the fixed step and uses it in the frame update. Only the particle
 * object is switched, so this component keeps running and can bring the rain back at 50 m/s or
 * below.
 */
#include "race/Lluvia.h"

#include "car/ControlCochePlayer.h"
#include "engine/core/Object.h"
#include "engine/core/Scene.h"

void Lluvia::onEnable() {
    eng::Object* coche = scene().findWithTag("Player");
    player = coche ? coche->handle() : eng::Handle<eng::Object>();
    script_control_coche_player = coche ? coche->getComponent<ControlCochePlayer>() : nullptr;
}

void Lluvia::onFixedUpdate() {
    // The handle is tested before the raw component pointer is used.
    if (player && script_control_coche_player) velocidad = script_control_coche_player->GetVelocidadRigidbody();
}

void Lluvia::onUpdate() {
    if (!player) return;
    if (velocidad > kVelocidadSinLluvia) {
        if (particulas_lluvia) particulas_lluvia->setActive(false);
    } else {
        if (particulas_lluvia) particulas_lluvia->setActive(true);
        transform().setPosition(player->transform().position());
    }
}
