// Opponents' pit stops on the test circuit: worn tyres take a car through the
// pit lane into its own box, and the weather decides the compounds.
#include <gtest/gtest.h>

#include <string>

#include "car/opponents/EntradaPitStopIA.h"
#include "engine/physics/Collider.h"
#include "engine/screen/ScreenElements.h"
#include "support/CarreraIA.h"

namespace {

using eng::Vec3;

class OpponentPitStopTest : public testsupport::CarreraIATest {};

bool DentroDe(const Vec3& p, const Vec3& centro, const Vec3& tamano) {
    const Vec3 d = glm::abs(p - centro);
    return d.x <= tamano.x * 0.5f && d.z <= tamano.z * 0.5f;
}

TEST_F(OpponentPitStopTest, WornTyresTakeTheCarIntoItsOwnBoxAndBackOut) {
    constexpr int k = 3;  // box 3 is the fourth along the pit lane: the car passes three others first
    eng::ScreenText* paradas_texto = nullptr;
    loadScene("pit", [&](eng::Scene& s) {
        C::Construir(s);
        Servicios(s);
        player = &Player(s, Vec3(C::kRadio, 0, 400));
        coches.push_back(CrearCoche(s, k, C::Hueco(0)));
        eng::Object& texto = s.createObject("TextoParadas");
        paradas_texto = &texto.addComponent<eng::ScreenText>();
        gui->guitext_numero_paradas = paradas_texto;
    });
    const Coche& c = coches[0];
    HastaLaSalida();
    Correr(3);
    c.neumaticos->estado_neumaticos = 10;  // worn, set directly
    Correr(1.1f);
    ASSERT_TRUE(c.paradas->GetEfectuarParada());
    const int elegido = static_cast<int>(c.paradas->GetNeumaticosAMontarEnProximaParadaIA());
    EXPECT_GE(elegido, 0);
    EXPECT_LE(elegido, 3);  // sunny: a dry compound

    EntradaPitStopIA* box = scene().find("BoxIA_3")->getComponent<EntradaPitStopIA>();
    const Vec3 centro = C::CentroBox(k);
    // Drive on until the car is held; record where and for how long.
    float t = 0, inicio_parada = -1, fin_parada = -1, rama = -1, ruedas_nuevas = -1;
    Vec3 donde{0};
    const float estado_antes = c.neumaticos->estado_neumaticos;
    Correr(120, [&] {
        t += kDt;
        const bool congelado = c.cuerpo->constraints() == eng::RigidBodyConstraints::All;
        if (rama < 0 && c.control->GetEnPitLane()) rama = t;
        if (congelado && inicio_parada < 0) {
            inicio_parada = t;
            donde = c.objeto->transform().position();
        }
        if (!congelado && inicio_parada >= 0 && fin_parada < 0) fin_parada = t;
        if (fin_parada >= 0 && ruedas_nuevas < 0 && c.neumaticos->estado_neumaticos >= 100) ruedas_nuevas = t;
    });
    ASSERT_GE(rama, 0) << "never took the pit lane";
    ASSERT_GE(inicio_parada, 0) << "never stopped";
    ASSERT_GE(fin_parada, 0) << "never released";
    EXPECT_LT(rama, inicio_parada);
    // In its own box, for its stop time.
    EXPECT_TRUE(DentroDe(donde, centro, C::kTamanoBox + Vec3(0, 0, 6))) << donde.x << " " << donde.z;
    EXPECT_NEAR(fin_parada - inicio_parada, C::kTiempoParada, 0.05f);
    // The compound chosen at the order is the one mounted; the stop is counted and shown.
    EXPECT_EQ(static_cast<int>(c.neumaticos->GetNeumaticosMontados()), elegido);
    EXPECT_EQ(c.control->GetNumeroParadas(), 1);
    EXPECT_EQ(paradas_texto->text, "Stops 1");
    // Fresh tyres 2 s after the release, with the pit-lane flag and the pending stop cleared.
    ASSERT_GE(ruedas_nuevas, 0);
    EXPECT_NEAR(ruedas_nuevas - fin_parada, 2.0f, 0.05f);
    EXPECT_LT(estado_antes, 20.0f);
    EXPECT_FALSE(c.control->GetEnPitLane());
    EXPECT_FALSE(c.paradas->GetEfectuarParada());
    // Rejoined: back on the main route, driving, on the road.
    const std::string nodo = c.control->active_waypoint->object().name();
    EXPECT_EQ(nodo.rfind("Waypoint_", 0), 0u) << nodo;
    EXPECT_GT(c.control->GetVelocidadRigidbody(), 10.0f);
    EXPECT_LE(C::FueraDePista(c.objeto->transform().position()), C::kMedioAnchoCoche);
    // The box listens again once 10 s have passed since the end of the release.
    EXPECT_TRUE(box->este_collider->enabled());
}

TEST_F(OpponentPitStopTest, TheFirstDecisionComesAfter0625SecondsAndTheNextOnesEverySecond) {
    CargarCarrera(1);
    const Coche& c = coches[0];
    engine.frame(kDt);
    c.neumaticos->estado_neumaticos = 10;  // worn from the first frame on
    auto hasta = [&](float segundos) {  // game time since the scene's first frame
        while (eng::Time::frameCount() * kDt < segundos - 1e-4f) engine.frame(kDt);
    };
    const float inicio = eng::Time::frameCount() * kDt - kDt;
    hasta(inicio + 0.6f);
    EXPECT_FALSE(c.paradas->GetEfectuarParada());
    hasta(inicio + 0.65f);
    ASSERT_TRUE(c.paradas->GetEfectuarParada()) << "decided before the start, 0.625 s in";
    c.paradas->SetEfectuarParada(false);
    hasta(inicio + 1.6f);
    EXPECT_FALSE(c.paradas->GetEfectuarParada());
    hasta(inicio + 1.67f);
    EXPECT_TRUE(c.paradas->GetEfectuarParada());
}

TEST_F(OpponentPitStopTest, RainBringsEveryCarOnDryTyresInForARainCompound) {
    VariablesGlobales::clima = Clima::lluvioso;
    VariablesGlobales::lloviendo = false;
    VariablesGlobales::tiempo_inicio_lluvia = 4.0f;  // the rain begins before the start
    VariablesGlobales::duracion_lluvia = 500;
    CargarCarrera(11);
    frames(2);
    for (const Coche& c : coches) {
        const int montado = static_cast<int>(c.neumaticos->GetNeumaticosMontados());
        EXPECT_GE(montado, 0);
        EXPECT_LE(montado, 3) << "a race whose rain has not begun starts on dry tyres";
        EXPECT_FALSE(c.paradas->GetEfectuarParada());
    }
    // Worn tyres with the rain less than 90 s away: wait for it.
    coches[0].neumaticos->estado_neumaticos = 10;
    Correr(3.0f);
    ASSERT_FALSE(clima->GetLloviendo());
    EXPECT_FALSE(coches[0].paradas->GetEfectuarParada());
    // Within a second of the rain's beginning, every car orders a rain compound.
    Correr(2.2f);
    ASSERT_TRUE(clima->GetLloviendo());
    for (const Coche& c : coches) {
        EXPECT_TRUE(c.paradas->GetEfectuarParada());
        const int pedido = static_cast<int>(c.paradas->GetNeumaticosAMontarEnProximaParadaIA());
        EXPECT_GE(pedido, 4);
        EXPECT_LE(pedido, 5);
    }
}

TEST_F(OpponentPitStopTest, RaceStartingInTheRainStartsOnRainTyres) {
    VariablesGlobales::clima = Clima::lluvioso;
    VariablesGlobales::lloviendo = true;
    VariablesGlobales::duracion_lluvia = 500;
    CargarCarrera(11);
    frames(2);
    int intermedios = 0;
    for (const Coche& c : coches) {
        const int montado = static_cast<int>(c.neumaticos->GetNeumaticosMontados());
        EXPECT_GE(montado, 4);
        EXPECT_LE(montado, 5);
        intermedios += montado == 4;
    }
    EXPECT_GT(intermedios, 0);
    EXPECT_LT(intermedios, 11);
}

}  // namespace
