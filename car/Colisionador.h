#pragma once
// Contacts of the player's car: a hard hit on a wall ("Muro") or an opponent
// ("PlayerIA") counts an impact and opens a 1-s impact window (no thrust, no
// grip); a very hard hit on an opponent is a fatal crash; any contact with a
// wall or an opponent freezes the pitch and roll of the cars for 1 s.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/physics/Collision.h"

namespace eng {
class AudioSource;
class RigidBody;
}  // namespace eng
class Carroceria;
class ChoqueIrreparable;

struct UmbralesImpacto {
    static constexpr float kVelocidadImpacto = 20;  // relative m/s
    static constexpr float kVelocidadMortal = 80;
    static constexpr float kVentanaImpacto = 1;      // s
    static constexpr float kDuracionLimite = 1;      // s of frozen pitch and roll
    static constexpr float kCapasSeparadas = 1.5f;   // s the cars pass through each other after a fatal crash
    static constexpr float kDuracionParticulas = 0.5f;
    static constexpr int kCapaPlayer = 8;
    static constexpr int kCapaIA = 9;
};

class Colisionador : public eng::Component {
public:
    eng::AudioSource* sonido_impacto = nullptr;
    Carroceria* script_carroceria = nullptr;
    ChoqueIrreparable* script_choque_irreparable = nullptr;
    bool impactando_con_ia = false;
    std::string tag_player_ia;
    eng::Object* particulas_impacto = nullptr;
    bool rigidbody_limitado = false;
    eng::RigidBody* rigidbody_player = nullptr;

    bool GetImpactando() const { return impactando_con_ia; }
    const std::string& GetTagPlayerIAImpacto() const { return tag_player_ia; }
    void onCollisionEnter(const eng::Collision& colision) override;
    eng::Sequence EstablecerParametrosImpacto(float t, eng::Collision col);
    eng::Sequence LimitarRigidbody(eng::Handle<eng::RigidBody> r, float t);
    void ImpactoMortal();
    eng::Sequence EstablecerLayers(float t);
    void EfectoSonidoImpacto();
    eng::Sequence ActivarParticulasImpacto(eng::Collision col);

    void onCreate() override;

private:
    void PasosImpacto(const eng::Collision& col, const std::string& etiqueta);
};
