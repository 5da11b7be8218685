// The driving model on the flat test ground: the drag rules of throttle,
// coasting, braking and reversing, cornering grip by grip state, tyre wear and
// fuel over a real run, and the rules of the impact window and fatal crash.
#include <cmath>

#include "car/AjustesCochePlayer.h"
#include "tests/car/CocheFixture.h"

namespace coche_test {
namespace {

using A = AjustesCochePlayer;

class ConduccionTest : public CocheTest {
protected:
    void Preparar(OpcionesEscena op = {}) {
        VariablesGlobales::neumaticos_seleccionados = static_cast<int>(TipoNeumatico::medios);
        Cargar(op);
        DarSalida();
        Segundos(0.5f);
    }
    // Throttle until `kmh`, at most `segundos`.
    void AcelerarHasta(float kmh, float segundos = 40) {
        Tocar(1, Centro(Controles::kAcelerador));
        for (int n = 0; n < segundos / kPaso && Kmh() < kmh; ++n) Pasos(1);
        Soltar(1);
    }
    float Drag() const { return cuerpo->drag(); }
    float Empuje(int rueda) const { return Rueda(rueda)->motorTorque(); }
};

TEST_F(ConduccionTest, ThrottleCoastAndBrakeDrags) {
    Preparar();
    Tocar(1, Centro(Controles::kAcelerador));
    Pasos(2);
    EXPECT_FLOAT_EQ(Drag(), 0.01f);  // the floor at walking pace
    const float torque0 = A::kEngineTorque / A::Coche(0).array_gear_ratio[0];
    EXPECT_NEAR(Empuje(ParametrosCoche::kTraseraDerecha), torque0, 0.01f);
    EXPECT_EQ(Empuje(ParametrosCoche::kDelanteraDerecha), 0);  // rear-wheel drive
    while (Kmh() < 300) Pasos(1);
    Pasos(1);
    EXPECT_NEAR(Drag(), Velocidad() / 920, 0.002f);

    // Lifting off: drag speed / 100, so from 80 m/s about 44 m/s a second later.
    Soltar(1);
    Pasos(2);
    EXPECT_NEAR(Drag(), Velocidad() / 100, 0.01f);
    while (Velocidad() > 80) Pasos(1);
    const float v0 = Velocidad();
    Segundos(1);
    EXPECT_NEAR(Velocidad(), v0 / (1 + v0 / 100), 1.0f);
}

TEST_F(ConduccionTest, BrakingFrom300To80KmhTakesAboutFiftyMetres) {
    Preparar();
    AcelerarHasta(302);
    ASSERT_GE(Kmh(), 300);
    const float z0 = coche->transform().position().z;
    Tocar(2, Centro(Controles::kFrenar));
    Pasos(2);
    EXPECT_FLOAT_EQ(Drag(), parametros->GetInputFrenos() * 0.5f);
    EXPECT_EQ(Empuje(ParametrosCoche::kTraseraIzquierda), -1000);
    float t = 0;
    while (Kmh() > 80 && t < 5) Pasos(1), t += kPaso;
    const float d = coche->transform().position().z - z0;
    EXPECT_NEAR(t, 1.1f, 0.3f);
    EXPECT_GT(d, 35);
    EXPECT_LT(d, 75);
}

TEST_F(ConduccionTest, TheBrakeAtAStandstillReversesTheCar) {
    Preparar();
    cuerpo->setConstraints(eng::RigidBodyConstraints::All);  // stock still: the wheels roll freely at 0
    Pasos(1);
    ASSERT_EQ(Rueda(ParametrosCoche::kDelanteraDerecha)->rpm(), 0.0f);
    Tocar(1, Centro(Controles::kFrenar));
    Pasos(2);
    // A wheel at exactly 0 is neither rolling forward nor backward: the brake
    // pushes like the throttle, backwards.
    EXPECT_NEAR(Empuje(ParametrosCoche::kTraseraDerecha), -A::kEngineTorque / A::Coche(0).array_gear_ratio[0], 0.01f);
    EXPECT_FLOAT_EQ(Drag(), 0.01f);
    cuerpo->setConstraints(eng::RigidBodyConstraints::None);
    Segundos(2);
    EXPECT_LT(Rueda(ParametrosCoche::kDelanteraDerecha)->rpm(), 0);
    EXPECT_EQ(Empuje(ParametrosCoche::kTraseraDerecha), -400);
    EXPECT_LT(cuerpo->velocity().z, -1);
    EXPECT_NEAR(Drag(), std::max(Velocidad() / 920, 0.01f), 0.002f);
}

TEST_F(ConduccionTest, BeforeTheStartNoDragOrTorqueIsWritten) {
    VariablesGlobales::neumaticos_seleccionados = 2;
    Cargar();
    Pasos(1);
    Tocar(1, Centro(Controles::kAcelerador));
    Segundos(1);
    EXPECT_EQ(control->GetInputMotor(), 1);
    EXPECT_EQ(Empuje(ParametrosCoche::kTraseraDerecha), 0);
    EXPECT_EQ(Drag(), 0);
    EXPECT_LT(Velocidad(), 0.05f);
}

TEST_F(ConduccionTest, TheImpactWindowCutsTheThrustAndTheFatalCrashEveryTorque) {
    Preparar();
    Tocar(1, Centro(Controles::kAcelerador));
    Segundos(1);
    colisionador->impactando_con_ia = true;
    Pasos(2);
    EXPECT_EQ(Empuje(ParametrosCoche::kTraseraDerecha), 0);
    colisionador->impactando_con_ia = false;
    Pasos(2);
    const float ultimo = Empuje(ParametrosCoche::kTraseraDerecha);
    EXPECT_GT(ultimo, 0);
    VariablesGlobales::impacto_mortal = true;
    colisionador->impactando_con_ia = true;
    Pasos(3);
    EXPECT_EQ(Empuje(ParametrosCoche::kTraseraDerecha), ultimo);  // nothing written any more
    EXPECT_EQ(control->empuje, 0);
}

// The car's lateral acceleration in a turn well beyond its grip, with the
// throttle on, at about 200 km/h.
class CurvaTest : public ConduccionTest {
protected:
    float AceleracionLateral(std::function<void()> preparar_agarre, float x_inicio = 0) {
        engine.store().setInt("Control", 0);  // buttons until the turn, level device
        Inclinar(0);
        Preparar();
        coche->transform().setPosition({x_inicio, 0, 0});
        AcelerarHasta(200);
        preparar_agarre();
        controles->ActualizarControles(2);  // tilt steering: the input is set at once
        Tocar(3, {1000, 300});              // the right half throttles
        Inclinar(1);
        Pasos(10);
        float suma = 0;
        const int n = 25;
        eng::Vec3 v_antes = cuerpo->velocity();
        for (int i = 0; i < n; ++i) {
            Pasos(1);
            const eng::Vec3 v = cuerpo->velocity();
            const eng::Vec3 a = (v - v_antes) / kPaso;
            const eng::Vec3 dir = glm::normalize(glm::vec3(v.x, 0, v.z));
            suma += glm::length(glm::vec3(a.x, 0, a.z) - glm::dot(glm::vec3(a.x, 0, a.z), dir) * dir);
            v_antes = v;
        }
        return suma / n;
    }
};

TEST_F(CurvaTest, AsphaltHoldsA250MetreCurveAt200Kmh) {
    const float lateral = AceleracionLateral([] {});
    EXPECT_GT(lateral, (200 / 3.6f) * (200 / 3.6f) / 250);
    EXPECT_LT(lateral, 1.9f * 9.81f);
    EXPECT_GT(coche->transform().position().x, 1);  // a right turn
}

TEST_F(CurvaTest, LessGripOffTheRoadInTheWetOnWornTyresAndNoneInAnImpact) {
    const float asfalto = 0.9f * 1.8f * 9.81f;  // what the road gives, a little under its extremum
    struct CasoAgarre {
        const char* nombre;
        float x_inicio;
        std::function<void()> preparar;
        float maximo_de_asfalto;  // fraction of the asphalt figure
    };
    const CasoAgarre casos[] = {
        {"run-off", kAnchoCarretera / 2 + 30, [] {}, 0.65f},
        {"slicks in the wet", 0, [this] { clima->pista_seca = false; }, 0.65f},
        {"worn out tyres", 0, [this] { neumaticos->estado_neumaticos = 0; }, 0.5f},
        {"impact window", 0, [this] { colisionador->impactando_con_ia = true; }, 0.05f},
    };
    for (const CasoAgarre& c : casos) {
        const float lateral = AceleracionLateral(c.preparar, c.x_inicio);
        EXPECT_LT(lateral, c.maximo_de_asfalto * asfalto) << c.nombre;
    }
}

TEST_F(ConduccionTest, SteeringIsLimitedWithSpeed) {
    Preparar();
    AcelerarHasta(180);
    Tocar(2, Centro(Controles::kDerecha));
    Segundos(1);
    const float v = Velocidad();
    EXPECT_NEAR(control->GetInputGiro(), ControlCochePlayer::LimiteGiro(v, A::kVelocidadComienzoReduccionGiro), 0.02f);
    EXPECT_NEAR(Rueda(ParametrosCoche::kDelanteraDerecha)->steerAngle(), 22 * control->GetInputGiro(), 0.5f);
}

TEST_F(ConduccionTest, TyresWearAboveThirtyAndFuelBurnsWithTheDistance) {
    Preparar();
    const float z0 = coche->transform().position().z;
    Tocar(1, Centro(Controles::kAcelerador));
    float sobre_30 = 0;
    for (int n = 0; n < 20 / kPaso; ++n) {
        Pasos(1);
        if (Velocidad() > 30) sobre_30 += kPaso;
    }
    const float distancia = coche->transform().position().z - z0;
    EXPECT_NEAR(100 - neumaticos->GetEstadoNeumaticos(), 0.36f * sobre_30, 0.05f);
    EXPECT_NEAR(100 - gasolina->GetEstadoDepositoGasolina(), 0.003f * distancia, 0.01f * 0.003f * distancia);
}

}  // namespace
}  // namespace coche_test
