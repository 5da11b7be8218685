/*
 * Runs one opponent's pit stop, from the moment it enters the trigger until the box is armed
 * again. onStart resolves the car and its parts, and an entry is served only if all were found.
 * The entry handler then does the immediate work and starts two chained sequences, the first
 * releasing the car and closing the stop, the second switching the trigger back on.
 */
#include "car/opponents/EntradaPitStopIA.h"

#include "car/Neumaticos.h"
#include "car/opponents/ControlMonoplazaIA.h"
#include "car/opponents/GestorParadasIA.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "race/GUICarrera.h"
#include "state/VariablesGlobales.h"

void EntradaPitStopIA::onStart() {
    if (eng::Object* logica = scene().find("GameLogic")) script_gui_carrera = logica->getComponent<GUICarrera>();
    este_collider = object().getComponent<eng::Collider>();
    if (!este_collider) eng::log::error("EntradaPitStopIA: the box has no trigger volume", &object());
    // The box is its one car's: the others drive through it unseen.
    if (este_collider && !tag_ia.empty()) este_collider->setTriggerTag(tag_ia);
    // In other game modes listo_ stays false, so onTriggerEnter ignores every arrival.
    if (VariablesGlobales::modo_juego != VariablesGlobales::modo_campeonato_mundial) return;

    if (eng::Object* coche = scene().findWithTag(tag_ia)) {
        rigidbody_ia = coche->getComponent<eng::RigidBody>();
        script_control_monoplaza_ia = coche->getComponent<ControlMonoplazaIA>();
        script_neumaticos_ia = coche->getComponent<Neumaticos>();
        script_gestor_paradas_ia = coche->getComponent<GestorParadasIA>();
    }
    // This one flag covers all four pointers; the entry handler and the sequences use them without
    // further checks.
    listo_ = rigidbody_ia && script_control_monoplaza_ia && script_neumaticos_ia && script_gestor_paradas_ia;
    if (!listo_)
        eng::log::error("EntradaPitStopIA: no opponent car tagged \"" + tag_ia + "\" with its parts; this box stays idle",
                        &object());
}

void EntradaPitStopIA::onTriggerEnter(eng::Object& other) {
    if (!listo_ || !other.compareTag(tag_ia)) return;
    // 1. Hold the car where it stands.
    player_ia = &other;
    rigidbody_ia->setVelocity(eng::Vec3(0, 0, 0));
    rigidbody_ia->setAngularVelocity(eng::Vec3(0, 0, 0));
    rigidbody_ia->setConstraints(eng::RigidBodyConstraints::All);
    // 2. No second arrival.
    if (este_collider) este_collider->setEnabled(false);
    // 3-4. Count the stop and mount the compound.
    script_control_monoplaza_ia->SetNumeroParadas(script_control_monoplaza_ia->GetNumeroParadas() + 1);
    // The compound was drawn when the stop was ordered. GestorParadasIA draws no other while its
    // order stands, so the order must not be cleared before this line.
    script_neumaticos_ia->SetNeumaticosMontados(static_cast<int>(script_gestor_paradas_ia->GetNeumaticosAMontarEnProximaParadaIA()));
    // 5. Tell the race display.
    if (script_gui_carrera)
        script_gui_carrera->MostrarNuevoMensaje(script_control_monoplaza_ia->GetNombrePiloto(),
                                                script_control_monoplaza_ia->GetNumeroParadas(),
                                                script_control_monoplaza_ia->GetIconoPiloto(),
                                                script_neumaticos_ia->GetTexturaNeumaticosMontadosIA(),
                                                TiemposParadaIA::kDuracionMensaje);
    // 6. Release after the stop time.
    startSequence(FinalizarPitStop(tiempo_parada));
}

// The waits add up. With a tiempo_parada of 3 s, the car is released at 3 s, the pit-lane flag and
// the order are cleared at 5 s, and the box listens again at 15 s.
eng::Sequence EntradaPitStopIA::FinalizarPitStop(float t) {
    co_await eng::wait(t);
    // Lifts every constraint on the body, not just those added by the stop.
    rigidbody_ia->setConstraints(eng::RigidBodyConstraints::None);
    co_await eng::wait(TiemposParadaIA::kSalidaPitlane);
    script_control_monoplaza_ia->SetEnPitLane(false);
    script_neumaticos_ia->RestaurarEstadoNeumaticos();
    // Cleared after the tyres are dealt with, because from here on GestorParadasIA judges them
    // again and may order another stop.
    script_gestor_paradas_ia->SetEfectuarParada(false);
    startSequence(RestablecerColliderDetector(TiemposParadaIA::kRearmeDetector));
}

eng::Sequence EntradaPitStopIA::RestablecerColliderDetector(float t) {
    co_await eng::wait(t);
    if (este_collider) este_collider->setEnabled(true);
}
