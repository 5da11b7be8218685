#pragma once
// Sway of the driver's helmet and of the steering wheel in the cockpit: a
// roll back and forth whose rate and size are drawn anew every 0.2 s, still
// while the car stands.
#include <random>

#include "engine/core/Component.h"

class ControlCochePlayer;

class EfectoMovimientoOnboard : public eng::Component {
public:
    static constexpr float kTiempoCambio = 0.2f;        // s between draws
    static constexpr float kVelocidadMinima = 1;        // m/s
    static constexpr float kFactorVolante = 5;          // the wheel rolls this many times the helmet

    eng::Object* casco = nullptr;    // set on the object
    eng::Object* volante = nullptr;  // set on the object
    float velocidad_rotacion_min = 8, velocidad_rotacion_max = 14;  // rad/s
    float angulo_min = 0.2f, angulo_max = 0.6f;                      // degrees
    float velocidad_rotacion_actual = 0;
    float angulo_actual = 0;
    float tiempo_cambio = 0;
    ControlCochePlayer* script_control_coche_player = nullptr;

    void onStart() override;
    void onUpdate() override;

private:
    void Sortear();
    // Its own draws: a look that changes nothing in the race leaves the game's
    // random sequence (grid, weather, opponents) as it would be without it.
    std::minstd_rand azar_{20260101u};
};
