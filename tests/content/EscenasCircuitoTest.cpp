// Every circuit scene loads, holds what the circuit contract asks for, and
// runs: a championship set-up with twelve cars, qualifying and quick lap.
#include <gtest/gtest.h>

#include "ValidadorCircuito.h"
#include "content/cars/CochesJugador.h"
#include "content/circuits/Circuitos.h"
#include "content/opponents/CochesIA.h"
#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "engine/store/Store.h"
#include "state/VariablesGlobales.h"
#include "support/EngineFixture.h"
#include "support/RaceFixture.h"

namespace {

using namespace content::circuitos;

// Race components of the contract that the game does not have yet.
const std::set<std::string> kPendientes = {};

// Loads each circuit by its index in the global circuit table and inspects the scene after a few
// frames. The game mode is a global that Cargar sets before the load, so the scene is built for
// that mode. The constructor prepares the engine for races and the destructor puts the globals
// back, so one case leaves no mode behind for the next.
class EscenaCircuitoTest : public testsupport::EngineTest, public ::testing::WithParamInterface<int> {
protected:
    EscenaCircuitoTest() {
        testsupport::prepareRaces(engine);
    }
    ~EscenaCircuitoTest() override { VariablesGlobales::Inicializar(); }
    std::string Escena() const { return std::string(VariablesGlobales::tabla_circuitos[GetParam()].escena); }
    void Cargar(std::string_view modo) {
        VariablesGlobales::modo_juego = std::string(modo);
        ASSERT_TRUE(engine.loadSceneNow(Escena()));
    }
};

TEST_P(EscenaCircuitoTest, CampeonatoCumpleElContrato) {
    Cargar(VariablesGlobales::modo_campeonato_mundial);
    // Without this frame the validator would look at a circuit whose walls are still missing.
    frames(1, 0.02f);  // the walls go up before the first frame
    validacion::OpcionesValidacion op;
    op.pendientes = kPendientes;
    op.con_coches = true;
    const auto problemas = validacion::ValidarCircuito(scene(), Plano(GetParam()), op);
    for (const std::string& p : problemas) ADD_FAILURE() << Escena() << ": " << p;
}

TEST_P(EscenaCircuitoTest, ClasificacionYVueltaRapidaSinRivales) {
    for (std::string_view modo : {VariablesGlobales::modo_clasificacion, VariablesGlobales::modo_vuelta_rapida}) {
        Cargar(modo);
        frames(3, 0.02f);
        // Tags run from Player_IA_0 to Player_IA_10: eleven rivals, which with the player make the
        // twelve cars of a championship race.
        for (int k = 0; k < 11; ++k) EXPECT_FALSE(scene().findWithTag("Player_IA_" + std::to_string(k))) << modo;
        const eng::Object* player = scene().findWithTag("Player");
        ASSERT_NE(player, nullptr) << modo;
        const eng::Object* pole = scene().find("Punto_1");
        // Alone on the track, the player has to be on the first grid place, still within 1.5 units
        // of it after three frames.
        EXPECT_LT(glm::length(player->transform().position() - pole->transform().position()), 1.5f) << modo;
    }
}

// The range leaves out its end, so the indices are 0 to 17.
INSTANTIATE_TEST_SUITE_P(Circuitos, EscenaCircuitoTest, ::testing::Range(0, 18),
                         [](const ::testing::TestParamInfo<int>& i) {
                             return std::string(VariablesGlobales::tabla_circuitos[i.param].escena);
                         });

}  // namespace
