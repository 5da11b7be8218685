#pragma once
// Swings its object's heading to and fro: sin(game time × velocidad_rotacion)
// × angulo_maximo degrees about the vertical.
#include "engine/core/Component.h"

class GiroPeriodico : public eng::Component {
public:
    float velocidad_rotacion = 1;  // radians per second of the swing
    float angulo_maximo = 0;       // degrees
    void onUpdate() override;
};
