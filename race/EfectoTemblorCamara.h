#pragma once
// High-speed shake of the camera anchors of the player's car: above 40 m/s the
// points tremble up and down, harder from 70 m/s. Points 0 to 2 move a little,
// point 3 the full amount.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

class ControlCochePlayer;

class EfectoTemblorCamara : public eng::Component {
public:
    static constexpr float kVelocidadTemblor = 40;  // m/s
    static constexpr float kVelocidadTemblorFuerte = 70;
    static constexpr float kRangoSuave = 0.004f;
    static constexpr float kRangoFuerte = 0.008f;
    static constexpr float kFraccionPuntosMenores = 0.15f;

    std::vector<eng::Object*> array_puntos_objetivos_camara;  // set on the object, at least four
    ControlCochePlayer* script_coche_player = nullptr;         // set on the object
    std::vector<eng::Vec3> array_posiciones_iniciales;
    float speed = 50;
    float rango = kRangoSuave;
    float velocidad_rigidbody = 0;

    void onStart() override;
    void onUpdate() override;
};
