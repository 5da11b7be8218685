// The player's car never stays out of the world: fallen below the ground or
// beyond a wall, it is set back on the racing line at the nearest route point,
// facing the way of the race, at rest. On its roof on the track, or down the
// pit lane, it is left where it is.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "car/ReposicionPlayer.h"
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

class ReposicionPlayerTest : public testsupport::EngineTest, public ::testing::WithParamInterface<const char*> {
protected:
    ReposicionPlayerTest() {
        testsupport::prepareRaces(engine);
    }
    ~ReposicionPlayerTest() override { VariablesGlobales::Inicializar(); }

    void Cargar() {
        VariablesGlobales::modo_juego = std::string(VariablesGlobales::modo_vuelta_rapida);  // the road to itself
        ASSERT_TRUE(engine.loadSceneNow(GetParam()));
        frames(60, kPaso);  // settled on the grid
        player = scene().findWithTag("Player");
        ASSERT_NE(player, nullptr);
        reposicion = player->getComponent<ReposicionPlayer>();
        cuerpo = player->getComponent<eng::RigidBody>();
        ASSERT_TRUE(reposicion && cuerpo);
        ASSERT_GT(reposicion->array_ruta.size(), 10u);
        ASSERT_GT(reposicion->array_pitlane.size(), 2u);
    }
    // Puts the car at `p`, turned `rumbo` degrees, moving.
    void Poner(const Vec3& p, float rumbo = 0, float vuelco = 0) {
        player->transform().setPositionAndRotation(p, eng::eulerDegrees(0, rumbo, vuelco));
        cuerpo->setVelocity(Vec3(5, -3, 10));
        cuerpo->setAngularVelocity(Vec3(0, 0, 0));
    }
    // The set-back put the car on the racing line near `cerca`, level and
    // facing along the route, at rest.
    void ComprobarEnLaPista(const Vec3& cerca, const std::string& que) {
        const ReposicionPlayer::PuntoRuta r = reposicion->PuntoMasCercano(player->transform().position());
        EXPECT_LT(r.distancia, 0.5f) << que;
        const Vec3 p = player->transform().position();
        EXPECT_LT(glm::length(Vec3(p.x - cerca.x, 0, p.z - cerca.z)), 30.0f) << que;
        EXPECT_NEAR(p.y, r.posicion.y + reposicion->altura_sobre_ruta, 0.6f) << que;
        EXPECT_GT(glm::dot(player->transform().forward(), r.direccion), 0.99f) << que;
        EXPECT_GT(player->transform().up().y, 0.99f) << que;
        EXPECT_LT(glm::length(cuerpo->velocity()), 1.5f) << que;
        EXPECT_FALSE(reposicion->FueraDelMundo(p)) << que;
    }

    eng::Object* player = nullptr;
    ReposicionPlayer* reposicion = nullptr;
    eng::RigidBody* cuerpo = nullptr;
};

TEST_P(ReposicionPlayerTest, FallenBelowTheGroundItIsSetBackOnTheRoad) {
    Cargar();
    // A third of the way round, 10 m under the road.
    const Vec3 nodo = reposicion->array_ruta[reposicion->array_ruta.size() / 3];
    reposicion->tramo_actual = static_cast<int>(reposicion->array_ruta.size() / 3);
    Poner(nodo + Vec3(3, -10, 0), 70);
    frames(3, kPaso);
    EXPECT_TRUE(reposicion->FueraDelMundo(player->transform().position()));
    frames(30, kPaso);
    EXPECT_EQ(reposicion->reposiciones, 1);
    frames(10, kPaso);
    ComprobarEnLaPista(nodo, "below the ground");
    frames(100, kPaso);
    EXPECT_EQ(reposicion->reposiciones, 1) << "once back it stays";
}

