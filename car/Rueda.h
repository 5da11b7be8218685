#pragma once
// Moves a visible wheel mesh (of the player's car or of an opponent) to where
// its wheel collider puts the wheel, with the suspension's travel and the
// steering, and rolls it at a rate set by the car's speed.
#include <optional>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/physics/Physics.h"

namespace eng {
class WheelCollider;
}
class EfectosCoche;
class ControlCochePlayer;
class ControlMonoplazaIA;

struct GiroRueda {
    static constexpr float kPorVelocidadIA = 100;     // degrees per (m/s · s)
    static constexpr float kPorVelocidadPlayer = 80;
    static constexpr float kTrompo = 5000;            // degrees per second during a spin
    static constexpr float kRpmParada = -0.1f;        // player: no rolling from here to 0 rpm
};

class Rueda : public eng::Component {
public:
    eng::WheelCollider* wheel_collider_rueda = nullptr;
    eng::Vec3 centro_collider_rueda{0, 0, 0};
    eng::Object* rueda_rotacion_x = nullptr;
    std::optional<eng::RayHit> hit;
    float smooth = 10;
    EfectosCoche* script_efectos_coche = nullptr;
    ControlCochePlayer* script_control_coche_player = nullptr;
    ControlMonoplazaIA* script_control_coche_ia = nullptr;
    bool es_IA = false;
    eng::Object* coche = nullptr;
    bool solo_giro = false;

    // Degrees to roll this frame.
    static float AnguloRodadura(bool es_ia, bool trompo, float rpm, float velocidad, float dt);

    void onStart() override;
    void onUpdate() override;
};
