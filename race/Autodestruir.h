#pragma once
// Destroys its own object `tiempo` seconds of game time after it starts.
#include "engine/core/Component.h"

class Autodestruir : public eng::Component {
public:
    float tiempo = 0;
    void onStart() override;

private:
    eng::Sequence Destruir();
};
