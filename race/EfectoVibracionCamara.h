#pragma once
// Fast vertical jitter of its object above 40 m/s: it climbs a step a frame to
// just above `rango`, then steps down and up every frame; at lower speeds it
// sits at local height 0. The steps are per frame, as the jitter is meant to
// be as fast as the screen.
#include "engine/core/Component.h"

class ControlCochePlayer;

class EfectoVibracionCamara : public eng::Component {
public:
    static constexpr float kVelocidadVibracion = 40;  // m/s

    float rango = 0.004f;               // m, the height it jitters about
    float velocidad_vibracion = 0.002f;  // m per frame
    bool subir = true;
    bool bajar = false;
    eng::Object* player = nullptr;
    ControlCochePlayer* script_coche_player = nullptr;
    float velocidad_player = 0;

    void onStart() override;
    void onUpdate() override;
};
