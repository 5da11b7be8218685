#pragma once
// Rolls the chase camera with the steering input, or with the device tilt under
// tilt steering. Sits on the chase camera object "ObjetoCamaraExterior".
#include "engine/core/Component.h"
#include "engine/core/Math.h"

class ControlCochePlayer;

class ControlCamaraAcelerometro : public eng::Component {
public:
    float maxima_inclinacion_acelerometro = 10;  // roll limit under tilt steering, degrees
    float maxima_inclinacion_botones = 6;        // under the other schemes
    float smooth = 4;                            // follow rate per second
    float maxima_inclinacion = 0;
    eng::Vec3 angulo{0, 0, 0};
    ControlCochePlayer* script_control_coche_player = nullptr;

    // Takes the roll limit of the current control scheme.
    void ActualizarEfectoGiroAcelerometro();
    void GiroCamaraAcelerometro();

    void onCreate() override;
    void onStart() override;
    void onLateUpdate() override { GiroCamaraAcelerometro(); }
};
