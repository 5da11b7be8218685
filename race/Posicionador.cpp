/*
 * Counts a pass of its car, then switches the collider off and lets a timed sequence arm it again.
 */
#include "race/Posicionador.h"

#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "engine/physics/Collider.h"
#include "race/GameLogic.h"

void Posicionador::onStart() {
    col = object().getComponent<eng::Collider>();
    // Only its own car can count here: the others need not be tested against it.
    if (col && !tag_coche.empty()) col->setTriggerTag(tag_coche);
    if (eng::Object* logica = scene().find("GameLogic")) script_gamelogic = logica->getComponent<GameLogic>();
}

void Posicionador::onTriggerEnter(eng::Object& other) {
    // After the race has ended nothing is counted and the trigger stays armed.
    if (script_gamelogic && script_gamelogic->GetFinalCarrera()) return;
    if (!other.compareTag(tag_coche)) return;
    if (!armado_) return;
    armado_ = false;
    GameLogic::ContarPuerta(tag_coche);
    if (col) col->setEnabled(false);
    startSequence(ActivarCollider());
}

// Undoes both halves of the disarming, the collider and the flag; either one left off would block
// later passes.
eng::Sequence Posicionador::ActivarCollider() {
    co_await eng::wait(kRearmeSegundos);
    if (col) col->setEnabled(true);
    armado_ = true;
}
