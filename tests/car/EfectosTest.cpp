// The car's effects: spins on the run-off, skid smoke, dust, spray in the rain,
// and the wheel meshes and steering wheel following the wheels.
#include <cmath>

#include "car/AjustesCochePlayer.h"
#include "car/Rueda.h"
#include "engine/audio/AudioSource.h"
#include "engine/render/ParticleEmitter.h"
#include "tests/car/CocheFixture.h"
#include "tests/car/support/RuedaVisual.h"

namespace coche_test {
namespace {

using A = AjustesCochePlayer;

// Preparar has to run first in each test: it loads the car and fills gravilla and derrape, which
// are null until then. Girar builds on it and leaves the car steering hard with the throttle on,
// so the tests can watch what the effects do frame by frame.
class EfectosTest : public CocheTest {
protected:
    // x is the distance from the middle of the road: 0 puts the car on the asphalt, and
    // kAnchoCarretera / 2 + 30 puts it 30 past the edge. Both globals are written before Cargar,
    // so the scene starts with them already in place.
    void Preparar(float x, bool derrape_fuera_pista) {
        VariablesGlobales::SetDerrapeFueraPista(derrape_fuera_pista);
        VariablesGlobales::neumaticos_seleccionados = 2;
        Cargar();
        coche->transform().setPosition({x, 0, 0});
        DarSalida();
        Pasos(25);
        gravilla = coche->find("SonidosPlayer/Gravilla")->getComponent<eng::AudioSource>();
        derrape = coche->find("SonidosPlayer/Derrape")->getComponent<eng::AudioSource>();
    }
    // Throttle to `kmh`, then full tilt to the right with the throttle on.
    void Girar(float kmh) {
        // The loop below ends only at kmh, so kmh must be a speed the car can reach from where it
        // stands.
        Tocar(1, Centro(Controles::kAcelerador));
        while (Kmh() < kmh) Pasos(1);
        // Scheme 2 steers by tilt and takes the right part of the screen as the throttle, so
        // finger 3 keeps the input at 1 while the tilt turns the car. A test that wants to lift
        // off releases finger 3.
        controles->ActualizarControles(2);
        Tocar(3, {1000, 300});
        Inclinar(1);
    }
    // The result of find is used unchecked, so nombre must name an object the car really has.
    bool Visible(const char* nombre) const { return coche->find(nombre)->activeSelf(); }
    eng::AudioSource* gravilla = nullptr;
    eng::AudioSource* derrape = nullptr;
};

TEST_F(EfectosTest, ASpinOnTheRunOffLastsWhileThePlayerAccelerates) {
    Preparar(kAnchoCarretera / 2 + 30, true);
    EXPECT_EQ(efectos->GetSuperficie(), "Base");
    // Being on the run-off is not enough for the gravel sound; it waits for a spin.
    EXPECT_TRUE(gravilla->mute);
    Girar(150);
    bool trompo = false;
    // The loop stops at the first step that reports a spin, so the checks after it look at the
    // very frame in which it began.
    for (int n = 0; n < 100 && !trompo; ++n) {
        Pasos(1);
        trompo = efectos->GetHaciendoTrompo();
    }
    ASSERT_TRUE(trompo) << "no spin on the run-off";
    // The sound reacts in the frame of detection, one frame ahead of the dirt and the tyres, so it
    // is checked before the next step.
    EXPECT_FALSE(gravilla->mute);
    Pasos(1);  // the dirt and the tyres follow in the next frame
    ASSERT_TRUE(efectos->GetHaciendoTrompo());
    EXPECT_TRUE(Visible("TierraDerrape_0"));
    EXPECT_TRUE(neumaticos->textura_cambiada);
    // While spinning, kFactorLateralTrompo and a further 0.5 stand where kFactorLateralDeslizantes
    // stands in normal driving; the last check of this test expects that normal value back.
    EXPECT_FLOAT_EQ(Rueda(ParametrosCoche::kTraseraDerecha)->sidewaysFriction().stiffness,
                    A::kCurva.sideways_friction_stiffness_factor * A::kFactorLateralTrompo * 0.5f);

    // Lifting off ends it in the same frame, with normal grip.
    Soltar(3);
    // A lifted finger still counts in the frame it ends, so the first step reads the throttle as
    // on and the second is the one that sees it released.
    Pasos(2);
    EXPECT_FALSE(efectos->GetHaciendoTrompo());
    EXPECT_TRUE(gravilla->mute);
    EXPECT_FLOAT_EQ(Rueda(ParametrosCoche::kTraseraDerecha)->sidewaysFriction().stiffness,
                    A::kCurva.sideways_friction_stiffness_factor * A::kFactorLateralDeslizantes);
}

// The spin and skid rules on their own: the car's contact records and throttle
// set by hand between frames, the rule run once, its outcome read at once.
TEST_F(EfectosTest, ASpinNeedsTheRearRightSlipAndTheThrottleAndASkidEitherRearWheel) {
    // The full car is loaded only to have real components to work on. No step runs between writing
    // the inputs and reading the outcome, so the physics cannot replace the values set by hand.
    Preparar(kAnchoCarretera / 2 + 30, true);
    const float trompo = parametros->GetSidewaysSlipMinimoTrompo();
    const float umbral = parametros->GetSidewaysSlipMinimoDerrape();
    // With a threshold of 0, the cases that leave a wheel at slip 0 would count as sliding and
    // prove nothing.
    ASSERT_GT(trompo, 0);
    ASSERT_GT(umbral, 0);
    // Both tables share this type. gira is the expected outcome, a spin in the first and a skid in
    // the second; the skid loop does not apply acelerador.
    struct Caso {
        const char* nombre;
        float derecha, izquierda;  // rear sideways slips, radians
        int acelerador;
        bool gira;
    };
    // The first case sits exactly on the threshold, which already counts. The others use twice the
    // threshold, so only the throttle or the choice of wheel can explain their result.
    const Caso giros[] = {
        {"rear right past the threshold, throttle on", trompo, 0, 1, true},
        {"lifting off ends it", trompo * 2, 0, 0, false},
        {"braking ends it", trompo * 2, 0, -1, false},
        {"only the rear left past it", 0, trompo * 2, 1, false},
    };
    for (const Caso& c : giros) {
        SCOPED_TRACE(c.nombre);
        efectos->superficie = "Base";
        // Starting from true makes the false cases show that the rule ends a running spin, not
        // merely that it fails to start one.
        efectos->haciendo_trompo = true;  // as in the middle of a spin
        // The slips go in negated here, while the skid loop gives the right wheel a positive one:
        // the rules must judge the size of the slip, not its direction.
        efectos->ground_hit_rueda_trasera_derecha.hit.sidewaysSlip = -c.derecha;
        efectos->ground_hit_rueda_trasera_izquierda.hit.sidewaysSlip = -c.izquierda;
        control->input_motor = c.acelerador;
        efectos->EfectoTrompo();
        EXPECT_EQ(efectos->GetHaciendoTrompo(), c.gira);
        EXPECT_EQ(gravilla->mute, !c.gira);
    }
    // The last case has both wheels at 0.9 of the threshold. Together they make 1.8 times it, yet
    // no skid is expected, so each wheel is judged alone and the slips are not added up.
    const Caso derrapes[] = {
        {"rear right skids", umbral, 0, 1, true},
        {"rear left skids", 0, umbral, 1, true},
        {"neither", umbral * 0.9f, umbral * 0.9f, 1, false},
    };
    for (const Caso& c : derrapes) {
        SCOPED_TRACE(c.nombre);
        // Surface, spin and ground contact are the same for each case, which leaves the slip as
        // the only thing that can change the outcome.
        efectos->superficie = "Asfalto";
        efectos->haciendo_trompo = false;
        efectos->sobre_suelo = true;
        efectos->ground_hit_rueda_trasera_derecha.hit.sidewaysSlip = c.derecha;
        efectos->ground_hit_rueda_trasera_izquierda.hit.sidewaysSlip = -c.izquierda;
        efectos->EfectosParticulasDerrape();
        EXPECT_EQ(Visible("HumoDerrape_0"), c.gira);
        EXPECT_EQ(Visible("TrailDerrape"), c.gira);
        EXPECT_EQ(derrape->mute, !c.gira);
    }
}

TEST_F(EfectosTest, WithOffTrackSpinsOffNoSpinIsEverDetected) {
    // Same place and same manoeuvre as in the first spin test, with only the setting changed, so
    // the missing spin comes from the setting.
    Preparar(kAnchoCarretera / 2 + 30, false);
    Girar(150);
    for (int n = 0; n < 100; ++n) {
        // The state is checked after each step because a short spin could begin and end unnoticed
        // before a single check at the end.
        Pasos(1);
        EXPECT_FALSE(efectos->GetHaciendoTrompo());
        EXPECT_TRUE(gravilla->mute);
        EXPECT_FALSE(Visible("TierraDerrape_0"));
    }
    EXPECT_TRUE(Visible("PolvoSalidaPista_0"));  // dust on the run-off above 5 m/s
    EXPECT_TRUE(Visible("PolvoSalidaPista_1"));
}

TEST_F(EfectosTest, SkidSmokeTrailAndSoundWhenTheRearSlidesOnTheRoad) {
    Preparar(0, false);
    Tocar(1, Centro(Controles::kAcelerador));
    // Three seconds of straight acceleration come first, to show that speed and throttle without
    // sliding leave the smoke and the sound off.
    Segundos(3);
    EXPECT_FALSE(Visible("HumoDerrape_0"));
    EXPECT_TRUE(derrape->mute);
    Girar(150);
    Segundos(0.6f);  // the rear's slip angle builds up past 0.12 rad
    EXPECT_TRUE(Visible("HumoDerrape_0"));
    EXPECT_TRUE(Visible("HumoDerrape_1"));
    EXPECT_TRUE(Visible("TrailDerrape"));
    EXPECT_FALSE(derrape->mute);
    EXPECT_FLOAT_EQ(derrape->volume(), 0.6f);
    // Dust belongs to the run-off, so it stays hidden on the road even in a full slide.
    EXPECT_FALSE(Visible("PolvoSalidaPista_0"));
}

TEST_F(EfectosTest, SprayInTheRainOnlyAboveTenMetresASecond) {
    // The weather has to be set before Preparar, which loads the scene that reads it.
    VariablesGlobales::clima = Clima::lluvioso;
    VariablesGlobales::lloviendo = true;
    VariablesGlobales::duracion_lluvia = 1000;
    Preparar(0, false);
    eng::Object* estela = coche->find("EstelaAgua");
    auto* emisor = estela->getComponent<eng::ParticleEmitter>();
    // Two switches are at work: the weather decides whether the object is active, and the speed
    // decides whether its emitter emits. At a standstill in the rain the first is on and the
    // second off.
    EXPECT_TRUE(estela->activeSelf());
    EXPECT_FALSE(emisor->emit);
    Tocar(1, Centro(Controles::kAcelerador));
    while (Velocidad() < 12) Pasos(1);
    // One more step lets the effects act on the speed that ended the loop.
    Pasos(1);
    EXPECT_TRUE(emisor->emit);
    EXPECT_NEAR(emisor->startSpeed, Velocidad(), 0.5f);
}

TEST_F(EfectosTest, InTheDryTheSprayIsHidden) {
    Preparar(0, false);
    // In the dry the whole object is inactive, not just its emitter.
    EXPECT_FALSE(coche->find("EstelaAgua")->activeSelf());
}

TEST_F(CocheDibujadoTest, WheelMeshesFollowTheirWheelsOnTheGroundAndInTheAir) {
    Cargar();
    Segundos(1);
    for (int i = 0; i < 4; ++i) {
        eng::Object* malla = coche->find("MeshRuedaMonoplaza_" + std::to_string(i));
        ASSERT_NE(malla, nullptr);
        // On flat ground the wheel's centre stands one radius above y = 0, whatever the
        // suspension's compression.
        EXPECT_NEAR(malla->transform().position().y, A::kRadioRueda, 0.01f) << i;
        const eng::Vec3 montaje = Rueda(i)->worldMountPoint();
        EXPECT_NEAR(malla->transform().position().x, montaje.x, 1e-3f) << i;
    }
    EXPECT_TRUE(efectos->sobre_suelo);

    // Freezing the body keeps the car hanging at y = 3; otherwise it would fall during the steps
    // below.
    cuerpo->setConstraints(eng::RigidBodyConstraints::All);
    coche->transform().setPosition({0, 3, 0});
    Pasos(3);
    EXPECT_FALSE(efectos->sobre_suelo);
    eng::Object* malla = coche->find("MeshRuedaMonoplaza_2");
    // With no ground in reach the wheel hangs at the full suspension length below its mount. The
    // car is level, so plain world y serves as the suspension axis.
    const eng::Vec3 colgada = Rueda(2)->worldMountPoint() - eng::Vec3(0, A::kAlturaSuspension, 0);
    EXPECT_LT(glm::length(malla->transform().position() - colgada), 1e-3f);
}

// A ramp across the road rising 6 cm a metre from z = 100, at y = 6 by z = 200.
constexpr float kPendienteRampa = 0.06f;
void Rampa(eng::Scene& s) {
    auto malla = std::make_shared<eng::CollisionMesh>();
    // The far edge is 200 m further on, so it lies at 200 * 0.06 = 12, and the middle at z = 200
    // is at 6.
    malla->vertices = {{-20, 0, 100}, {20, 0, 100}, {-20, 200 * kPendienteRampa, 300}, {20, 200 * kPendienteRampa, 300}};
    // Both triangles are wound so that the cross product of their first two edges points up; for
    // 0, 2, 1 it is (0, 8000, -480).
    malla->indices = {0, 2, 1, 1, 2, 3};
    eng::Object& o = s.createObject("Rampa");
    o.setTag("Carretera");
    o.addComponent<eng::MeshCollider>(malla);
}

TEST_F(CocheDibujadoTest, WheelMeshesSitOnTheGroundTheirWheelsTouchOnSlopesAndOffTheRoad) {
    Cargar({.mas = Rampa});
    cuerpo->setConstraints(eng::RigidBodyConstraints::All);
    // atan(0.06) is about 3.43 degrees; the pitch is negative because a positive one would lower
    // the nose.
    const float cabeceo = -std::atan(kPendienteRampa) * eng::kRad2Deg;  // nose up the ramp
    struct Caso {
        const char* nombre;
        eng::Vec3 posicion, giro;
        bool en_suelo;
    } casos[] = {
        {"level on the road", {0, 0, 20}, {0, 0, 0}, true},
        {"up the ramp, pitched with it", {0, 6, 200}, {cabeceo, 0, 0}, true},
        {"across the ramp, level: each side at its own depth", {0, 6, 200}, {0, 90, 0}, true},
        {"turned and rolled on the ramp", {5, 6, 200}, {cabeceo * 0.8f, 30, 1}, true},
        {"off the road on the run-off", {50, 0, 20}, {0, 0, 0}, true},
        {"in the air", {0, 3, 20}, {0, 0, 0}, false},
    };
    for (const Caso& c : casos) {
        coche->transform().setPositionAndRotation(c.posicion, eng::eulerDegrees(c.giro));
        // The car is moved by hand, so the wheels' contacts and then the meshes need steps to
        // catch up with the new pose.
        Pasos(2);
        for (int i = 0; i < 4; ++i) {
            const eng::WheelCollider& w = *Rueda(i);
            EXPECT_EQ(w.isGrounded(), c.en_suelo) << c.nombre << ", wheel " << i;
            const eng::Object* malla = coche->find("MeshRuedaMonoplaza_" + std::to_string(i));
            // The expected place is worked out from the wheel collider alone, so the same check
            // holds for each pose, grounded or not.
            EXPECT_LT(glm::length(malla->transform().position() - testsupport::RuedaVisualEsperada(w)), 1e-3f)
                << c.nombre << ", wheel " << i;
        }
    }
}

// The distance is dot(mount - point, normal) / dot(up, normal). For the tilted wheel that is 0.2 /
// 0.5 = 0.4, and for the slope 0.3 / 1 = 0.3 once the normal's length cancels. Where the point
// lies within its plane does not matter, as the first case shows with a point far to the side.
TEST(SueloRueda, DistanceDownTheSuspensionAxisToTheGroundPlane) {
    const eng::Vec3 montaje(1, 2, 3);
    auto suelo = [](eng::Vec3 punto, eng::Vec3 normal) {
        eng::WheelHit h;
        h.point = punto;
        h.normal = glm::normalize(normal);
        return h;
    };
    // An empty distancia means no usable ground: at 0.6, past the 0.5 reach; at -0.1, above the
    // mount; or a plane parallel to the axis, where the divisor is 0.
    struct Caso {
        const char* nombre;
        eng::Vec3 arriba;
        eng::WheelHit hit;
        std::optional<float> distancia;
    } casos[] = {
        {"flat ground below", {0, 1, 0}, suelo({7, 1.6f, -4}, {0, 1, 0}), 0.4f},
        {"flat ground, wheel tilted 60 degrees", {std::sqrt(3.0f) / 2, 0.5f, 0}, suelo({1, 1.8f, 3}, {0, 1, 0}), 0.4f},
        {"a 45-degree slope", {0, 1, 0}, suelo({1, 1.9f, 2.8f}, {0, 1, 1}), 0.3f},
        {"beyond the reach", {0, 1, 0}, suelo({1, 1.4f, 3}, {0, 1, 0}), std::nullopt},
        {"above the mount point", {0, 1, 0}, suelo({1, 2.1f, 3}, {0, 1, 0}), std::nullopt},
        {"a wall along the axis", {0, 1, 0}, suelo({1.2f, 1.8f, 3}, {1, 0, 0}), std::nullopt},
    };
    for (const Caso& c : casos) {
        const auto d = ::Rueda::DistanciaSuelo(montaje, c.arriba, 0.5f, c.hit);
        // Stopping here on a mismatch guarantees that both values exist when the next line
        // dereferences them.
        ASSERT_EQ(d.has_value(), c.distancia.has_value()) << c.nombre;
        if (d) EXPECT_NEAR(*d, *c.distancia, 1e-5f) << c.nombre;
    }
}

TEST_F(CocheDibujadoTest, TheCockpitSteeringWheelTurnsFiveTimesTheWheelsTheOtherWay) {
    Cargar();
    cuerpo->setConstraints(eng::RigidBodyConstraints::All);
    Pasos(1);
    eng::Object* volante = coche->find("VolanteMonoplazaPlayer");
    Tocar(1, Centro(Controles::kIzquierda));  // full lock to the left at a standstill: -22 degrees
    Segundos(3);
    ASSERT_FLOAT_EQ(Rueda(ParametrosCoche::kDelanteraDerecha)->steerAngle(), -22);
    // Taking the car's own rotation out leaves the steering wheel's turn as seen from the cockpit.
    const eng::Quat relativo = glm::inverse(coche->transform().rotation()) * volante->transform().rotation();
    const eng::Vec3 derecha = relativo * eng::Vec3(1, 0, 0);
    // The turned x axis gives the roll angle directly: -22 * -5 = 110 degrees, which is inside
    // atan2's range of -180 to 180 and so does not wrap.
    EXPECT_NEAR(std::atan2(derecha.y, derecha.x) * eng::kRad2Deg, 110, 1.0f);
}

}  // namespace
}  // namespace coche_test
