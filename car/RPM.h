#pragma once
// Engine revs of the player's car, worked out once per frame from the speed and
// the current gear's ratio: free revving before the start, a wobbling note
// during a spin. Presentation only; the engine sound and the race display read it.
#include "engine/core/Component.h"

class ParametrosCoche;
class ControlCochePlayer;
class GestionarSalida;
class EfectosCoche;

struct ReglasRpm {
    static constexpr float kPorVelocidad = 80;      // revs per (m/s x ratio)
    static constexpr float kSubidaLibre = 20000;    // revs per second with the throttle before the start
    static constexpr float kRalenti = 1000;
    static constexpr float kMaximo = 8000;
    static constexpr float kFactorLento = 0.1f;     // per frame, towards idle and the spin note
};

class RPM : public eng::Component {
public:
    float velocidad = 40;
    float rango = 500;
    float revoluciones_iniciales = 7000;
    float smooth_rpm = 10;
    ParametrosCoche* script_parametros_coche = nullptr;
    ControlCochePlayer* script_control_coche_player = nullptr;
    GestionarSalida* script_gestionar_salida = nullptr;
    EfectosCoche* script_efectos_coche = nullptr;
    float rpm = 0;
    bool rpm_modo_0 = true;
    bool rpm_modo_1 = false;

    float GetRpm() const { return rpm; }

    // One frame of the rule, from what the car reports.
    void ActualizarRpm(bool salida_permitida, bool haciendo_trompo, float velocidad_coche, float ratio,
                       float input_motor, float reloj, float dt);

    void onCreate() override;
    void onUpdate() override;
};
