#pragma once
// Tuning of the player's car and the player's three control settings (steering
// sensitivity, brake strength, steering assist). At creation it loads the
// settings, places the centre of mass and prepares the four wheels with the
// car's friction curves and suspension travel; on request it sets the wheels'
// friction stiffness for a surface and a grip state.
#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "car/CurvaDeFriccion.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "state/TiposJuego.h"

namespace eng {
class WheelCollider;
}

// Grip states: what EstablecerParametrosWheelColliders is asked for.
enum EstadoAgarre : int {
    kAgarreNormal = 0,
    kAgarreTrompo = 1,
    kAgarreDrifting = 2,  // never requested
    kAgarreMojadoSeco = 3,
    kAgarreGastados = 4,
    kAgarreImpacto = 5,
};

// Forward and sideways stiffness of one wheel.
struct RigidezRueda {
    float frontal = 0;
    float lateral = 0;
};

class ParametrosCoche : public eng::Component {
public:
    // Indices of array_wheel_colliders.
    static constexpr int kDelanteraDerecha = 0, kDelanteraIzquierda = 1, kTraseraDerecha = 2, kTraseraIzquierda = 3;
    static constexpr int kMarchas = 7;

    TipoTraccion tipo_traccion = TipoTraccion::Trasera;
    float engine_torque_base = 0;
    float max_input_frenos = 0, min_input_frenos = 0;
    float input_frenos = 0;
    float max_sensibilidad_controles = 0, min_sensibilidad_controles = 0;
    float sensibilidad_controles = 0;
    bool ayuda_direccion = true;
    int angulo_giro = 0;
    int velocidad_comienzo_reduccion_giro = 0;
    float divisor_drag = 0;
    float divisor_enderezar_direccion = 1;
    eng::Vec3 centro_de_masa{0, 0, 0};
    float altura_suspension = 0;
    float factor_stiffness_friccion_lateral_drifting = 1;
    float factor_stiffness_friccion_lateral_trompo = 1;
    float factor_stiffness_friccion_frontal_trompo = 1;
    float factor_stiffness_friccion_lateral_superficies_deslizantes = 1;
    float factor_stiffness_friccion_frontal_superficies_deslizantes = 1;
    float sideways_slip_minimo_derrape = 0;
    float sideways_slip_minimo_trompo = 0;
    std::vector<float> array_gear_ratio;
    eng::WheelCollider* wheel_collider_delantero_derecho = nullptr;
    eng::WheelCollider* wheel_collider_delantero_izquierdo = nullptr;
    eng::WheelCollider* wheel_collider_trasero_derecho = nullptr;
    eng::WheelCollider* wheel_collider_trasero_izquierdo = nullptr;
    std::array<eng::WheelCollider*, 4> array_wheel_colliders{};
    CurvaDeFriccion curva_de_friccion;

    void SetInputFrenos(float i);
    void SetSensibilidadControles(float s);
    void SetAyudaDireccion(bool b);
    TipoTraccion GetTipoTraccion() const { return tipo_traccion; }
    float GetEngineTorque() const { return engine_torque_base; }
    float GetDivisorDrag() const { return divisor_drag; }
    float GetDivisorEnderezarDireccion() const { return divisor_enderezar_direccion; }
    // Ratio of gear index m; a missing ratio gives the nearest one there is.
    float GetGearRatio(int m) const;
    int GetAnguloGiro() const { return angulo_giro; }
    int GetVelocidadComienzoReduccionGiro() const { return velocidad_comienzo_reduccion_giro; }
    float GetSidewaysSlipMinimoDerrape() const { return sideways_slip_minimo_derrape; }
    float GetSidewaysSlipMinimoTrompo() const { return sideways_slip_minimo_trompo; }
    bool GetAyudaDireccion() const { return ayuda_direccion; }
    float GetFactorDrifting() const { return factor_stiffness_friccion_lateral_drifting; }
    float GetInputFrenos() const { return input_frenos; }
    float GetMaxInputFrenos() const { return max_input_frenos; }
    float GetMinInputFrenos() const { return min_input_frenos; }
    float GetSensibilidadControles() const { return sensibilidad_controles; }
    float GetMaxSensibilidadControles() const { return max_sensibilidad_controles; }
    float GetMinSensibilidadControles() const { return min_sensibilidad_controles; }
    eng::WheelCollider* GetWheelColliderDelanteroDerecho() const { return wheel_collider_delantero_derecho; }
    eng::WheelCollider* GetWheelColliderDelanteroIzquierdo() const { return wheel_collider_delantero_izquierdo; }
    eng::WheelCollider* GetWheelColliderTraseroDerecho() const { return wheel_collider_trasero_derecho; }
    eng::WheelCollider* GetWheelColliderTraseroIzquierdo() const { return wheel_collider_trasero_izquierdo; }

    void ParametrosInicialesWheelColliders();
    void EstablecerParametrosWheelColliders(std::string_view superficie, int efecto);
    void RestaurarParametrosIniciales();

    // The stiffness that grip state `efecto` on `superficie` gives wheel `indice`
    // (array order); false for a state outside 0-5, which changes nothing.
    bool RigidezPara(std::string_view superficie, int efecto, int indice, RigidezRueda& out) const;

    void onCreate() override;

private:
    mutable bool aviso_marchas_ = false;
};
