#pragma once
// The crowd: its sound starts a while after the race scene opens.
#include "engine/core/Component.h"
#include "engine/core/Sequence.h"

class GestionAudioGente : public eng::Component {
public:
    float retardo_inicio = 0;  // s of game time before the crowd is heard

    void onStart() override;

private:
    eng::Sequence IniciarSonido();
};
