#pragma once
// An opponent's driver: steers towards a point beside the current route node on
// its lane, brakes at braking points, dodges the player's car with three forward
// rays, reverses out when stuck, picks its gear by speed, drives all four wheels,
// sets its engine sound and switches its detail level by distance to the player.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/core/Texture.h"
#include "engine/physics/Physics.h"

namespace eng {
class AudioSource;
class Object;
class RigidBody;
class Transform;
class WheelCollider;
}  // namespace eng
class Colisionador;
class GestionarSalida;
class GestorParadasIA;
class ModificadorDivisorDragIA;
class Neumaticos;
class Waypoint;
namespace eng {
class PhysicsWorld;
}

class ControlMonoplazaIA : public eng::Component {
public:
    static constexpr int kMarchas = 7;

    eng::RigidBody* rigidbody_car = nullptr;
    int dificultad_seleccionada = 0;  // 0 normal, 1 hard
    std::string nombre_piloto;
    eng::TexturePtr icono_piloto;
    eng::WheelCollider* rueda_delantera_izquierda = nullptr;
    eng::WheelCollider* rueda_delantera_derecha = nullptr;
    eng::WheelCollider* rueda_trasera_izquierda = nullptr;
    eng::WheelCollider* rueda_trasera_derecha = nullptr;
    std::vector<float> array_marchas;  // ratio of gears 0-6
    int marcha_actual = 0;
    int carril = 0;                    // 0 left, 1 right
    float velocidad_rigidbody = 0;     // m/s
    float empuje = 0;                  // motor torque of every wheel
    int engine_torque = 0;
    int divisor_drag_base = 0;
    int divisor_drag_resultante = 0;   // 0 until first computed
    float input_motor = 0;
    float input_giro = 0;
    float input_giro_maximo = 10;      // degrees
    float input_frenada = -1;
    float velocidad_minima_frenada = 30;
    float distancia_reduccion_velocidad = 80;
    float distancia_minima_punto = 20;
    bool desatascando_vehiculo = false;
    float tiempo_parado = 0;
    float tiempo_desatascar = 0;
    float tiempo_volcado = 0;
    float tiempo_sin_nodo = 0;  // since the last node was reached
    float tiempo_ejecucion_bloque_codigo = 0;
    bool en_pitlane = false;
    int numero_paradas = 0;
    std::optional<eng::RayHit> hit;
    float distancia_detectar_colision = 0;
    std::vector<eng::Transform*> array_puntos_raycast_frontales;  // three: left, centre, right
    Waypoint* active_waypoint = nullptr;
    std::string waypoint_string;
    eng::Vec3 posicion_relativa_a_waypoint{0, 0, 0};
    float posicion_relativa_a_player_x = 0, posicion_relativa_a_player_y = 0, posicion_relativa_a_player_z = 0;
    eng::Object* player = nullptr;
    const eng::RigidBody* rigidbody_player = nullptr;  // the forward rays look for it alone
    float distancia_al_player = 0;
    bool detras_del_player = false;
    eng::Object* mesh_car = nullptr;
    eng::Object* coche_low = nullptr;
    eng::Object* ruedas_alta_calidad = nullptr;
    eng::Object* ruedas_baja_calidad = nullptr;
    eng::Object* casco = nullptr;
    // The race audio may remove the source at lights-out, hence a handle.
    eng::Handle<eng::AudioSource> sonido_motor;
    GestionarSalida* script_gestionar_salida = nullptr;
    GestorParadasIA* script_gestor_paradas_ia = nullptr;
    ModificadorDivisorDragIA* script_modificador_divisor_drag_ia = nullptr;
    Neumaticos* script_neumatico = nullptr;
    Colisionador* script_colisionador = nullptr;

    const std::string& GetNombrePiloto() const { return nombre_piloto; }
    eng::TexturePtr GetIconoPiloto() const { return icono_piloto; }
    float GetDistanciaAlPlayer() const { return distancia_al_player; }
    bool GetDetrasDelPlayer() const { return detras_del_player; }
    bool GetEnPitLane() const { return en_pitlane; }
    int GetNumeroParadas() const { return numero_paradas; }
    float GetVelocidadRigidbody() const { return velocidad_rigidbody; }
    void SetDivisorDragBase(int d) { divisor_drag_base = d; }
    void SetNombrePiloto(std::string n) { nombre_piloto = std::move(n); }
    void SetIconoPiloto(eng::TexturePtr i) { icono_piloto = std::move(i); }
    void SetEnPitLane(bool b) { en_pitlane = b; }
    void SetNumeroParadas(int n) { numero_paradas = n; }
    void SetEnPitlane(bool b) { en_pitlane = b; }
    void SetCarril(int c) { carril = c; }

    void onCreate() override;
    void onStart() override;
    void onUpdate() override;
    void onFixedUpdate() override;

    void CambioDeMarchas();
    void NavigateTowardsWaypoint();
    void EvitarColision();
    void DesatascarVehiculo();
    // Sets a car that has tipped over, fallen off or lost its way back on its
    // wheels at a free lane point of its node; false if both lanes are taken.
    bool Enderezar();
    // Whether no car stands at that lane point of the current node.
    bool SitioLibre(const eng::Vec3& punto) const;
    void MejorarRendimientoJuego();
    // The lane point beside the current node; the world origin for a lane other than 0 and 1.
    eng::Vec3 GetCarrilWaypoint(int c) const;

    // The car has stopped driving because its route gave out (no first node, or a
    // node with nowhere to go); it stands still from then on.
    bool GetRutaInterrumpida() const { return ruta_interrumpida_; }

private:
    bool ImpactadoPorPlayer() const;
    void ActualizarDivisor();
    void AplicarDrag(float drag);
    void SonidoDelMotor();
    void Empuje();
    float RelacionMarcha();
    void InterrumpirRuta(const std::string& motivo);
    void SumarTiempoFijo(float& contador) const;

    // The current node's lane points and position, kept while the node stays
    // where it is (its transform's change stamp): the route is read every frame.
    struct NodoVisto {
        const Waypoint* nodo = nullptr;
        std::uint64_t sello = 0;
        eng::Vec3 carriles[2];
        eng::Vec3 posicion{0, 0, 0};
    };
    const NodoVisto& NodoActual() const;
    mutable NodoVisto nodo_visto_;
    eng::PhysicsWorld* mundo_ = nullptr;  // the scene's, asked several times a frame

    bool ruta_interrumpida_ = false;
    float altura_sobre_ruta_ = 0;  // the root's height above the route at the start
    bool aviso_marchas_ = false;
};
