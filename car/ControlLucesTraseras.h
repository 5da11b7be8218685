#pragma once
// The opponents' rear rain lights in championship races: all hidden in the dry,
// shown while the track is wet, and the lit ones within 50 units of the
// player's car pulse. Sits on the race set-up's object, which disables it
// outside championship races.
#include <vector>

#include "engine/core/Component.h"

struct PulsoLucesTraseras {
    static constexpr float kDistanciaMaxima = 50.0f;
};

class ControlLucesTraseras : public eng::Component {
public:
    float velocidad = 20;   // radians per second of game time
    float rango = 0.3f;     // amplitude of the pulse and upper bound of the scale
    float escala_inicial = 0;
    float escala_actual = 0;
    std::vector<eng::Object*> array_luces_traseras;
    eng::Object* player = nullptr;
    bool encendidas = false;

    void EncenderLuces(bool b);

    void onStart() override;
    void onUpdate() override;
};
