/*
 * Reads the four wheel contacts each frame and turns them into a surface, a grip state sent to
 * ParametrosCoche, and the particles and sounds to show. onUpdate depends on its order: contacts
 * first, then surface and grip, then skid effects, and last the spin test, whose result
 * haciendo_trompo reaches the earlier steps only in the next frame. onCreate finds the scripts and
 * the emitter, onStart takes the wheels, and timed sequences switch the spray and the flame.
 * Missing scripts fall back to neutral values: speed 0, a dry track, medios tyres at 100.
 */
#include "car/EfectosCoche.h"

#include <cmath>
#include <string>

#include "car/Colisionador.h"
#include "car/ControlCochePlayer.h"
#include "car/Neumaticos.h"
#include "car/ParametrosCoche.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "engine/physics/Collider.h"
#include "engine/render/ParticleEmitter.h"
#include "race/ClimaCarrera.h"
#include "state/VariablesGlobales.h"

// Returns a reference, so the answer without contact needs a static string that outlives the call.
const std::string& ContactoRueda::Etiqueta() const {
    static const std::string kNinguna;
    if (!contacto) return kNinguna;
    eng::Object* o = hit.object();
    return o ? o->tag() : kNinguna;
}

namespace {
void Leer(eng::WheelCollider* rueda, ContactoRueda& registro) {
    registro.contacto = rueda && rueda->getGroundHit(registro.hit);
    // Without contact the hit is reset, so that no slip or object from an earlier frame lingers in
    // it. A null wheel ends up here too.
    if (!registro.contacto) registro.hit = eng::WheelHit{};
}
}  // namespace

// ---- set-up ----------------------------------------------------------------

void EfectosCoche::onCreate() {
    script_parametros_coche = object().getComponent<ParametrosCoche>();
    script_control_coche_player = object().getComponent<ControlCochePlayer>();
    if (eng::Object* logica = scene().find("GameLogic")) script_clima_carrera = logica->getComponent<ClimaCarrera>();
    if (!script_parametros_coche || !script_control_coche_player)
        eng::log::error("EfectosCoche: the car lacks ParametrosCoche or ControlCochePlayer; no grip is set",
                        &object());
    if (!script_clima_carrera)
        eng::log::warning("EfectosCoche: no ClimaCarrera on \"GameLogic\"; the track counts as dry", &object());

    estela_agua = objeto_estela_agua ? objeto_estela_agua->getComponent<eng::ParticleEmitter>() : nullptr;
    if (!estela_agua) eng::log::warning("EfectosCoche: no water-spray emitter; the car shows no spray", &object());
    // The spray begins switched off. ActivarEstelaAgua makes its object active, and from then on
    // onUpdate decides by speed whether it emits.
    startSequence(DesactivarEstelaAgua(0));
    derrape_activado = VariablesGlobales::GetDerrapeFueraPista();
}

void EfectosCoche::onStart() {
    // Without ParametrosCoche the wheels keep their null default; Leer then reports no contact and
    // sobre_suelo stays false.
    if (!script_parametros_coche) return;
    rueda_delantera_derecha = script_parametros_coche->GetWheelColliderDelanteroDerecho();
    rueda_delantera_izquierda = script_parametros_coche->GetWheelColliderDelanteroIzquierdo();
    rueda_trasera_derecha = script_parametros_coche->GetWheelColliderTraseroDerecho();
    rueda_trasera_izquierda = script_parametros_coche->GetWheelColliderTraseroIzquierdo();
}

// ---- helpers ---------------------------------------------------------------

float EfectosCoche::Velocidad() const {
    return script_control_coche_player ? script_control_coche_player->GetVelocidadRigidbody() : 0.0f;
}

bool EfectosCoche::Impactando() const { return script_colisionador && script_colisionador->GetImpactando(); }

void EfectosCoche::Mostrar(eng::Object* o, bool visible) {
    // Callers ask for the same state frame after frame, so setActive is reached only on a real
    // change.
    if (o && o->activeSelf() != visible) o->setActive(visible);
}

void EfectosCoche::Derrape(bool encendido) {
    Mostrar(objeto_particulas_derrape_asfalto_0, encendido);
    Mostrar(objeto_particulas_derrape_asfalto_1, encendido);
    Mostrar(trail_derrape_asfalto, encendido);
    if (!sound_derrape) return;
    sound_derrape->mute = !encendido;
    if (encendido) sound_derrape->setVolume(UmbralesEfectos::kVolumenDerrape);
}

