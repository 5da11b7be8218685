#pragma once
// One opponent's pit box: a trigger volume in the pit lane. When its car (by tag)
// drives in, the box holds it, mounts the compound chosen for the stop, counts
// the stop, posts the stop on the race display and lets the car go after the
// stop time.
#include <string>

#include "engine/core/Component.h"

namespace eng {
class Collider;
class Object;
class RigidBody;
}  // namespace eng
class ControlMonoplazaIA;
class GestorParadasIA;
class GUICarrera;
class Neumaticos;

struct TiemposParadaIA {
    static constexpr float kDuracionMensaje = 2.0f;   // s the race display shows the stop
    static constexpr float kSalidaPitlane = 2.0f;     // s from the release to the end of the pit-lane flag
    static constexpr float kRearmeDetector = 10.0f;   // s from then until the box listens again
};

class EntradaPitStopIA : public eng::Component {
public:
    std::string tag_ia;
    eng::Object* player_ia = nullptr;
    float tiempo_parada = 0;
    ControlMonoplazaIA* script_control_monoplaza_ia = nullptr;
    Neumaticos* script_neumaticos_ia = nullptr;
    GUICarrera* script_gui_carrera = nullptr;
    GestorParadasIA* script_gestor_paradas_ia = nullptr;
    eng::RigidBody* rigidbody_ia = nullptr;
    eng::Collider* este_collider = nullptr;

    void onStart() override;
    void onTriggerEnter(eng::Object& other) override;
    eng::Sequence FinalizarPitStop(float t);
    eng::Sequence RestablecerColliderDetector(float t);

private:
    bool listo_ = false;  // the box found its car and can serve it
};
