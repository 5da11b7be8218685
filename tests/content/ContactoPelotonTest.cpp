// Contacts in a pack, on a real circuit with the real car models: the player's
// car meets an opponent nose to tail, nose into a rear wheel, wheel against
// wheel and at an angle, at closing speeds up to 30 km/h. The cars bump, slow
// and turn, but neither rises more than a wheel's height nor rolls or pitches
// past 45 degrees.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>

#include "car/AjustesCochePlayer.h"
#include "content/cars/CochesJugador.h"
#include "content/circuits/Circuitos.h"
#include "content/opponents/CochesIA.h"
#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "engine/physics/RigidBody.h"
#include "engine/store/Store.h"
#include "state/VariablesGlobales.h"
#include "support/EngineFixture.h"
#include "support/RaceFixture.h"

namespace {

using eng::Vec3;

constexpr float kPaso = 0.02f;
constexpr float kAlturaRueda = 2 * AjustesCochePlayer::kRadioRueda;
constexpr float kInclinacionMaxima = 45;  // degrees from upright

struct Caso {
    const char* nombre;
    float lateral;       // m the player's car stands to the side of the opponent (its right positive)
    float detras;        // m between the two cars' centres along the road
    float angulo;        // degrees the player's car is turned towards the opponent
    float cierre_kmh;    // closing speed
    float lateral_kmh;   // of it sideways (wheel against wheel)
};

class ContactoPelotonTest : public testsupport::EngineTest, public ::testing::WithParamInterface<const char*> {
protected:
    ContactoPelotonTest() {
        testsupport::prepareRaces(engine);
    }
    ~ContactoPelotonTest() override { VariablesGlobales::Inicializar(); }

    struct Medida {
        float subida_player = 0, subida_rival = 0, inclinacion_player = 0, inclinacion_rival = 0;
        float velocidad_antes = 0, velocidad_despues = 0;
    };

    static float Inclinacion(const eng::Object& o) {
        return std::acos(std::clamp(o.transform().up().y, -1.0f, 1.0f)) * eng::kRad2Deg;
    }

    // Loads the circuit afresh (before the start nobody drives), leaves one
    // opponent, and runs the contact from the pole position back.
    Medida Chocar(const Caso& c) {
        VariablesGlobales::modo_juego = std::string(VariablesGlobales::modo_campeonato_mundial);
        VariablesGlobales::posicion_salida_player = 11;
        EXPECT_TRUE(engine.loadSceneNow(GetParam()));
        frames(1, kPaso);
        eng::Object* player = scene().findWithTag("Player");
        eng::Object* rival = scene().findWithTag("Player_IA_0");
        for (int k = 1; k < 11; ++k)
            if (eng::Object* o = scene().findWithTag("Player_IA_" + std::to_string(k))) o->setActive(false);
        const eng::Object* pole = scene().find("Punto_1");
        EXPECT_TRUE(player && rival && pole);
        if (!player || !rival || !pole) return {};

        const Vec3 delante = pole->transform().forward(), derecha = pole->transform().right();
        const Vec3 base = pole->transform().position() - delante * 40.0f;
        const float y_player = player->transform().position().y, y_rival = rival->transform().position().y;
        const float rumbo = std::atan2(delante.x, delante.z) * eng::kRad2Deg;
        auto* cuerpo_player = player->getComponent<eng::RigidBody>();
        auto* cuerpo_rival = rival->getComponent<eng::RigidBody>();
        rival->transform().setPositionAndRotation({base.x, y_rival, base.z}, eng::eulerDegrees(0, rumbo, 0));
        const Vec3 p = base - delante * c.detras + derecha * c.lateral;
        player->transform().setPositionAndRotation({p.x, y_player, p.z}, eng::eulerDegrees(0, rumbo - c.angulo, 0));
        for (eng::RigidBody* b : {cuerpo_player, cuerpo_rival}) {
            b->setVelocity(Vec3(0));
            b->setAngularVelocity(Vec3(0));
        }
        frames(25, kPaso);  // settle on the suspension
        const float y0_player = player->transform().position().y, y0_rival = rival->transform().position().y;

        const float rodando = 8.0f;  // m/s of the opponent
        const float cierre = c.cierre_kmh / 3.6f, lateral = c.lateral_kmh / 3.6f;
        cuerpo_rival->setVelocity(delante * rodando);
        cuerpo_player->setVelocity(delante * (rodando + std::sqrt(std::max(0.0f, cierre * cierre - lateral * lateral))) -
                                   derecha * lateral);
        Medida m;
        m.velocidad_antes = glm::length(cuerpo_player->velocity() - cuerpo_rival->velocity());
        for (int i = 0; i < 150; ++i) {
            frames(1, kPaso);
            m.subida_player = std::max(m.subida_player, player->transform().position().y - y0_player);
            m.subida_rival = std::max(m.subida_rival, rival->transform().position().y - y0_rival);
            m.inclinacion_player = std::max(m.inclinacion_player, Inclinacion(*player));
            m.inclinacion_rival = std::max(m.inclinacion_rival, Inclinacion(*rival));
        }
        m.velocidad_despues = glm::length(cuerpo_player->velocity() - cuerpo_rival->velocity());
        return m;
    }
};

TEST_P(ContactoPelotonTest, CarsBumpAndSpinButNeverFly) {
    const Caso casos[] = {
        {"push from behind", 0.0f, 6.0f, 0, 10, 0},
        {"push from behind", 0.0f, 6.0f, 0, 30, 0},
        {"nose into a rear wheel", 0.8f, 6.0f, 0, 30, 0},
        {"nose into a rear wheel, turning in", 1.4f, 6.0f, 12, 30, 0},
        {"wheel against wheel", 2.4f, 1.2f, 0, 15, 15},
        {"wheel against wheel", 2.4f, 3.6f, 0, 30, 30},
        {"into the side at an angle", 3.5f, 3.0f, 35, 30, 0},
        // Far harder than a pack start asks, as a player flat out into the pack.
        {"push from behind", 0.0f, 8.0f, 0, 110, 0},
        {"nose into a rear wheel", 0.8f, 8.0f, 0, 110, 0},
    };
    for (const Caso& c : casos) {
        const Medida m = Chocar(c);
        const std::string que = std::string(GetParam()) + ", " + c.nombre + " at " + std::to_string(int(c.cierre_kmh)) + " km/h";
        std::printf("%-60s rise %.2f/%.2f m  tilt %4.1f/%4.1f deg  closing %.1f -> %.1f m/s\n", que.c_str(),
                    m.subida_player, m.subida_rival, m.inclinacion_player, m.inclinacion_rival, m.velocidad_antes,
                    m.velocidad_despues);
        EXPECT_LT(m.subida_player, kAlturaRueda) << que;
        EXPECT_LT(m.subida_rival, kAlturaRueda) << que;
        EXPECT_LT(m.inclinacion_player, kInclinacionMaxima) << que;
        EXPECT_LT(m.inclinacion_rival, kInclinacionMaxima) << que;
    }
}

INSTANTIATE_TEST_SUITE_P(Circuitos, ContactoPelotonTest, ::testing::Values("CIRCUITO_MONACO"),
                         [](const auto& info) { return std::string(info.param); });

}  // namespace
