/*
 * Switches an opponent's spray, dust and skid effects and its wheel grip according to its speed,
 * its wheels' ground contacts and hits from the player's car. While the car is in range, a timer
 * in the update runs four steps in a fixed order: spray, contacts, surface with dust and grip,
 * then skid. The order matters because the surface step reads the contacts just stored, and the
 * skid step reads both the ground flag and the surface name.
 */
#include "car/opponents/EfectosMonoplazaIA.h"

#include "car/Colisionador.h"
#include "car/opponents/ControlMonoplazaIA.h"
#include "car/opponents/ParametrosCocheIA.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/render/ParticleEmitter.h"

namespace {
// Positions in the wheel, contact and ground arrays; they must match the order in which onStart
// fills array_wheel_colliders.
constexpr int kDelanteraDerecha = 0, kDelanteraIzquierda = 1;

// Touches the object only when its state really changes, since the callers repeat the same request
// on every pass. An effect object that was not set is skipped.
void Mostrar(eng::Object* o, bool on) {
    if (o && o->activeSelf() != on) o->setActive(on);
}

// A contact without an object matches no tag.
bool Etiqueta(const eng::WheelHit& h, const char* tag) {
    const eng::Object* o = h.object();
    return o && o->compareTag(tag);
}
}  // namespace

void EfectosMonoplazaIA::onStart() {
    estela_agua = objeto_estela_agua ? objeto_estela_agua->getComponent<eng::ParticleEmitter>() : nullptr;
    if (!estela_agua) eng::log::warning("EfectosMonoplazaIA: no spray emitter; this car shows no spray", &object());
    player = scene().findWithTag("Player");
    script_colisionador = player ? player->getComponent<Colisionador>() : nullptr;
    if (!script_control_monoplaza_ia) script_control_monoplaza_ia = object().getComponent<ControlMonoplazaIA>();
    if (!script_parametros_ia) script_parametros_ia = object().getComponent<ParametrosCocheIA>();
    // Without the parameters component the four wheels stay null. Every contact test then fails,
    // so neither dust nor skid is ever shown.
    if (script_parametros_ia)
        array_wheel_colliders = {script_parametros_ia->GetWheelColliderDelanteroDerecho(),
                                 script_parametros_ia->GetWheelColliderDelanteroIzquierdo(),
                                 script_parametros_ia->GetWheelColliderTraseroDerecho(),
                                 script_parametros_ia->GetWheelColliderTraseroIzquierdo()};
    if (!script_control_monoplaza_ia)
        eng::log::error("EfectosMonoplazaIA: no ControlMonoplazaIA on the car; no effects run", &object());
}

float EfectosMonoplazaIA::Velocidad() const {
    return script_control_monoplaza_ia ? script_control_monoplaza_ia->GetVelocidadRigidbody() : 0.0f;
}

// The collision state belongs to the player's car and is shared by all opponents, so the stored
// tag tells which of them was hit. Opponents with the same tag would all count as hit.
bool EfectosMonoplazaIA::ImpactadoPorPlayer() const {
    return script_colisionador && script_colisionador->GetImpactando() &&
           script_colisionador->GetTagPlayerIAImpacto() == object().tag();
}

// sin_agarre_ records the last setting applied to the wheels, so the out-of-range branch of
// onUpdate knows whether there is grip to give back.
void EfectosMonoplazaIA::EstablecerAgarre(bool sin_agarre) {
    if (!script_parametros_ia) return;
    script_parametros_ia->EstablecerParametrosWheelColliders(sin_agarre ? ParametrosCocheIA::kSinAgarre
                                                                        : ParametrosCocheIA::kAgarreNormal);
    sin_agarre_ = sin_agarre;
}

