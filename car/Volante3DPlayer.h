#pragma once
// Turns the cockpit steering wheel of the player's car with the front wheels:
// 5 degrees at the steering wheel per degree of wheel steer, the other way round.
// Only seen: a race that draws nothing (headless) leaves it as it is.
#include "engine/core/Component.h"

namespace eng {
class WheelCollider;
}
class ParametrosCoche;

class Volante3DPlayer : public eng::Component {
public:
    static constexpr float kGiroPorGrado = -5;

    eng::WheelCollider* collider_rueda_direccion = nullptr;
    eng::Object* volante = nullptr;  // the cockpit steering wheel (set on the car)
    float smooth = 5;
    ParametrosCoche* script_parametros_coche = nullptr;

    void onStart() override;
    void onUpdate() override;

private:
    bool sin_dibujo_ = false;
};