TEST_P(ReposicionPlayerTest, BeyondAWallItIsSetBackOnTheRoad) {
    Cargar();
    // Behind a piece of a closed wall (its local +x faces away from the track),
    // well clear of its collider, on the ground outside.
    const eng::Object* pieza = nullptr;
    for (eng::Object* o : scene().findAllWithTag("Muro"))
        if (o->parent() && o->parent()->name() != "MuroPitlane") pieza = o;
    ASSERT_NE(pieza, nullptr);
    const Vec3 fuera = pieza->transform().position() + pieza->transform().right() * 8.0f + Vec3(0, 1.0f, 0);
    const ReposicionPlayer::PuntoRuta antes = reposicion->PuntoMasCercano(fuera);
    reposicion->tramo_actual = antes.tramo;
    Poner(fuera, 0);
    frames(3, kPaso);
    EXPECT_TRUE(reposicion->FueraDelMundo(player->transform().position()));
    frames(40, kPaso);
    EXPECT_EQ(reposicion->reposiciones, 1);
    ComprobarEnLaPista(antes.posicion, "beyond a wall");
}

TEST_P(ReposicionPlayerTest, OnItsRoofOnTheTrackOrDownThePitLaneItStays) {
    Cargar();
    const Vec3 nodo = reposicion->array_ruta[reposicion->array_ruta.size() / 2];
    reposicion->tramo_actual = static_cast<int>(reposicion->array_ruta.size() / 2);
    Poner(nodo + Vec3(0, 1.5f, 0), 0, 180);
    frames(150, kPaso);
    EXPECT_LT(player->transform().up().y, -0.5f) << "the player retires it from the pause menu";
    EXPECT_EQ(reposicion->reposiciones, 0);

    const Vec3 box = reposicion->array_pitlane[reposicion->array_pitlane.size() / 2];
    Poner(box + Vec3(0, 0.5f, 0), 0);
    cuerpo->setVelocity(Vec3(0));
    frames(100, kPaso);
    EXPECT_EQ(reposicion->reposiciones, 0) << "the pit lane is inside";
}

// Thrown at a wall higher than its top, the car meets the invisible barrier
// over it and drops back on the track side: it never needs setting back.
TEST_P(ReposicionPlayerTest, ThrownOverAWallItStaysOnTheTrackSide) {
    Cargar();
    int piezas = 0;
    for (eng::Object* o : scene().findAllWithTag("Muro")) {
        if (!o->parent() || o->parent()->name() == "MuroPitlane" || o->name() != "Muro") continue;
        if (++piezas % 40 != 0) continue;  // a spread of pieces round the circuit
        // From the racing line, 4 m up, flying square at the piece's face.
        const Vec3 cara = o->transform().position();
        const Vec3 fuera = o->transform().right();
        reposicion->tramo_actual = -1;
        const ReposicionPlayer::PuntoRuta r = reposicion->PuntoMasCercano(cara);
        reposicion->tramo_actual = r.tramo;
        const Vec3 desde = r.posicion + Vec3(0, 4.0f, 0);
        const float rumbo = std::atan2(fuera.x, fuera.z) * eng::kRad2Deg;
        player->transform().setPositionAndRotation(desde, eng::eulerDegrees(0, rumbo, 0));
        cuerpo->setVelocity(fuera * 30.0f + Vec3(0, 4.0f, 0));
        cuerpo->setAngularVelocity(Vec3(0));
        const int antes = reposicion->reposiciones;
        frames(150, kPaso);
        const Vec3 p = player->transform().position();
        EXPECT_FALSE(reposicion->FueraDelMundo(p)) << "piece " << piezas << ": on the track side of the wall";
        EXPECT_GT(p.y, r.posicion.y - 0.5f) << "piece " << piezas << ": down on the road";
        EXPECT_LT(p.y, r.posicion.y + 1.0f) << "piece " << piezas << ": not on the wall";
        EXPECT_EQ(reposicion->reposiciones, antes) << "piece " << piezas;
    }
    EXPECT_GE(piezas, 40);
}

INSTANTIATE_TEST_SUITE_P(Circuitos, ReposicionPlayerTest, ::testing::Values("CIRCUITO_MONACO", "CIRCUITO_BAHRAIN"),
                         [](const auto& info) { return std::string(info.param); });

}  // namespace