void EfectosMonoplazaIA::onUpdate() {
    if (!script_control_monoplaza_ia) return;
    if (script_control_monoplaza_ia->GetDistanciaAlPlayer() >= AjustesEfectosIA::kDistanciaMaxima ||
        script_control_monoplaza_ia->GetDetrasDelPlayer()) {
        // Left behind or far away, the effects stop; a car the player's car hit
        // must not be left without grip for the rest of the race.
        if (sin_agarre_ && !ImpactadoPorPlayer()) EstablecerAgarre(false);
        return;
    }
    // Time counts only while the car is in range, and the excess over the period is dropped: with
    // frames of 0.2 s the steps run at 0.6 s, then start again from zero.
    tiempo_ejecucion_bloque_codigo += eng::Time::deltaTime();
    if (tiempo_ejecucion_bloque_codigo <= AjustesEfectosIA::kPeriodo) return;
    tiempo_ejecucion_bloque_codigo = 0;
    Estela();
    ComprobarContactoSuperficie();
    EfectosSuperficies();
    EfectosParticulasDerrape();
}

void EfectosMonoplazaIA::Estela() {
    if (!estela_agua || !objeto_estela_agua || !objeto_estela_agua->activeInHierarchy()) return;
    const float v = Velocidad();
    if (v <= AjustesEfectosIA::kVelocidadMinimaEstela ||
        script_control_monoplaza_ia->GetDistanciaAlPlayer() >= AjustesEfectosIA::kDistanciaMaxima) {
        estela_agua->emit = false;
    } else {
        // The spray leaves as fast as the car drives: at 30 m/s the start speed is 30, while at
        // exactly 10 the emitter is still off.
        estela_agua->emit = true;
        estela_agua->startSpeed = v;
    }
}

void EfectosMonoplazaIA::ComprobarContactoSuperficie() {
    // Starts true and is ANDed with each wheel, so a single wheel in the air, or a missing one,
    // makes it false.
    sobre_suelo = true;
    for (std::size_t i = 0; i < array_wheel_colliders.size(); ++i) {
        eng::WheelCollider* w = array_wheel_colliders[i];
        array_en_suelo[i] = w && w->getGroundHit(array_contactos[i]);
        sobre_suelo = sobre_suelo && array_en_suelo[i];
    }
}

void EfectosMonoplazaIA::EfectosSuperficies() {
    if (array_en_suelo[kDelanteraDerecha]) {
        const eng::WheelHit& dd = array_contactos[kDelanteraDerecha];
        const eng::WheelHit& di = array_contactos[kDelanteraIzquierda];
        // Both front wheels must agree. With one on "Base" and the other on "Carretera" neither
        // branch runs, and the car keeps its previous surface and dust flag.
        if (Etiqueta(dd, "Base") && Etiqueta(di, "Base")) {
            superficie = "Base";
            activar_estela_humo = true;
        } else if (Etiqueta(dd, "Carretera") && Etiqueta(di, "Carretera")) {
            superficie = "Asfalto";
            activar_estela_humo = false;
        }
        // Applied on every pass with ground contact, so grip goes on the first pass after a hit
        // and returns on the first pass after the impact ends.
        EstablecerAgarre(ImpactadoPorPlayer());
    } else {
        // Dust stops once the front right wheel leaves the ground, but superficie keeps the last
        // surface seen.
        activar_estela_humo = false;
    }
    const bool polvo = activar_estela_humo && Velocidad() > AjustesEfectosIA::kVelocidadMinimaPolvo;
    Mostrar(particulas_estela_salida_pista_0, polvo);
    Mostrar(particulas_estela_salida_pista_1, polvo);
}

void EfectosMonoplazaIA::EfectosParticulasDerrape() {
    // Needs all four wheels down and a hit still in progress. superficie is empty until both front
    // wheels have first agreed on a surface, so no skid shows before that.
    const bool derrape = sobre_suelo && ImpactadoPorPlayer() && superficie == "Asfalto" &&
                         Velocidad() > AjustesEfectosIA::kVelocidadMinimaDerrape;
    Mostrar(objeto_particulas_derrape_asfalto_0, derrape);
    Mostrar(objeto_particulas_derrape_asfalto_1, derrape);
    Mostrar(trail_derrape_asfalto, derrape);
}
