// Start lights through engine frames of a fixed step, and the lap clock's texts.
#include <array>

#include "CircuitoFixture.h"

using namespace carrera_test;

namespace {

struct Cuenta {
    std::array<float, 5> luces{};  // game time at which light k was first seen on
    float salida = -1;
    float inicio = 0;              // game time of the first frame
};

class SalidaTest : public CircuitoTest {
protected:
    bool Encendida(int k) {
        eng::ScreenTexture* luces[5] = {salida->semaforo_1, salida->semaforo_2, salida->semaforo_3,
                                        salida->semaforo_4, salida->semaforo_5};
        return luces[k]->object().activeSelf();
    }
    // Runs frames of kDt, with the time scale 0 for `pausa` frames once light 2 is on.
    Cuenta Contar(int pausa = 0) {
        Cuenta c;
        c.luces.fill(-1);
        frames(1, kDt);
        c.inicio = eng::Time::time();
        bool pausado = false;
        for (int n = 0; n < 200 && c.salida < 0; ++n) {
            for (int k = 0; k < 5; ++k)
                if (c.luces[k] < 0 && Encendida(k)) c.luces[k] = eng::Time::time();
            if (salida->GetSalidaPermitida()) c.salida = eng::Time::time();
            if (!pausado && pausa > 0 && c.luces[1] >= 0) {
                pausado = true;
                eng::Time::setTimeScale(0);
                frames(pausa, kDt);
                eng::Time::setTimeScale(1);
            }
            frames(1, kDt);
        }
        return c;
    }
};

struct CasoSalida {
    std::string_view modo;
    float retraso;  // added to every instant
};

TEST_F(SalidaTest, LightsComeOnOneBySecondAndTheStartFollowsByMode) {
    for (CasoSalida caso : {CasoSalida{VariablesGlobales::modo_campeonato_mundial, 0},
                            CasoSalida{VariablesGlobales::modo_vuelta_rapida, 0},
                            CasoSalida{VariablesGlobales::modo_clasificacion, 3}}) {
        SCOPED_TRACE(std::string(caso.modo));
        Cargar(caso.modo);
        for (int k = 0; k < 5; ++k) EXPECT_FALSE(Encendida(k)) << "light " << k + 1 << " at creation";
        Cuenta c = Contar();
        // Each instant is passed strictly: the first frame after it shows the light.
        for (int k = 0; k < 5; ++k) EXPECT_FLOAT_EQ(c.luces[k] - c.inicio, caso.retraso + 2 + k + kDt) << k;
        EXPECT_FLOAT_EQ(c.salida - c.inicio, caso.retraso + 7 + kDt);
        for (int k = 0; k < 5; ++k) EXPECT_FALSE(Encendida(k)) << "light " << k + 1 << " after the start";
        frames(40, kDt);
        EXPECT_TRUE(salida->GetSalidaPermitida());
    }
}

TEST_F(SalidaTest, APauseDelaysEveryRemainingLightAndTheStart) {
    Cargar(VariablesGlobales::modo_campeonato_mundial);
    Cuenta c = Contar(/*pausa=*/40);
    // Game time stands still in the pause, so the instants keep their game times...
    EXPECT_FLOAT_EQ(c.luces[4] - c.inicio, 6 + kDt);
    EXPECT_FLOAT_EQ(c.salida - c.inicio, 7 + kDt);
    // ...and come the 40 paused frames later in real time.
    EXPECT_FLOAT_EQ(eng::Time::realtimeSinceStartup() - eng::Time::time(), 40 * kDt);
}

TEST_F(SalidaTest, ALongFrameSwitchesEveryDueLightAndGivesTheStart) {
    Cargar(VariablesGlobales::modo_campeonato_mundial);
    frames(1, kDt);
    eng::Time::setTimeScale(40);  // one frame of kDt is 10 s of game time
    frames(1, kDt);
    eng::Time::setTimeScale(1);
    EXPECT_TRUE(salida->GetSalidaPermitida());
    EXPECT_TRUE(salida->semaforo_5_desactivado);
}

TEST(CronometroTest, TextsOfMinutesSecondsAndHundredths) {
    struct Caso {
        float t;
        const char* corto;
        const char* exacto;
    };
    for (Caso c : {Caso{0, "00:00", "00:00:00"}, Caso{65.432f, "01:05", "01:05:43"},
                   Caso{59.999f, "00:59", "00:59:99"}, Caso{600.5f, "10:00", "10:00:50"},
                   Caso{6000, "100:00", "100:00:00"}, Caso{7.07f, "00:07", "00:07:07"}}) {
        SCOPED_TRACE(c.t);
        Cronometro crono;
        crono.tiempo_crono = c.t;
        EXPECT_EQ(crono.TiempoCronoTexto(), c.corto);
        EXPECT_EQ(crono.TiempoCronoTextoExacto(), c.exacto);
        EXPECT_EQ(Cronometro::FormatearTiempo(c.t), c.exacto);
    }
    Cronometro crono;
    EXPECT_EQ(crono.text_time, "00:00");
    EXPECT_EQ(crono.text_time_exacto, "00:00:00");
    crono.tiempo_crono = 65.432f;
    EXPECT_EQ(Cronometro::FormatearTiempo(3.5f), "00:03:50");
    EXPECT_EQ(crono.minutos, 0) << "FormatearTiempo leaves the fields alone";
}

}  // namespace
