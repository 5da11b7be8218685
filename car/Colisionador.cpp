/*
 * Sorts each contact by what was hit and by relative speed, and starts timed sequences for the
 * consequences. The freeze of pitch and roll is decided first and needs no minimum speed; impacts,
 * sound, particles and the fatal crash come only at kVelocidadImpacto or more. Two flags carry
 * state across the waits: rigidbody_limitado for the freeze, impactando_con_ia for the impact
 * window, during which further hits are not counted.
 */
#include "car/Colisionador.h"

#include "car/Carroceria.h"
#include "car/ChoqueIrreparable.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RigidBody.h"
#include "state/VariablesGlobales.h"

namespace {
// Opponents are recognised by object name but walls by tag; an opponent's tag is free to tell the
// cars apart and is what tag_player_ia stores.
bool EsRival(const eng::Object& o) { return o.name() == "PlayerIA"; }
bool EsMuro(const eng::Object& o) { return o.compareTag("Muro"); }
bool CongeladoEntero(const eng::RigidBody& r) {
    return eng::hasAll(r.constraints(), eng::RigidBodyConstraints::All);
}
}  // namespace

void Colisionador::onCreate() {
    if (sonido_impacto) {
        sonido_impacto->setPitch(0.5f);
        sonido_impacto->setVolume(0.5f);
        sonido_impacto->playOnAwake = false;
    }
    script_carroceria = object().getComponent<Carroceria>();
    rigidbody_player = object().getComponent<eng::RigidBody>();
    if (!rigidbody_player) eng::log::error("Colisionador: the car has no rigid body; contacts freeze nothing", &object());
}

void Colisionador::onCollisionEnter(const eng::Collision& colision) {
    eng::Object* otro = colision.object();
    if (!otro) return;
    // The flag keeps a second contact from starting another freeze of the player's body while one
    // is running.
    if (!rigidbody_limitado && (EsMuro(*otro) || EsRival(*otro)) && rigidbody_player) {
        rigidbody_limitado = true;
        startSequence(LimitarRigidbody(rigidbody_player->handle<eng::RigidBody>(), UmbralesImpacto::kDuracionLimite));
    }
    if (EsRival(*otro)) {
        if (eng::RigidBody* cuerpo = colision.otherBody.get())
            startSequence(LimitarRigidbody(cuerpo->handle<eng::RigidBody>(), UmbralesImpacto::kDuracionLimite));
        else
            eng::log::warning("Colisionador: opponent \"PlayerIA\" without a rigid body; it is not frozen", otro);
    }
    // A light touch, say 12 m/s, ends here: it has frozen the bodies but counts no damage.
    if (glm::length(colision.relativeVelocity) < UmbralesImpacto::kVelocidadImpacto) return;
    startSequence(EstablecerParametrosImpacto(UmbralesImpacto::kVentanaImpacto, colision));
}

eng::Sequence Colisionador::LimitarRigidbody(eng::Handle<eng::RigidBody> r, float t) {
    // A body held in all axes (a pit box) keeps its hold: the freeze neither
    // replaces it nor releases it.
    if (r && !CongeladoEntero(*r))
        r->setConstraints(eng::RigidBodyConstraints::FreezeRotationX | eng::RigidBodyConstraints::FreezeRotationZ);
    co_await eng::wait(t);
    // Both conditions are tested again because the body may have gone, or been held in all axes,
    // during the wait.
    if (r && !CongeladoEntero(*r)) r->setConstraints(eng::RigidBodyConstraints::None);
    rigidbody_limitado = false;
}

// The collision is taken by value: a coroutine can outlive the reference that onCollisionEnter
// received.
eng::Sequence Colisionador::EstablecerParametrosImpacto(float t, eng::Collision col) {
    eng::Object* otro = col.object();
    if (!otro) co_return;
    const float s = glm::length(col.relativeVelocity);
    const std::string etiqueta = otro->tag();
    if (EsRival(*otro) && !impactando_con_ia) {
        // Against an opponent 80 m/s exactly is still an ordinary impact and 80.1 is fatal. The
        // fatal branch has no wait and leaves impactando_con_ia set, so the window does not close
        // and later hits are ignored.
        if (s > UmbralesImpacto::kVelocidadMortal) {
            startSequence(EstablecerLayers(UmbralesImpacto::kCapasSeparadas));
            if (script_choque_irreparable) script_choque_irreparable->setEnabled(true);
            tag_player_ia = etiqueta;
            impactando_con_ia = true;
            EfectoSonidoImpacto();
            ImpactoMortal();
            co_return;
        }
        if (s >= UmbralesImpacto::kVelocidadImpacto) {
            PasosImpacto(col, etiqueta);
            co_await eng::wait(t);
            tag_player_ia = "null";
            impactando_con_ia = false;
        }
    } else if (EsMuro(*otro) && !impactando_con_ia && s > UmbralesImpacto::kVelocidadImpacto) {
        PasosImpacto(col, etiqueta);
        co_await eng::wait(t);
        impactando_con_ia = false;
    }
}

// Runs before the caller's wait, so the window is already open when the sequence suspends; the
// caller closes it afterwards.
void Colisionador::PasosImpacto(const eng::Collision& col, const std::string& etiqueta) {
    if (script_carroceria) script_carroceria->ModificarEstadoImpactos();
    EfectoSonidoImpacto();
    startSequence(ActivarParticulasImpacto(col));
    tag_player_ia = etiqueta;
    impactando_con_ia = true;
}

void Colisionador::ImpactoMortal() { VariablesGlobales::impacto_mortal = true; }

// Switches contacts off between the two whole layers, not just between the two cars that met.
eng::Sequence Colisionador::EstablecerLayers(float t) {
    eng::Physics::ignoreLayerCollision(UmbralesImpacto::kCapaPlayer, UmbralesImpacto::kCapaIA, true);
    co_await eng::wait(t);
    eng::Physics::ignoreLayerCollision(UmbralesImpacto::kCapaPlayer, UmbralesImpacto::kCapaIA, false);
}

void Colisionador::EfectoSonidoImpacto() {
    if (sonido_impacto && sonido_impacto->object().activeInHierarchy())
        sonido_impacto->playOneShot(sonido_impacto->clip, 1.0f);
}

eng::Sequence Colisionador::ActivarParticulasImpacto(eng::Collision col) {
    if (!particulas_impacto) co_return;
    // Moved before it is activated, so that the effect does not show at its previous place. With
    // no contact points it stays where it was.
    if (!col.contacts.empty()) particulas_impacto->transform().setPosition(col.contacts.front().point);
    particulas_impacto->setActive(true);
    co_await eng::wait(UmbralesImpacto::kDuracionParticulas);
    particulas_impacto->setActive(false);
}
