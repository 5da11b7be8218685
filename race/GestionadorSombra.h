#pragma once
// A fake shadow: its object is kept flat on the ground (world height 0.55,
// turned half a turn about the vertical), refreshed every half second.
#include "engine/core/Component.h"

struct AjustesSombra {
    static constexpr float kAltura = 0.55f;
    static constexpr float kPeriodo = 0.5f;
    static constexpr float kGiro = 180.0f;
};

class GestionadorSombra : public eng::Component {
public:
    float tiempo = 0;  // game time of the next refresh

    void onStart() override;
    void onUpdate() override;
    void Aplanar();
};
