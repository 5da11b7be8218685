// Engine revs (free revving before the start, speed-based after it, the spin
// note) and the engine sound's pitch.
#include <cmath>

#include "car/SonidoMotor.h"
#include "engine/audio/AudioSource.h"
#include "tests/car/CocheFixture.h"

namespace coche_test {
namespace {

constexpr float kDt = 1.0f / 60;

TEST(RevolucionesMotor, FreeRevvingBeforeTheStart) {
    RPM r;
    r.ActualizarRpm(false, false, 0, 1, 0, 0, kDt);
    EXPECT_FLOAT_EQ(r.GetRpm(), 1000);  // from 0 straight to the idle floor
    int cuadros = 0;
    while (r.GetRpm() < 8000 && cuadros < 100) {
        r.ActualizarRpm(false, false, 0, 1, 1, 0, kDt);
        ++cuadros;
    }
    EXPECT_NEAR(cuadros * kDt, 0.35f, kDt);  // 20,000 revs a second, held at 8000
    r.ActualizarRpm(false, false, 0, 1, 1, 0, kDt);
    EXPECT_FLOAT_EQ(r.GetRpm(), 8000);
    r.ActualizarRpm(false, false, 0, 1, 0, 0, kDt);
    EXPECT_FLOAT_EQ(r.GetRpm(), 8000 - 0.1f * 7000);  // a tenth of the way back to idle per frame
}

TEST(RevolucionesMotor, AfterTheStartFromSpeedAndRatioOrTheSpinNote) {
    struct Caso {
        const char* nombre;
        bool trompo;
        float v, ratio, reloj, esperado;
    } casos[] = {
        {"standstill: clamped to idle", false, 0, 0.87f, 0, 1000},
        {"50 m/s in a 1.0 ratio", false, 50, 1.0f, 0, 4000},
        {"top speed is clamped", false, 120, 1.0f, 0, 8000},
        {"reversing counts the magnitude", false, -20, 1.0f, 0, 1600},
    };
    for (const Caso& c : casos) {
        RPM r;
        r.rpm = 1000;
        r.ActualizarRpm(true, c.trompo, c.v, c.ratio, 1, c.reloj, kDt);
        EXPECT_FLOAT_EQ(r.GetRpm(), c.esperado) << c.nombre;
    }
    // During a spin the revs approach a note 500 either side of 7000.
    RPM r;
    r.rpm = 7000;
    float menor = 1e9f, mayor = 0;
    for (int i = 0; i < 600; ++i) {
        r.ActualizarRpm(true, true, 30, 1, 1, i * kDt, kDt);
        if (i > 60) menor = std::min(menor, r.GetRpm()), mayor = std::max(mayor, r.GetRpm());
    }
    EXPECT_GT(menor, 6400);
    EXPECT_LT(mayor, 7600);
    EXPECT_GT(mayor - menor, 100);  // the note, smoothed by a tenth per frame
}

TEST(RevolucionesMotor, RuleOneIsUnsmoothedAndUnclampedAndNoRuleKeepsTheValue) {
    RPM r;
    r.rpm_modo_0 = false;
    r.rpm_modo_1 = true;
    r.ActualizarRpm(true, false, 0, 1, 1, 0, kDt);
    EXPECT_EQ(r.GetRpm(), 0);
    r.ActualizarRpm(false, false, 120, 1, 1, 0, kDt);
    EXPECT_FLOAT_EQ(r.GetRpm(), 9600);
    r.rpm_modo_1 = false;
    r.ActualizarRpm(true, false, 10, 1, 1, 0, kDt);
    EXPECT_FLOAT_EQ(r.GetRpm(), 9600);
}

TEST(SonidoMotorPitch, FollowsHalfTheRevs) {
    SonidoMotor s;
    s.min_pitch = 0.5f;
    s.max_pitch = 2;
    s.divisor_pitch = 4000;
    EXPECT_FLOAT_EQ(s.PitchPara(8000), 1.5f);
    EXPECT_FLOAT_EQ(s.PitchPara(1000), 0.625f);
    EXPECT_FLOAT_EQ(s.PitchPara(16000), 2.5f);  // the per-frame step then holds it at max_pitch
}

TEST_F(CocheTest, RevsAndPitchBeforeAndAfterTheStart) {
    Cargar();
    cuerpo->setConstraints(eng::RigidBodyConstraints::All);
    controles->ActualizarControles(1);  // scheme 1 throttles on the grid
    eng::AudioSource* motor = coche->find("SonidosPlayer/Motor")->getComponent<eng::AudioSource>();
    ASSERT_NE(motor, nullptr);
    Pasos(1);
    EXPECT_FALSE(motor->isPlaying());
    Segundos(0.5f);
    EXPECT_FLOAT_EQ(rpm->GetRpm(), 8000);
    Segundos(0.44f);
    EXPECT_FALSE(motor->isPlaying()) << "0.96 s after the sound was enabled";
    Segundos(0.16f);
    EXPECT_TRUE(motor->isPlaying());  // 1 s after the sound was enabled
    EXPECT_NEAR(motor->pitch(), std::min(0.6f + 8000 * 0.5f / 3500, 2.0f), 1e-4f);

    salida->salida_permitida = true;  // at a standstill: down to idle at once
    Pasos(2);
    EXPECT_FLOAT_EQ(rpm->GetRpm(), 1000);
    EXPECT_NEAR(motor->pitch(), 0.6f + 1000 * 0.5f / 3500, 1e-4f);
}

}  // namespace
}  // namespace coche_test
