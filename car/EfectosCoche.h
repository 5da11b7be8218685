#pragma once
// Surface, grip state and effects of the player's car. Each frame it finds the
// surface under the front wheels ("Base", the run-off, or "Asfalto", the road),
// chooses the grip state and has ParametrosCoche apply it, detects spins on the
// run-off when off-track spins are on, and drives the dust, skid smoke, trail
// and sound, gravel sound, water spray and exhaust flame.
#include <string>

#include "engine/core/Component.h"
#include "engine/physics/WheelCollider.h"

namespace eng {
class AudioSource;
class ParticleEmitter;
}  // namespace eng
class ParametrosCoche;
class ControlCochePlayer;
class ClimaCarrera;
class Neumaticos;
class Colisionador;

struct UmbralesEfectos {
    static constexpr float kVelocidadEstelaAgua = 10;  // m/s; spray only above
    static constexpr float kVelocidadPolvo = 5;        // m/s; dust only above
    static constexpr float kVelocidadHumoImpacto = 1;  // m/s; road smoke in the impact window
    static constexpr float kVolumenDerrape = 0.6f;
    static constexpr float kDuracionFuegoEscape = 0.2f;
};

// The last ground contact read for a wheel.
struct ContactoRueda {
    bool contacto = false;
    eng::WheelHit hit;
    // Tag of the collider touched, "" without contact.
    const std::string& Etiqueta() const;
};

class EfectosCoche : public eng::Component {
public:
    eng::WheelCollider* rueda_delantera_izquierda = nullptr;
    eng::WheelCollider* rueda_delantera_derecha = nullptr;
    eng::WheelCollider* rueda_trasera_izquierda = nullptr;
    eng::WheelCollider* rueda_trasera_derecha = nullptr;
    ContactoRueda ground_hit_rueda_delantera_izquierda;
    ContactoRueda ground_hit_rueda_delantera_derecha;
    ContactoRueda ground_hit_rueda_trasera_izquierda;
    ContactoRueda ground_hit_rueda_trasera_derecha;
    eng::AudioSource* sonido_gravilla = nullptr;
    eng::AudioSource* sound_derrape = nullptr;
    bool activar_estela_humo = false;
    eng::Object* particulas_estela_salida_pista_0 = nullptr;
    eng::Object* particulas_estela_salida_pista_1 = nullptr;
    eng::ParticleEmitter* estela_agua = nullptr;
    eng::Object* objeto_estela_agua = nullptr;
    eng::Object* objeto_particulas_derrape_tierra_0 = nullptr;
    eng::Object* objeto_particulas_derrape_tierra_1 = nullptr;
    eng::Object* objeto_particulas_derrape_asfalto_0 = nullptr;
    eng::Object* objeto_particulas_derrape_asfalto_1 = nullptr;
    eng::Object* trail_derrape_asfalto = nullptr;
    bool derrape_activado = false;
    std::string superficie;
    bool sobre_suelo = false;
    bool haciendo_trompo = false;
    ParametrosCoche* script_parametros_coche = nullptr;
    ControlCochePlayer* script_control_coche_player = nullptr;
    ClimaCarrera* script_clima_carrera = nullptr;
    Neumaticos* script_neumaticos = nullptr;
    Colisionador* script_colisionador = nullptr;
    eng::Object* fuego_escape = nullptr;

    bool GetHaciendoTrompo() const { return haciendo_trompo; }
    const std::string& GetSuperficie() const { return superficie; }

    void onCreate() override;
    void onStart() override;
    void onUpdate() override;

    void ComprobarContactoSuperficie();
    void EfectosSuperficies();
    void EfectosParticulasDerrape();
    void EfectoTrompo();
    eng::Sequence ActivarEstelaAgua(float t);
    eng::Sequence DesactivarEstelaAgua(float t);
    void FuegoEscape();
    eng::Sequence DesactivarFuegoEscape(float t);

    // The grip state for the car's condition: impact 5, spin 1, a dry track or
    // rain tyres 0 (4 once the tyres are worn out), slicks in the wet 3.
    static int EstadoAgarre(bool impactando, bool trompo, bool pista_seca, int compuesto, float estado_neumaticos);

private:
    float Velocidad() const;
    bool Impactando() const;
    void Mostrar(eng::Object* o, bool visible);
    void Derrape(bool encendido);      // road smoke, trail and skid sound
    void Gravilla(bool audible);
    void TodoDerrapeOculto();
};
