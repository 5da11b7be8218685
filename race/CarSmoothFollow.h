#pragma once
// The chase camera rig "CamaraExterior": follows the player's car from behind
// with a smoothed heading and height, further back the faster the car goes.
#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace eng {
class Transform;
}
class ControlCochePlayer;

class CarSmoothFollow : public eng::Component {
public:
    static constexpr float kDistanciaInicial = 5;
    static constexpr float kAlturaInicial = 1.5f;
    eng::Transform* target = nullptr;           // the car part "ObjetivoCamaraExterior"
    float distancia = kDistanciaInicial;        // m behind the target at a standstill
    float altura = kAlturaInicial;              // m above the target
    // Set with the rig.
    float smooth_rotacion = 0.3f;         // s, smooth time of the heading
    float smooth_altura = 3;              // per second, height follow rate
    float smooth_distancia = 0.6f;        // s, smooth time of the distance
    float multiplicador_distancia = 0.04f;  // extra m per m/s of car speed

    float angulo_actual = 0, angulo_objetivo = 0;
    float altura_actual = 0, altura_objetivo = 0;
    float y_velocity = 0, z_velocity = 0;
    float distancia_modificable_por_velocidad = 0;
    float distancia_modificable_por_velocidad_valida = 0;
    eng::Vec3 posicion_objetivo{0, 0, 0};
    float velocidad_rigidbody = 0;
    ControlCochePlayer* script_control_coche_player = nullptr;

    void SetAltura(float a) { altura = a; }
    void SetDistancia(float d) { distancia = d; }

    // Critically damped smoothing of an angle in degrees towards `objetivo`
    // over `tiempo` seconds, keeping its rate in `velocidad`.
    static float SmoothDampAngle(float actual, float objetivo, float& velocidad, float tiempo, float dt);

    void onCreate() override;
    void onEnable() override;
    void onStart() override;
    void onLateUpdate() override;

private:
    // Puts the rig where its smoothing would settle behind the target.
    void Colocar();
    void Situar(const eng::Vec3& objetivo);
};
