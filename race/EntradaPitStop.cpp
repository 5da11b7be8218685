#include "race/EntradaPitStop.h"

#include "car/Carroceria.h"
#include "car/ControlCochePlayer.h"
#include "car/DepositoGasolina.h"
#include "car/Neumaticos.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "engine/physics/RigidBody.h"

void EntradaPitStop::onStart() {
    player = scene().findWithTag("Player");
    if (!player) {
        eng::log::warning("EntradaPitStop: no car tagged \"Player\"", &object());
        return;
    }
    script_control_coche_player = player->getComponent<ControlCochePlayer>();
    script_carroceria = player->getComponent<Carroceria>();
    script_neumaticos = player->getComponent<Neumaticos>();
    script_deposito_gasolina = player->getComponent<DepositoGasolina>();
    rigidbody_player = player->getComponent<eng::RigidBody>();
}

void EntradaPitStop::onTriggerEnter(eng::Object& other) {
    if (!other.compareTag("Player") || en_parada) return;
    if (rigidbody_player) {
        rigidbody_player->setVelocity({0, 0, 0});
        rigidbody_player->setAngularVelocity({0, 0, 0});
        rigidbody_player->setConstraints(eng::RigidBodyConstraints::All);
    }
    if (script_control_coche_player) script_control_coche_player->SetPitStop(true);
    en_parada = true;
}

void EntradaPitStop::FinalizarPitStop() {
    if (script_carroceria) script_carroceria->RestaurarEstadoCarroceria();
    if (script_neumaticos) script_neumaticos->RestaurarEstadoNeumaticos();
    if (script_deposito_gasolina) script_deposito_gasolina->RestaurarDepositoGasolina();
    if (rigidbody_player) rigidbody_player->setConstraints(eng::RigidBodyConstraints::None);
    if (script_control_coche_player) script_control_coche_player->SetPitStop(false);
    ++numero_entradas_pitstop;
    en_parada = false;
}
