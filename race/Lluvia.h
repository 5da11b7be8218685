#pragma once
// Rain effect on the race weather's rain object: the rain follows the player's
// car and is hidden while the car goes faster than kVelocidadSinLluvia.
#include "engine/core/Component.h"
#include "engine/core/Handle.h"

class ControlCochePlayer;

class Lluvia : public eng::Component {
public:
    static constexpr float kVelocidadSinLluvia = 50.0f;  // m/s

    eng::Object* particulas_lluvia = nullptr;  // the rain particles under this object
    eng::Handle<eng::Object> player;
    ControlCochePlayer* script_control_coche_player = nullptr;
    float velocidad = 0;  // the car's last speed in m/s

    void onEnable() override;
    void onFixedUpdate() override;
    void onUpdate() override;
};
