// The opponents' rules that depend only on numbers: steering limit, gear,
// engine sound, detail level, braking, pace divisor and pit decisions.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "car/opponents/GestorParadasIA.h"
#include "car/opponents/ModificadorDivisorDragIA.h"
#include "car/opponents/ReglasConduccionIA.h"

namespace {

TEST(OpponentRules, SteeringLimitBySpeed) {
    struct Caso {
        float v, limite;
    } casos[] = {{0, 15}, {50, 15}, {50.01f, 12}, {60, 12}, {60.01f, 10}, {70, 10}, {70.01f, 8}, {120, 8}};
    for (const Caso& c : casos) EXPECT_FLOAT_EQ(ReglasConduccionIA::GiroMaximo(c.v), c.limite) << "v=" << c.v;
}

TEST(OpponentRules, GearIsTheNumberOfDefaultChangeSpeedsReached) {
    // Default change speeds: 115, 165, 195, 220, 240, 270 km/h.
    struct Caso {
        float kmh;
        int marcha;
    } casos[] = {{0, 0}, {114.9f, 0}, {115, 1}, {164.9f, 1}, {165, 2}, {200, 3}, {220, 4}, {269.9f, 5}, {270, 6}, {400, 6}};
    for (const Caso& c : casos) EXPECT_EQ(ReglasConduccionIA::Marcha(c.kmh / 3.6f + 1e-5f), c.marcha) << c.kmh;
}

TEST(OpponentRules, EngineSoundVolumeComesFromTheUnclampedPitch) {
    struct Caso {
        float v, pitch, volumen;
    } casos[] = {
        {0, 1.2f, 0},          // pitch 0 clamped up, volume 0
        {20, 1.2f, 0.2f},      // pitch 0.4: volume 0.2
        {30, 1.2f, 0.3f},      // pitch 0.6: volume 0.3
        {75, 1.5f, 0.3f},      // pitch 1.5: volume capped
        {150, 2.0f, 0.3f},     // pitch 3 capped
        {-40, 1.2f, 0.3f},     // a negative speed counts by its size
    };
    for (const Caso& c : casos) {
        const SonidoMotorCalculado s = ReglasConduccionIA::Sonido(c.v);
        EXPECT_NEAR(s.pitch, c.pitch, 1e-5f) << "v=" << c.v;
        EXPECT_NEAR(s.volumen, c.volumen, 1e-5f) << "v=" << c.v;
    }
}

TEST(OpponentRules, DetailLevelsByDistanceToThePlayer) {
    struct Caso {
        float d;
        bool cuerpo, bajo, cerca, casco, ruedas_altas;
    } casos[] = {
        {250, false, false, false, false, false},
        {200.5f, false, false, false, false, false},
        {199, false, true, false, false, false},   // only the low body
        {70.5f, false, true, false, false, false},
        {70, true, false, true, false, false},     // full body, simple wheels
        {50, true, false, true, false, true},
        {10, true, false, true, true, true},        // helmet and detailed wheels
        {0, true, false, true, true, true},
    };
    for (const Caso& c : casos) {
        const NivelDetalleIA n = ReglasConduccionIA::Detalle(c.d);
        EXPECT_EQ(n.mesh_car, c.cuerpo) << c.d;
        EXPECT_EQ(n.coche_low, c.bajo) << c.d;
        EXPECT_EQ(n.cambia_cerca, c.cerca) << c.d;
        if (c.cerca) {
            EXPECT_EQ(n.casco, c.casco) << c.d;
            EXPECT_EQ(n.ruedas_alta_calidad, c.ruedas_altas) << c.d;
        }
    }
}

TEST(OpponentRules, SteeringTowardsATargetNeverGivesNaN) {
    EXPECT_FLOAT_EQ(ReglasConduccionIA::Giro({3, 0, 4}), 0.6f);
    EXPECT_FLOAT_EQ(ReglasConduccionIA::Giro({-3, 0, 4}), -0.6f);
    // Standing exactly on the lane point.
    EXPECT_EQ(ReglasConduccionIA::Giro({0, 0, 0}), 0.0f);
    EXPECT_EQ(ReglasConduccionIA::Giro({1e-7f, 0, 0}), 0.0f);
    const float nan = std::numeric_limits<float>::quiet_NaN();
    EXPECT_EQ(ReglasConduccionIA::Giro({nan, 0, 0}), 0.0f);
}

TEST(OpponentRules, BrakingPointActsOnlyCloseAndFast) {
    struct Caso {
        bool punto;
        float distancia, v;
        bool frena;
    } casos[] = {{true, 79.9f, 30, true}, {true, 80, 30, false}, {true, 50, 29.9f, false},
                 {true, 0, 90, true},     {false, 10, 90, false}};
    for (const Caso& c : casos)
        EXPECT_EQ(ReglasConduccionIA::Frenar(c.punto, c.distancia, 80, c.v, 30), c.frena) << c.distancia << " " << c.v;
}

TEST(OpponentRules, DragFromTheDivisorWaitsForItsFirstComputation) {
    float drag = -1;
    EXPECT_FALSE(ReglasConduccionIA::DragPorDivisor(50, 0, drag));  // not yet computed: no drag written
    EXPECT_EQ(drag, -1);
    ASSERT_TRUE(ReglasConduccionIA::DragPorDivisor(50, 1000, drag));
    EXPECT_FLOAT_EQ(drag, 0.05f);
    ASSERT_TRUE(ReglasConduccionIA::DragPorDivisor(0, 1000, drag));
    EXPECT_FLOAT_EQ(drag, 0.01f);  // never below 0.01
}

TEST(OpponentPace, DivisorTable) {
    struct Caso {
        int base, compuesto;
        float estado;
        bool seca;
        float divisor;
    } casos[] = {
        {1000, 2, 100, true, 920},   // fresh mediums in the dry
        {1000, 0, 100, true, 1000},
        {1000, 1, 100, true, 960},
        {1000, 3, 100, true, 880},
        {1000, 0, 19.9f, false, 200},  // worn super softs in the wet: -200 clamped
        {1000, 0, 20, true, 1000},     // exactly 20 is not worn
        {1000, 4, 100, false, 880},    // intermediates in the wet
        {1000, 5, 100, true, 280},     // full wets in the dry
        {1000, 6, 100, false, 1000},   // unknown compound: no compound or weather step
        {1000, -1, 10, true, 400},     // ... but worn tyres still count
        {1900, 0, 100, true, 1900},
        {2500, 0, 100, true, 2000},    // clamped to 2000
    };
    for (const Caso& c : casos)
        EXPECT_FLOAT_EQ(ModificadorDivisorDragIA::CalcularDivisor(c.base, c.compuesto, c.estado, c.seca), c.divisor)
            << c.base << " " << c.compuesto << " " << c.estado << " " << c.seca;
}

TEST(OpponentPitDecision, DecisionTable) {
    using D = DecisionParadaIA;
    const Clima sol = Clima::soleado, lluvia = Clima::lluvioso;
    struct Caso {
        Clima clima;
        bool lloviendo, finalizada;
        float inicio;
        int compuesto;
        float estado;
        D decision;
    } casos[] = {
        {sol, false, false, 0, 2, 19.9f, D::parada_seco},
        {sol, false, false, 0, 2, 20, D::ninguna},          // exactly 20 is not worn
        {sol, false, false, 0, 5, 19, D::parada_seco},      // sunny: any compound, worn
        {lluvia, true, false, 0, 1, 100, D::parada_lluvia},  // rain on dry tyres, whatever their state
        {lluvia, true, false, 0, 4, 100, D::ninguna},
        {lluvia, true, false, 0, 4, 10, D::parada_lluvia},
        {lluvia, false, true, 0, 5, 100, D::parada_seco},    // rain over on rain tyres
        {lluvia, false, true, 0, 3, 100, D::ninguna},
        {lluvia, false, true, 0, 3, 10, D::parada_seco},
        {lluvia, false, false, 100, 2, 10, D::parada_seco},  // rain 100 s away: worth dry tyres
        {lluvia, false, false, 90, 2, 10, D::parada_seco},
        {lluvia, false, false, 60, 2, 10, D::ninguna},       // rain 60 s away: waits for it
        {lluvia, false, false, 100, 2, 50, D::ninguna},
        {static_cast<Clima>(7), false, false, 0, 2, 0, D::ninguna},
        {lluvia, true, false, 0, 9, 0, D::ninguna},          // unknown compound in the rain
    };
    for (const Caso& c : casos)
        EXPECT_EQ(GestorParadasIA::Decidir(c.clima, c.lloviendo, c.finalizada, c.inicio, c.compuesto, c.estado),
                  c.decision)
            << int(c.clima) << " " << c.lloviendo << " " << c.finalizada << " " << c.inicio << " " << c.compuesto
            << " " << c.estado;
}

TEST(OpponentPitDecision, RandomChoicesStayInTheirRanges) {
    int secos[4] = {}, lluvia[2] = {};
    for (int i = 0; i < 400; ++i) {
        const int s = GestorParadasIA::SeleccionarNeumaticosSecosAlAzar();
        const int l = GestorParadasIA::SeleccionarNeumaticosLluviaAlAzar();
        ASSERT_GE(s, 0);
        ASSERT_LE(s, 3);
        ASSERT_GE(l, 4);
        ASSERT_LE(l, 5);
        ++secos[s];
        ++lluvia[l - 4];
    }
    for (int n : secos) EXPECT_GT(n, 50);  // each of the four comes up
    for (int n : lluvia) EXPECT_GT(n, 100);
}

}  // namespace
