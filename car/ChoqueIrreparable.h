#pragma once
// Wreck smoke of the player's car after a fatal crash. The component starts
// disabled on the car; the collision handler enables it at the crash.
#include "engine/core/Component.h"

class ChoqueIrreparable : public eng::Component {
public:
    bool efecto_humo = true;
    float tiempo_aparicion_humo = 0.5f;
    eng::Object* particulas_humo = nullptr;  // the smoke (set on the car)

    eng::Sequence ActivarHumo();

    void onEnable() override;
};
