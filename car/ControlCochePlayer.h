#pragma once
// Driving controller of the player's car. Per frame it turns the touches of the
// chosen control scheme (or the device tilt) into a throttle input and a
// steering input, picks the gear from the speed against the selected car's
// gear-change speeds, and every 0.5 s has the pace modifier recompute the drag
// divisor. Per physics step it steers the front wheels, applies the steering
// assist, sets the body's drag (speed / divisor: a larger divisor gives less
// drag and a higher top speed) and writes the engine torque to the driven wheels.
#include <array>

#include "engine/core/Component.h"
#include "state/TiposJuego.h"

namespace eng {
class RigidBody;
class ScreenTexture;
class WheelCollider;
}  // namespace eng
class GestionarSalida;
class GUICarrera;
class EfectosCoche;
class ParametrosCoche;
class ModificadorDivisorDragPlayer;
class Neumaticos;
class Carroceria;
class DepositoGasolina;
class Colisionador;

struct ReglasConduccion {
    static constexpr float kPeriodoRitmo = 0.5f;          // s between pace recomputations
    static constexpr float kEmpujeFreno = -1000;          // N·m while braking forwards
    static constexpr float kEmpujeMarchaAtras = -400;     // N·m while reversing
    static constexpr float kFactorDragFreno = 0.5f;       // drag = brake strength x this
    static constexpr float kDivisorDragSinGas = 100;      // coasting drag = speed / this
    static constexpr float kDragMinimo = 0.01f;
    static constexpr float kEsperaEnderezar = 0.15f;      // s the assist counter-steers
    static constexpr float kGiroLimite = 10;              // steering limit = this / (speed - R)
    static constexpr float kKmh = 3.6f;
};

class ControlCochePlayer : public eng::Component {
public:
    // Control schemes.
    static constexpr int kBotones = 0, kAceleracionAutomatica = 1, kInclinacion = 2, kVolante = 3;

    eng::RigidBody* rigidbody_car = nullptr;
    float tiempo_ejecucion_bloque_codigo = 0;
    int mapa_motor_seleccionado = static_cast<int>(TipoMapaMotor::equilibrado);
    int reglajes_transmision_seleccionados = static_cast<int>(TipoReglajesTransmision::recta);
    std::array<int, 5> array_mejoras{};
    eng::WheelCollider* rueda_delantera_izquierda = nullptr;
    eng::WheelCollider* rueda_delantera_derecha = nullptr;
    eng::WheelCollider* rueda_trasera_izquierda = nullptr;
    eng::WheelCollider* rueda_trasera_derecha = nullptr;
    std::array<int, 6> array_reglajes_marchas{};
    int marcha_actual = 0;
    float velocidad_rigidbody = 0;
    float velocidad_rigidbody_km_h = 0;
    int input_motor = 0;
    float input_giro = 0;
    float input_giro_maximo = 1;
    float giro_actual = 0;
    bool pit_stop = false;
    float empuje = 0;
    int engine_torque = 0;
    int divisor_drag_base = 0;
    int divisor_drag_resultante = 0;  // 0: not computed yet
    eng::ScreenTexture* boton_acelerador = nullptr;
    eng::ScreenTexture* boton_frenar = nullptr;
    eng::ScreenTexture* boton_derecha = nullptr;
    eng::ScreenTexture* boton_izquierda = nullptr;
    eng::ScreenTexture* boton_mitad_izquierda = nullptr;
    eng::ScreenTexture* boton_mitad_derecha = nullptr;
    eng::ScreenTexture* boton_mitad_izquierda_volante = nullptr;
    eng::ScreenTexture* boton_mitad_derecha_volante = nullptr;
    eng::ScreenTexture* boton_mitad_inferior = nullptr;
    bool boton_derecha_pulsado = false;
    bool boton_izquierda_pulsado = false;
    bool boton_acelerador_pulsado = false;
    bool boton_freno_pulsado = false;
    int direccion_actual = 0;
    bool cambio_direccion = false;
    float centro_volante = 0;
    float ancho_mitad_volante = 0;
    float distancia_touch_al_centro_volante = 0;
    GestionarSalida* script_gestionar_salida = nullptr;
    GUICarrera* script_gui_carrera = nullptr;
    EfectosCoche* script_efectos_coche = nullptr;
    ParametrosCoche* script_parametros_coche = nullptr;
    ModificadorDivisorDragPlayer* script_modificador_divisor_drag_player = nullptr;
    Neumaticos* script_neumatico = nullptr;
    Carroceria* script_carroceria = nullptr;
    DepositoGasolina* script_deposito_gasolina = nullptr;
    Colisionador* script_colisionador = nullptr;

    void SetPitStop(bool b) { pit_stop = b; }
    int GetMarchaActual() const { return marcha_actual; }
    float GetInputMotor() const { return static_cast<float>(input_motor); }
    float GetInputGiro() const { return input_giro; }
    float GetVelocidadRigidbody() const { return velocidad_rigidbody; }
    void SetTipoMapaMotor(TipoMapaMotor m_m) { mapa_motor_seleccionado = static_cast<int>(m_m); }
    void SetTipoReglajesTransmisionSeleccionados(TipoReglajesTransmision r_t) {
        reglajes_transmision_seleccionados = static_cast<int>(r_t);
    }
    TipoMapaMotor GetTipoMapaMotor() const { return static_cast<TipoMapaMotor>(mapa_motor_seleccionado); }
    TipoReglajesTransmision GetTipoReglajesTransmisionSeleccionados() const {
        return static_cast<TipoReglajesTransmision>(reglajes_transmision_seleccionados);
    }
    int GetDivisorDragResultante() const { return divisor_drag_resultante; }

    void ControlBotonesTouch(int seleccion);
    void ControlAcelerometroTouch();
    void ControlVolanteJoystickTouch();
    float EntradaAcelerometro() const;
    float CalcularInputGiroMaximo() const;
    void EnderezarVehiculo(float g);
    eng::Sequence DetenerEnderezarVehiculo();
    void GiroGradual();
    void CambioDeMarchas();
    void EstablecerMejorasCoche();
    void EstablecerConfiguracionSeleccionada();

    // Gear index 0-6 for a speed in km/h: how many change speeds it reaches.
    static int IndiceMarcha(float km_h, const std::array<int, 6>& cambios);
    // Steering limit L for a speed and the speed R where it starts shrinking.
    static float LimiteGiro(float velocidad, float inicio_reduccion);
    // Tilt value of an acceleration along the screen's x axis: 2·a·|a|.
    static float ValorInclinacion(float a);

    void onCreate() override;
    void onStart() override;
    void onUpdate() override;
    void onFixedUpdate() override;

private:
    void RecalcularDivisorDrag();
    void AplicarEmpuje();
    bool Toca(const eng::ScreenTexture* zona, float x, float y) const;
    int Esquema() const;
};
