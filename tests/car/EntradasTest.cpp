// The four touch control schemes turned into throttle and steering inputs, the
// steering limit, the steering assist and the gear change. The car is held still
// (all axes frozen), so the speed is 0 and the steering limit 1.
#include <cmath>

#include "car/AjustesCochePlayer.h"
#include "tests/car/CocheFixture.h"

namespace coche_test {
namespace {

class EntradasTest : public CocheTest {
protected:
    void Esquema(int esquema) {
        Cargar();
        cuerpo->setConstraints(eng::RigidBodyConstraints::All);
        controles->ActualizarControles(esquema);
        Pasos(1);
    }
    // One frame with these fingers down, in this order (each lifted again after
    // the frame; every call uses fingers of its own).
    void Con(std::initializer_list<std::pair<int, eng::Vec2>> dedos) {
        dedo_base_ += 10;
        for (auto [d, p] : dedos) Tocar(dedo_base_ + d, p);
        Pasos(1);
        for (auto [d, p] : dedos) Soltar(dedo_base_ + d, p);
    }
    int dedo_base_ = 100;
    float s() const { return parametros->GetSensibilidadControles(); }
};

TEST_F(EntradasTest, Scheme0ButtonsPedalsAndTwoFingers) {
    Esquema(0);
    const eng::Vec2 gas = Centro(Controles::kAcelerador), freno = Centro(Controles::kFrenar);
    Pasos(1);
    EXPECT_EQ(control->GetInputMotor(), 0);
    EXPECT_EQ(control->GetInputGiro(), 0);
    Con({{1, gas}});
    EXPECT_EQ(control->GetInputMotor(), 1);
    Con({{1, freno}});
    EXPECT_EQ(control->GetInputMotor(), -1);
    // Two fingers on the pedals: the later touch in the platform's order decides.
    Con({{1, gas}, {2, freno}});
    EXPECT_EQ(control->GetInputMotor(), -1);
    Con({{1, freno}, {2, gas}});
    EXPECT_EQ(control->GetInputMotor(), 1);
    Pasos(3);
    EXPECT_EQ(control->GetInputMotor(), 0);
}

TEST_F(EntradasTest, Scheme0SteeringRampsDropsOnReleaseAndResetsOnReversal) {
    Esquema(0);
    const eng::Vec2 der = Centro(Controles::kDerecha), izq = Centro(Controles::kIzquierda);
    const float paso = s() * kPaso;
    Tocar(1, der);
    Pasos(5);
    EXPECT_NEAR(control->GetInputGiro(), 5 * paso, 1e-5f);
    Pasos(100);
    EXPECT_FLOAT_EQ(control->GetInputGiro(), 1);  // the limit at a standstill

    // Sliding the finger onto the other side: 0 in the frame of the reversal, then ramping up again.
    Mover(1, izq);
    Pasos(1);
    EXPECT_EQ(control->GetInputGiro(), 0);
    Pasos(1);
    EXPECT_NEAR(control->GetInputGiro(), -paso, 1e-5f);
    // A lifted finger still counts in the frame it ends.
    Soltar(1, izq);
    Pasos(2);
    EXPECT_EQ(control->GetInputGiro(), 0);

    // Both direction zones held: always 0.
    Tocar(1, izq);
    Tocar(2, der);
    Pasos(10);
    EXPECT_EQ(control->GetInputGiro(), 0);
}

TEST_F(EntradasTest, Scheme1ThrottlesUnlessTheStripIsTouched) {
    Esquema(1);
    Pasos(1);
    EXPECT_EQ(control->GetInputMotor(), 1);  // also before the start
    Con({{1, Centro(Controles::kMitadInferior)}});
    EXPECT_EQ(control->GetInputMotor(), -1);
    Pasos(2);
    EXPECT_EQ(control->GetInputMotor(), 1);
    // The pedal buttons are off the screen.
    const int W = eng::Screen::width(), H = eng::Screen::height();
    EXPECT_EQ(Zona(Controles::kAcelerador)->pixelInset.x, W);
    EXPECT_EQ(Zona(Controles::kFrenar)->pixelInset.y, H);
    EXPECT_FALSE(Zona(Controles::kAcelerador)->object().activeSelf());
}

TEST_F(EntradasTest, Scheme2TiltSteersAndTheHalvesAreThePedals) {
    Esquema(2);
    struct Caso {
        float a, giro;
    } casos[] = {{0, 0}, {0.3f, 0.18f}, {-0.3f, -0.18f}, {0.5f, 0.5f}, {0.8f, 1}};
    for (const Caso& c : casos) {
        Inclinar(c.a);
        Pasos(1);
        EXPECT_NEAR(control->GetInputGiro(), std::clamp(s() * c.giro, -1.0f, 1.0f), 1e-5f) << c.a;
    }
    Con({{1, {900, 300}}});
    EXPECT_EQ(control->GetInputMotor(), 1);
    Con({{1, {200, 300}}});
    EXPECT_EQ(control->GetInputMotor(), -1);
    Pasos(2);
    EXPECT_EQ(control->GetInputMotor(), 0);
}

TEST_F(EntradasTest, Scheme3FollowsTheFingerAcrossTheWheel) {
    Esquema(3);
    const eng::Rect izq = Zona(Controles::kMitadIzquierdaVolante)->pixelInset;
    const float centro = izq.x + izq.w, mitad = izq.w, y = izq.y + izq.h / 2;
    struct Caso {
        float fraccion;  // of the half width, right positive
        float giro;      // before the limit
    } casos[] = {{0.1f, 0.1f}, {-0.2f, -0.2f}, {0.3f, 0.3f}, {0.99f, 0.99f}};
    for (const Caso& c : casos) {
        Con({{1, {centro + c.fraccion * mitad, y}}, {2, Centro(Controles::kAcelerador)}});
        EXPECT_NEAR(control->GetInputGiro(), std::clamp(s() * c.giro, -1.0f, 1.0f), 1e-4f) << c.fraccion;
        EXPECT_EQ(control->GetInputMotor(), 1);
        Pasos(1);
    }
    Pasos(1);
    EXPECT_EQ(control->GetInputGiro(), 0);
    EXPECT_EQ(control->GetInputMotor(), 0);
}

TEST_F(EntradasTest, ASchemeOutsideTheFourReadsNoInput) {
    Esquema(0);
    Tocar(1, Centro(Controles::kAcelerador));
    Tocar(2, Centro(Controles::kDerecha));
    Pasos(3);
    const float giro = control->GetInputGiro();
    VariablesGlobales::control_seleccionado = 7;
    Soltar(1);
    Soltar(2);
    Pasos(3);
    EXPECT_EQ(control->GetInputMotor(), 1);
    EXPECT_EQ(control->GetInputGiro(), giro);
}

TEST(LimiteGiro, ShrinksFromTenMetresPerSecondAboveTheStart) {
    const float R = 8;
    struct Caso {
        float v, limite;
    } casos[] = {{0, 1}, {R + 10, 1}, {R + 15, 10.0f / 15}, {R + 20, 0.5f}, {R + 100, 0.1f}, {R + 250, 0.1f}};
    for (const Caso& c : casos) EXPECT_FLOAT_EQ(ControlCochePlayer::LimiteGiro(c.v, R), c.limite) << c.v;
}

TEST(CambioDeMarchas, GearIndexIsTheCountOfChangeSpeedsReached) {
    const std::array<int, 6> cambios{115, 165, 195, 220, 240, 270};
    struct Caso {
        float kmh;
        int marcha;
    } casos[] = {{0, 0}, {114.9f, 0}, {115, 1}, {164.9f, 1}, {165, 2}, {239.9f, 4}, {270, 6}, {300, 6}};
    for (const Caso& c : casos) EXPECT_EQ(ControlCochePlayer::IndiceMarcha(c.kmh, cambios), c.marcha) << c.kmh;
}

TEST_F(EntradasTest, SavedChangeSpeedsAreTruncatedAndEachChangeShowsTheFlame) {
    engine.store().setFloat("Velocidad_Marcha_0Coche0", 130.9f);
    Esquema(0);
    EXPECT_EQ(control->array_reglajes_marchas[0], 130);
    EXPECT_EQ(control->array_reglajes_marchas[5], 270);

    eng::Object* fuego = coche->find("FuegoEscape");
    ASSERT_NE(fuego, nullptr);
    EXPECT_FALSE(fuego->activeSelf());
    control->velocidad_rigidbody = 140 / 3.6f;
    control->CambioDeMarchas();
    EXPECT_EQ(control->GetMarchaActual(), 1);
    EXPECT_TRUE(fuego->activeSelf());
    Segundos(0.1f);  // the frozen car's speed reads 0: down to gear 0, a second flame
    EXPECT_EQ(control->GetMarchaActual(), 0);
    EXPECT_TRUE(fuego->activeSelf());
    Segundos(0.14f);  // 0.24 s after the first change: its 0.2 s sequence put the flame out
    EXPECT_FALSE(fuego->activeSelf());
}

TEST_F(EntradasTest, AssistCounterSteersForAFewStepsAfterARelease) {
    Esquema(0);
    parametros->angulo_giro = 12;
    parametros->divisor_enderezar_direccion = 3;
    Tocar(1, Centro(Controles::kDerecha));
    Segundos(0.6f);
    EXPECT_FLOAT_EQ(Rueda(ParametrosCoche::kDelanteraIzquierda)->steerAngle(), 12);
    Soltar(1);
    Pasos(3);  // the lifted finger counts once more, then the step after the release counter-steers
    for (int i : {ParametrosCoche::kDelanteraIzquierda, ParametrosCoche::kDelanteraDerecha})
        EXPECT_FLOAT_EQ(Rueda(i)->steerAngle(), -4) << i;
    Segundos(0.2f);
    for (int i : {ParametrosCoche::kDelanteraIzquierda, ParametrosCoche::kDelanteraDerecha})
        EXPECT_FLOAT_EQ(Rueda(i)->steerAngle(), 0) << i;
    EXPECT_FLOAT_EQ(Rueda(ParametrosCoche::kTraseraDerecha)->steerAngle(), 0);
}

TEST_F(EntradasTest, TiltSteeringGetsNoAssist) {
    Esquema(2);
    Inclinar(0.4f);
    Pasos(3);
    EXPECT_GT(Rueda(ParametrosCoche::kDelanteraDerecha)->steerAngle(), 0);
    Inclinar(0);
    Pasos(2);
    EXPECT_EQ(Rueda(ParametrosCoche::kDelanteraDerecha)->steerAngle(), 0);
    EXPECT_EQ(Rueda(ParametrosCoche::kDelanteraIzquierda)->steerAngle(), 0);
}

}  // namespace
}  // namespace coche_test
