#pragma once
// An opponent's spray, dust and skid effects and its grip switch. They run every
// half second, and only while the car is within 50 of the player's car with the
// player ahead of it.
#include <array>
#include <string>

#include "engine/core/Component.h"
#include "engine/physics/WheelCollider.h"

namespace eng {
class Object;
class ParticleEmitter;
}  // namespace eng
class Colisionador;
class ControlMonoplazaIA;
class ParametrosCocheIA;

struct AjustesEfectosIA {
    static constexpr float kPeriodo = 0.5f;
    static constexpr float kDistanciaMaxima = 50.0f;
    static constexpr float kVelocidadMinimaEstela = 10.0f;  // spray from above this
    static constexpr float kVelocidadMinimaPolvo = 5.0f;
    static constexpr float kVelocidadMinimaDerrape = 1.0f;
};

class EfectosMonoplazaIA : public eng::Component {
public:
    // Front right, front left, rear right, rear left, and their last ground contacts.
    std::array<eng::WheelCollider*, 4> array_wheel_colliders{};
    std::array<eng::WheelHit, 4> array_contactos{};
    std::array<bool, 4> array_en_suelo{};
    eng::Object* objeto_particulas_derrape_asfalto_0 = nullptr;
    eng::Object* objeto_particulas_derrape_asfalto_1 = nullptr;
    eng::Object* trail_derrape_asfalto = nullptr;
    bool activar_estela_humo = false;
    eng::Object* particulas_estela_salida_pista_0 = nullptr;
    eng::Object* particulas_estela_salida_pista_1 = nullptr;
    float tiempo_ejecucion_bloque_codigo = 0;
    std::string superficie;  // "Base" or "Asfalto"
    bool sobre_suelo = false;
    eng::ParticleEmitter* estela_agua = nullptr;
    eng::Object* objeto_estela_agua = nullptr;
    eng::Object* player = nullptr;
    ControlMonoplazaIA* script_control_monoplaza_ia = nullptr;
    Colisionador* script_colisionador = nullptr;
    ParametrosCocheIA* script_parametros_ia = nullptr;

    void ComprobarContactoSuperficie();
    void EfectosSuperficies();
    void EfectosParticulasDerrape();

    void onStart() override;
    void onUpdate() override;

private:
    bool ImpactadoPorPlayer() const;
    // The wheels' grip, set to none by a hit from the player's car and back to
    // normal once that impact is over, even where the effects no longer run.
    void EstablecerAgarre(bool sin_agarre);
    bool sin_agarre_ = false;
    void Estela();
    float Velocidad() const;
};
