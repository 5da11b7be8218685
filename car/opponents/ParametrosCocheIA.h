#pragma once
// An opponent's wheel set-up: the friction curves and suspension travel of its
// four wheels, and the switch of their grip between normal and none.
#include <array>

#include "car/CurvaDeFriccion.h"
#include "engine/core/Component.h"

namespace eng {
class WheelCollider;
}

class ParametrosCocheIA : public eng::Component {
public:
    static constexpr int kAgarreNormal = 0;
    static constexpr int kSinAgarre = 5;

    eng::WheelCollider* wheel_collider_delantero_derecho = nullptr;
    eng::WheelCollider* wheel_collider_delantero_izquierdo = nullptr;
    eng::WheelCollider* wheel_collider_trasero_derecho = nullptr;
    eng::WheelCollider* wheel_collider_trasero_izquierdo = nullptr;
    // Front right, front left, rear right, rear left.
    std::array<eng::WheelCollider*, 4> array_wheel_colliders{};
    float altura_suspension = 0;
    CurvaDeFriccion curva_de_friccion;

    eng::WheelCollider* GetWheelColliderDelanteroDerecho() const { return wheel_collider_delantero_derecho; }
    eng::WheelCollider* GetWheelColliderDelanteroIzquierdo() const { return wheel_collider_delantero_izquierdo; }
    eng::WheelCollider* GetWheelColliderTraseroDerecho() const { return wheel_collider_trasero_derecho; }
    eng::WheelCollider* GetWheelColliderTraseroIzquierdo() const { return wheel_collider_trasero_izquierdo; }
    void ParametrosInicialesWheelColliders();
    // 0 normal grip, 5 none; any other value changes nothing.
    void EstablecerParametrosWheelColliders(int efecto);

    void onCreate() override;
};
