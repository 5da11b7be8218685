#pragma once
// Moves a visible wheel mesh (of the player's car or of an opponent) to where
// its wheel collider puts the wheel, with the suspension's travel and the
// steering, and rolls it at a rate set by the car's speed.
//
// The mesh sits on the ground the collider touched in the last physics step
// (that ground's plane, met along the collider's suspension axis from where
// the car is now), so the wheel needs no ground query of its own; with no
// ground under it, it hangs at full travel.
//
// A race that draws nothing (headless) leaves the meshes where they are. The
// one reader of a mesh's place, the pit stop's buttons that stand by the
// player's wheels on the screen, asks for it with PonerAlDia.
#include <optional>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/physics/Physics.h"

namespace eng {
class WheelCollider;
struct WheelHit;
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
    std::optional<eng::RayHit> hit;  // the ground under the wheel this frame, if any
    float smooth = 10;
    EfectosCoche* script_efectos_coche = nullptr;
    ControlCochePlayer* script_control_coche_player = nullptr;
    ControlMonoplazaIA* script_control_coche_ia = nullptr;
    bool es_IA = false;
    eng::Object* coche = nullptr;
    bool solo_giro = false;

    // Degrees to roll this frame.
    static float AnguloRodadura(bool es_ia, bool trompo, float rpm, float velocidad, float dt);

    // Where along the suspension axis (from `montaje` down `-arriba`, at most
    // suspension + radius) the ground of `suelo` lies: the distance, or nothing
    // when that plane is beyond reach, behind the mount point or along the axis.
    static std::optional<float> DistanciaSuelo(const eng::Vec3& montaje, const eng::Vec3& arriba, float alcance,
                                               const eng::WheelHit& suelo);

    void onStart() override;
    void onUpdate() override;
    // Puts a mesh the frames leave alone where its wheel is now (its turn and
    // roll stay as they are); a mesh kept up to date is left as it is.
    void PonerAlDia();

private:
    void Situar(float dt);
    bool sin_dibujo_ = false;  // set at the start: nothing is drawn
};
