#include "car/Rueda.h"

#include "car/ControlCochePlayer.h"
#include "car/EfectosCoche.h"
#include "car/opponents/ControlMonoplazaIA.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Time.h"
#include "engine/physics/WheelCollider.h"

float Rueda::AnguloRodadura(bool es_ia, bool trompo, float rpm, float v, float dt) {
    if (es_ia) return (rpm > 0 ? 1.0f : -1.0f) * GiroRueda::kPorVelocidadIA * v * dt;
    if (trompo) return (rpm > 0 ? 1.0f : -1.0f) * GiroRueda::kTrompo * dt;
    if (rpm > 0) return GiroRueda::kPorVelocidadPlayer * v * dt;
    if (rpm < GiroRueda::kRpmParada) return -GiroRueda::kPorVelocidadPlayer * v * dt;
    return 0;
}

void Rueda::onStart() {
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

void Rueda::onUpdate() {
    if (!wheel_collider_rueda) return;
    const float dt = eng::Time::deltaTime();
    const eng::Transform& collider = wheel_collider_rueda->transform();

    if (!solo_giro) {
        centro_collider_rueda = wheel_collider_rueda->worldMountPoint();
        const eng::Vec3 arriba = collider.up();
        const float radio = wheel_collider_rueda->radius();
        const float suspension = wheel_collider_rueda->suspensionDistance();
        hit = eng::Physics::raycast(centro_collider_rueda, -arriba, suspension + radio, eng::kDefaultRaycastLayers,
                                    wheel_collider_rueda->attachedRigidBody());
        transform().setPosition(hit ? hit->point + arriba * radio : centro_collider_rueda - arriba * suspension);

        const eng::Quat objetivo =
            collider.rotation() * eng::angleAxisDegrees(wheel_collider_rueda->steerAngle(), eng::Vec3(0, 1, 0));
        transform().setRotation(eng::slerp(transform().rotation(), objetivo, eng::clamp01(smooth * dt)));
    }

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