void EfectosCoche::Gravilla(bool audible) {
    if (sonido_gravilla) sonido_gravilla->mute = !audible;
}

void EfectosCoche::TodoDerrapeOculto() {
    Mostrar(objeto_particulas_derrape_tierra_0, false);
    Mostrar(objeto_particulas_derrape_tierra_1, false);
    Derrape(false);
}

int EfectosCoche::EstadoAgarre(bool impactando, bool trompo, bool pista_seca, int compuesto, float estado) {
    // The first match wins: an impact outranks a spin, and both outrank tyres and weather.
    if (impactando) return kAgarreImpacto;
    if (trompo) return kAgarreTrompo;
    // Worn-out tyres enter this branch whatever the weather. On a wet track slicks at 0 give
    // kAgarreGastados, while the same slicks at 40 fall through to kAgarreMojadoSeco. Compounds 4
    // and 5 are the rain tyres.
    if (pista_seca || compuesto == 4 || compuesto == 5 || estado <= 0)
        return estado > 0 ? kAgarreNormal : kAgarreGastados;
    return kAgarreMojadoSeco;
}

// ---- per frame -------------------------------------------------------------

void EfectosCoche::onUpdate() {
    // The object's active flag says whether spray is wanted at all, and speed then decides whether
    // it emits. At 30 m/s the particles leave at 30; at exactly 10 nothing is emitted.
    if (objeto_estela_agua && objeto_estela_agua->activeSelf() && estela_agua) {
        const float v = Velocidad();
        if (v > UmbralesEfectos::kVelocidadEstelaAgua) {
            estela_agua->emit = true;
            estela_agua->startSpeed = v;
        } else {
            estela_agua->emit = false;
        }
    }
    ComprobarContactoSuperficie();
    EfectosSuperficies();
    EfectosParticulasDerrape();
    EfectoTrompo();
}

void EfectosCoche::ComprobarContactoSuperficie() {
    Leer(rueda_delantera_derecha, ground_hit_rueda_delantera_derecha);
    Leer(rueda_delantera_izquierda, ground_hit_rueda_delantera_izquierda);
    Leer(rueda_trasera_derecha, ground_hit_rueda_trasera_derecha);
    Leer(rueda_trasera_izquierda, ground_hit_rueda_trasera_izquierda);
    // One wheel in the air is enough to clear this, which mutes the skid sound and hides the skid
    // effects.
    sobre_suelo = ground_hit_rueda_delantera_derecha.contacto && ground_hit_rueda_delantera_izquierda.contacto &&
                  ground_hit_rueda_trasera_derecha.contacto && ground_hit_rueda_trasera_izquierda.contacto;
}

void EfectosCoche::EfectosSuperficies() {
    ContactoRueda delantera_derecha;
    Leer(rueda_delantera_derecha, delantera_derecha);
    // With the right front wheel in the air the dust stops, superficie keeps its last value and
    // this method sends no grip state.
    if (!delantera_derecha.contacto) {
        activar_estela_humo = false;
    } else {
        const std::string& derecha = delantera_derecha.Etiqueta();
        const std::string& izquierda = ground_hit_rueda_delantera_izquierda.Etiqueta();
        // Both front wheels must agree. With one on "Base" and the other on "Carretera", or either
        // on another tag, the surface and the dust flag keep their earlier values, so crossing the
        // edge changes them once and not wheel by wheel.
        if (derecha == "Base" && izquierda == "Base") {
            superficie = "Base";
            activar_estela_humo = true;
        } else if (derecha == "Carretera" && izquierda == "Carretera") {
            superficie = "Asfalto";
            activar_estela_humo = false;
        }
        const bool pista_seca = script_clima_carrera ? script_clima_carrera->GetPistaSeca() : true;
        const int compuesto = script_neumaticos ? static_cast<int>(script_neumaticos->GetNeumaticosMontados())
                                                : static_cast<int>(TipoNeumatico::medios);
        const float estado = script_neumaticos ? script_neumaticos->GetEstadoNeumaticos() : 100.0f;
        const int efecto = EstadoAgarre(Impactando(), haciendo_trompo, pista_seca, compuesto, estado);
        if (script_parametros_coche) script_parametros_coche->EstablecerParametrosWheelColliders(superficie, efecto);
    }
    const bool polvo = activar_estela_humo && Velocidad() > UmbralesEfectos::kVelocidadPolvo;
    Mostrar(particulas_estela_salida_pista_0, polvo);
    Mostrar(particulas_estela_salida_pista_1, polvo);
}

