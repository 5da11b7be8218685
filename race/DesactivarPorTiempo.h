#pragma once
// Hides its own object `tiempo` seconds of game time after it starts; the wait
// ends if the object is hidden sooner.
#include "engine/core/Component.h"

class DesactivarPorTiempo : public eng::Component {
public:
    float tiempo = 0;
    void onStart() override;

private:
    eng::Sequence Desactivar();
};
