// Qualifying (four timed laps against eleven drawn times, the grid slot it
// leaves and nothing else) and quick-lap practice (best lap, endless laps).
#include <cmath>

#include "CircuitoFixture.h"
#include "engine/core/Random.h"

using namespace carrera_test;

namespace {

class VueltasCronometradasTest : public CircuitoTest {
protected:
    // Frames of kDt for `segundos` seconds.
    void Esperar(float segundos) { frames(static_cast<int>(std::lround(segundos / kDt)), kDt); }
    // The player's next gate `segundos` from now.
    void Puerta(float segundos) {
        Esperar(segundos - kDt);
        Paso({{0, Contador(0) + 1}});
    }
    // From the start to the start/finish gate.
    void LlegarALaMeta(float segundos) { Puerta(segundos); }
    // One lap from the start/finish gate to the next: nine gates a second apart,
    // then the start/finish gate `segundos` after the last one.
    void Vuelta(float segundos) {
        for (int g = 0; g < 9; ++g) Puerta(1);
        Puerta(segundos - 9);
    }
};

TEST_F(VueltasCronometradasTest, QuickLapKeepsTheBestLapAndNeverEnds) {
    Cargar(VariablesGlobales::modo_vuelta_rapida);
    EXPECT_EQ(VariablesGlobales::tiempo_vuelta_rapida, 1000.0f);
    EXPECT_EQ(VariablesGlobales::numero_total_vuelta_rapida, 0);
    HastaLaSalida();
    LlegarALaMeta(5);
    struct Caso {
        float tiempo;  // of the lap being driven
        float mejor;   // best lap afterwards
        bool nuevo;    // the best-lap display is rewritten
    };
    // The clock runs from the start, so the first lap includes the run to the
    // gate; it restarts at each completed lap.
    for (Caso c : {Caso{60, 65, true}, Caso{62.5f, 62.5f, true}, Caso{62.5f, 62.5f, false}, Caso{70, 62.5f, false},
                   Caso{57.25f, 57.25f, true}}) {
        SCOPED_TRACE(c.tiempo);
        gui->hud_vuelta_rapida->text = "-";
        Vuelta(c.tiempo);
        EXPECT_FLOAT_EQ(VariablesGlobales::tiempo_vuelta_rapida, c.mejor);
        EXPECT_EQ(gui->hud_vuelta_rapida->text != "-", c.nuevo);
    }
    EXPECT_EQ(VariablesGlobales::numero_total_vuelta_rapida, 5);
    EXPECT_EQ(gui->hud_vuelta_rapida->text, "Best lap: 00:57:25");
    for (int v = 0; v < 30; ++v) Vuelta(10);
    EXPECT_FALSE(logic->GetFinalCarrera());
    EXPECT_EQ(logic->GetLap(), 36);
    EXPECT_EQ(VariablesGlobales::numero_total_vuelta_rapida, 35);
}

TEST_F(VueltasCronometradasTest, QualifyingRanksTheBestOfFourLapsAndSavesNothing) {
    store().setInt("CircuitoSiguienteMundial", 11);
    store().commit();
    const Volcado antes = Volcar(store());
    Cargar(VariablesGlobales::modo_clasificacion);
    frames(2, kDt);
    EXPECT_FALSE(MensajeVisible()) << "the intro waits 0.5 s";
    frames(2, kDt);
    EXPECT_TRUE(MensajeVisible());
    EXPECT_EQ(Mensaje(), "RACE\nCLASSIFICATION");
    Esperar(4.25f);
    EXPECT_FALSE(MensajeVisible()) << "shown for 4 s";

    HastaLaSalida();
    // The drawn times: ascending around the base time of circuit 11 (51 s).
    const auto& t = clasificacion->array_tiempos_clasificacion_ia;
    EXPECT_GE(t[0], 47.0f);
    EXPECT_LE(t[0], 53.0f);
    EXPECT_EQ(gui->array_tiempos_clasificacion_ia, t) << "the list ranks against the same table";

    // A best lap just slower than time 3 (and not slower than time 4) is slot 4.
    const float mejor = (std::floor(t[3] / kDt) + 1) * kDt;
    ASSERT_LE(mejor, t[4]);
    LlegarALaMeta(3);
    Vuelta(70);
    Vuelta(mejor);
    Vuelta(mejor + 5);
    EXPECT_FALSE(logic->GetFinalCarrera());
    Vuelta(75);
    ASSERT_TRUE(logic->GetFinalCarrera()) << "the run ends when the fourth lap is complete";
    EXPECT_FLOAT_EQ(VariablesGlobales::tiempo_vuelta_rapida, mejor);
    EXPECT_EQ(VariablesGlobales::numero_total_vuelta_rapida, 4);
    EXPECT_EQ(VariablesGlobales::posicion_salida_player, 4);
    EXPECT_EQ(Mensaje(), "5 th\nFinish Classification");

    Esperar(5);
    EXPECT_EQ(scene().name(), "ESCENA_INTERMEDIA_INTERSTICIAL");
    EXPECT_TRUE(VariablesGlobales::reproducir_musica_menus);
    EXPECT_TRUE(Diferencia(antes, Volcar(store())).empty()) << "qualifying saves nothing";
}

TEST_F(VueltasCronometradasTest, RetiringOrCrashingInQualifyingGivesTheLastSlot) {
    for (bool choque : {false, true}) {
        SCOPED_TRACE(choque ? "fatal crash" : "retirement");
        Cargar(VariablesGlobales::modo_clasificacion);
        HastaLaSalida();
        LlegarALaMeta(1);
        Vuelta(30);  // faster than every drawn time
        (choque ? VariablesGlobales::impacto_mortal : VariablesGlobales::abandonar_carrera) = true;
        frames(1, kDt);
        ASSERT_TRUE(logic->GetFinalCarrera());
        EXPECT_EQ(VariablesGlobales::posicion_salida_player, 11);
        EXPECT_EQ(Mensaje(), choque ? "Critic collision" : "12 th\nFinish Classification");
        Esperar(5);
        EXPECT_EQ(scene().name(), "ESCENA_INTERMEDIA_INTERSTICIAL");
        VariablesGlobales::abandonar_carrera = VariablesGlobales::impacto_mortal = false;
    }
}

TEST(GestionadorClasificacionTest, SlotIsTheFirstDrawnTimeNotFaster) {
    GestionadorClasificacion g;
    for (int i = 0; i < 11; ++i) g.array_tiempos_clasificacion_ia[i] = 60.0f + i;
    struct Caso {
        float tiempo;
        int hueco;
    };
    for (Caso c : {Caso{50, 0}, Caso{60, 0}, Caso{60.01f, 1}, Caso{63, 3}, Caso{63.5f, 4}, Caso{70, 10},
                   Caso{70.01f, 11}, Caso{1000, 11}})
        EXPECT_EQ(g.GetPosicionPlayerClasificacion(c.tiempo), c.hueco) << c.tiempo;
}

class TiemposIATest : public CircuitoTest {};

TEST_F(TiemposIATest, DrawnTimesStayInTheirRangesForEveryCircuit) {
    Cargar(VariablesGlobales::modo_campeonato_mundial);
    GestionadorClasificacion& g = *clasificacion;
    for (int circuito = -1; circuito <= 18; ++circuito) {
        store().setInt("CircuitoSiguienteMundial", circuito);
        // Outside 0-17 the saved index reads as circuit 0.
        const int fila = VariablesGlobales::IndiceCircuitoValido(circuito) ? circuito : 0;
        const float base = VariablesGlobales::array_tiempos_clasificacion_ia_predeterminados[fila];
        for (std::uint64_t semilla = 1; semilla <= 20; ++semilla) {
            eng::Random::seed(semilla * 31 + static_cast<std::uint64_t>(circuito + 1));
            const auto& t = g.GetArrayTiemposIA();
            EXPECT_GE(t[0], base - 4.0f);
            EXPECT_LE(t[0], base + 2.0f);
            for (int i = 1; i < 11; ++i) {
                EXPECT_GE(t[i] - t[i - 1], 0.3f - 1e-4f);
                EXPECT_LE(t[i] - t[i - 1], 1.0f + 1e-4f);
            }
        }
    }
}

}  // namespace