void EfectosCoche::EfectosParticulasDerrape() {
    if (!sobre_suelo) {
        if (sound_derrape) sound_derrape->mute = true;
        TodoDerrapeOculto();
        return;
    }
    // During a spin the dirt particles show and the slip tests below are skipped.
    if (haciendo_trompo) {
        Mostrar(objeto_particulas_derrape_tierra_0, true);
        Mostrar(objeto_particulas_derrape_tierra_1, true);
        return;
    }
    // Without parameters the threshold is infinite, so no finite slip counts as a skid.
    const float umbral = script_parametros_coche ? script_parametros_coche->GetSidewaysSlipMinimoDerrape() : INFINITY;
    // Slip is signed, so its size is compared, and one rear wheel is enough: with a threshold of
    // 0.3, slips of -0.35 and 0.1 count as a skid.
    const bool derrapando = std::fabs(ground_hit_rueda_trasera_derecha.hit.sidewaysSlip) >= umbral ||
                            std::fabs(ground_hit_rueda_trasera_izquierda.hit.sidewaysSlip) >= umbral;
    const bool en_asfalto = superficie == "Asfalto";
    // On the run-off this passes false, so road smoke, trail and skid sound belong to asphalt
    // only. An impact without a skid can show them too, but only above kVelocidadHumoImpacto.
    if (derrapando) Derrape(en_asfalto);
    else if (Impactando()) Derrape(en_asfalto && Velocidad() > UmbralesEfectos::kVelocidadHumoImpacto);
    else TodoDerrapeOculto();
}

void EfectosCoche::EfectoTrompo() {
    // Leaving the run-off ends a spin at once, as does having off-track spins turned off.
    if (superficie != "Base" || !derrape_activado) {
        haciendo_trompo = false;
        Gravilla(false);
        return;
    }
    const float deslizamiento = ground_hit_rueda_trasera_derecha.hit.sidewaysSlip;
    eng::log::debug("sideways slip " + std::to_string(deslizamiento), &object());
    const float umbral = script_parametros_coche ? script_parametros_coche->GetSidewaysSlipMinimoTrompo() : INFINITY;
    // Only the right rear wheel decides a spin, unlike the skid test, which looks at both rear
    // wheels.
    haciendo_trompo = std::fabs(deslizamiento) >= umbral;
    Gravilla(haciendo_trompo);
    // This runs after EfectosSuperficies, so on "Base" with spins enabled the state sent here is
    // the last one of the frame, also over one chosen for an impact or worn tyres.
    if (script_parametros_coche)
        script_parametros_coche->EstablecerParametrosWheelColliders(superficie, haciendo_trompo ? kAgarreTrompo : kAgarreNormal);

    const float input = script_control_coche_player ? script_control_coche_player->GetInputMotor() : 0.0f;
    if (input <= 0 && haciendo_trompo) {
        // A spin lasts only while the player keeps accelerating.
        haciendo_trompo = false;
        Gravilla(false);
        // The spin grip was sent a moment ago, so it has to be replaced within the same frame.
        if (script_parametros_coche) script_parametros_coche->EstablecerParametrosWheelColliders(superficie, kAgarreNormal);
    }
}

// ---- sequences -------------------------------------------------------------

eng::Sequence EfectosCoche::ActivarEstelaAgua(float t) {
    co_await eng::wait(t);
    // Emission is off before the object appears, so a standing car shows no burst; onUpdate turns
    // it on once the car is fast enough.
    if (estela_agua) estela_agua->emit = false;
    if (objeto_estela_agua) objeto_estela_agua->setActive(true);
}

eng::Sequence EfectosCoche::DesactivarEstelaAgua(float t) {
    co_await eng::wait(t);
    if (estela_agua) estela_agua->emit = false;
    if (objeto_estela_agua) objeto_estela_agua->setActive(false);
}

// Returns without waiting; the sequence hides the flame 0.2 s later.
void EfectosCoche::FuegoEscape() {
    Mostrar(fuego_escape, true);
    startSequence(DesactivarFuegoEscape(UmbralesEfectos::kDuracionFuegoEscape));
}

eng::Sequence EfectosCoche::DesactivarFuegoEscape(float t) {
    co_await eng::wait(t);
    Mostrar(fuego_escape, false);
}
