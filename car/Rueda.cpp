/*
 * Works in two stages each frame. Situar lays the last physics contact along the present
 * suspension axis and writes this object's position and eased steering; AnguloRodadura then gives
 * the step that rolls rueda_rotacion_x, a separate object. onStart has to run first, because it
 * reads the headless flag and takes from the car the scripts that supply speed and spin state.
 * With solo_giro set, only the rolling stage runs.
 */
#include "car/Rueda.h"

#include <cmath>

#include "car/ControlCochePlayer.h"
#include "car/EfectosCoche.h"
#include "car/opponents/ControlMonoplazaIA.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Time.h"
#include "engine/physics/WheelCollider.h"

// The rpm gives only the direction, while the car's speed gives the amount: a player's wheel at 50
// m/s over a 0.02 s frame turns 80 * 50 * 0.02 = 80 degrees. A spin ignores speed and turns 5000 *
// 0.02 = 100 degrees in the same frame.
float Rueda::AnguloRodadura(bool es_ia, bool trompo, float rpm, float v, float dt) {
    if (es_ia) return (rpm > 0 ? 1.0f : -1.0f) * GiroRueda::kPorVelocidadIA * v * dt;
    if (trompo) return (rpm > 0 ? 1.0f : -1.0f) * GiroRueda::kTrompo * dt;
    if (rpm > 0) return GiroRueda::kPorVelocidadPlayer * v * dt;
    if (rpm < GiroRueda::kRpmParada) return -GiroRueda::kPorVelocidadPlayer * v * dt;
    return 0;
}

void Rueda::onStart() {
    sin_dibujo_ = eng::Engine::current().config().headless;
    if (!coche) {
        eng::log::error("Rueda: no car set; the wheel does not roll", &object());
        return;
    }
    if (es_IA) {
        script_control_coche_ia = coche->getComponent<ControlMonoplazaIA>();
    } else {
        script_efectos_coche = coche->getComponent<EfectosCoche>();
        script_control_coche_player = coche->getComponent<ControlCochePlayer>();
    }
    if (!wheel_collider_rueda) eng::log::error("Rueda: no wheel collider set; the mesh stays put", &object());
}

std::optional<float> Rueda::DistanciaSuelo(const eng::Vec3& montaje, const eng::Vec3& arriba, float alcance,
                                           const eng::WheelHit& suelo) {
    // Solves for d where montaje - arriba * d meets the ground plane. On level ground 0.5 m below
    // the mount, the numerator is -0.5 and coseno is -1, so d is 0.5.
    const float coseno = -glm::dot(arriba, suelo.normal);
    // An axis almost parallel to the plane would divide by nearly zero. Written as a negated
    // comparison, the test turns away NaN as well, as does the range test below.
    if (!(std::fabs(coseno) > 1e-4f)) return std::nullopt;
    const float d = glm::dot(suelo.point - montaje, suelo.normal) / coseno;
    if (!(d >= 0 && d <= alcance)) return std::nullopt;
    return d;
}

void Rueda::Situar(float dt) {
    const eng::WheelCollider& w = *wheel_collider_rueda;
    const eng::Transform& collider = w.transform();
    const eng::Quat giro_collider = collider.rotation();
    const eng::Vec3 arriba = eng::up(giro_collider);
    const float radio = w.radius();
    const float suspension = w.suspensionDistance();
    centro_collider_rueda = collider.transformPoint(w.center());

    // Cleared first, so a wheel that has lost its ground does not keep the previous frame's
    // contact.
    hit.reset();
    if (const auto& suelo = w.groundHit()) {
        if (const auto d = DistanciaSuelo(centro_collider_rueda, arriba, suspension + radio, *suelo)) {
            eng::RayHit h;
            h.point = centro_collider_rueda - arriba * *d;
            h.normal = suelo->normal;
            h.distance = *d;
            h.collider = suelo->collider;
            hit = h;
        }
    }
    // The wheel's centre sits one radius above the contact: with d at 0.5 and a radius of 0.3 it
    // hangs 0.2 below the mount.
    transform().setPosition(hit ? hit->point + arriba * radio : centro_collider_rueda - arriba * suspension);

    // The turn eases towards the steered wheel's in world space; the parent's
    // rotation is read once for both ends of that.
    const eng::Quat objetivo = giro_collider * eng::angleAxisDegrees(w.steerAngle(), eng::Vec3(0, 1, 0));
    const eng::Transform* padre = transform().parent();
    const eng::Quat giro_padre = padre ? padre->rotation() : eng::Quat(1, 0, 0, 0);
    const eng::Quat actual = giro_padre * transform().localRotation();
    // The clamp stops a long frame from overshooting: smooth 10 gives a share of 0.2 at 0.02 s and
    // the whole turn from 0.1 s on. A dt of 0, as PonerAlDia passes, leaves the turn alone.
    transform().setLocalRotation(glm::inverse(giro_padre) * eng::slerp(actual, objetivo, eng::clamp01(smooth * dt)));
}

void Rueda::PonerAlDia() {
    if (sin_dibujo_ && wheel_collider_rueda && !solo_giro) Situar(0);
}

void Rueda::onUpdate() {
    if (!wheel_collider_rueda || sin_dibujo_) return;
    const float dt = eng::Time::deltaTime();
    if (!solo_giro) Situar(dt);

    if (!rueda_rotacion_x) return;
    float velocidad = 0;
    bool trompo = false;
    if (es_IA) {
        if (script_control_coche_ia) velocidad = script_control_coche_ia->GetVelocidadRigidbody();
    } else {
        if (script_control_coche_player) velocidad = script_control_coche_player->GetVelocidadRigidbody();
        trompo = script_efectos_coche && script_efectos_coche->GetHaciendoTrompo();
    }
    const float angulo = AnguloRodadura(es_IA, trompo, wheel_collider_rueda->rpm(), velocidad, dt);
    if (angulo != 0) rueda_rotacion_x->transform().rotate({angulo, 0, 0});
}
