// An opponent's per-frame rules on its own car: nothing moves before the start,
// pace from the first frame, detail levels, thrust and engine sound in the
// impact window, the pit lane's halved torque, braking drag by difficulty, and
// the content faults it must survive.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "car/Colisionador.h"
#include "car/Rueda.h"
#include "car/opponents/ModificadorDivisorDragIA.h"
#include "car/opponents/ReglasConduccionIA.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Log.h"
#include "engine/physics/WheelCollider.h"
#include "support/CarreraIA.h"
#include "support/RuedaVisual.h"

namespace {

using eng::Vec3;

// Loads one small scene through Cargar, runs it for some frames and reads the state of a single
// opponent, coches[0]. The conditions come from outside the car: the tests move the player, set
// the impact flag and tag on its Colisionador, or write the opponent's own inputs. Order around
// HastaLaSalida matters: until it is called the car stands still and its inputs can be set by
// hand, and tests that need a moving car call it first. The two wheel fixtures add a shared drive
// and differ only in whether the engine runs headless.
class OpponentControlTest : public testsupport::CarreraIATest {
protected:
    using CarreraIATest::CarreraIATest;
    // Flat ground, a short straight route, the services, a player stand-in with a
    // contact component, and one opponent at the origin facing +z.
    void Cargar(const Vec3& posicion_player = Vec3(0, 0, -150)) {
        loadScene("control", [&, posicion_player](eng::Scene& s) {
            SueloPlano(s);
            Servicios(s);
            // Built from the last node back to the first, because each node takes a pointer to the
            // one that follows it.
            Waypoint& c = Nodo(s, "C", Vec3(0, 0, 150));
            Waypoint& b = Nodo(s, "B", Vec3(0, 0, 90), &c);
            Waypoint& a = Nodo(s, "Waypoint_0", Vec3(0, 0, 30), &b);
            // Closes the route into a ring, C back to Waypoint_0, so a car that passes the last
            // node still has a next one.
            c.next = &a;
            player = &Player(s, posicion_player);
            colisionador = &player->addComponent<Colisionador>();
            // Appends without clearing: a test that loads more than once must empty coches first,
            // or coches[0] is still the car of the earlier scene.
            coches.push_back(CrearCoche(s, 0, Vec3(0, 0, 0)));
        });
    }
    Colisionador* colisionador = nullptr;
};

TEST_F(OpponentControlTest, BeforeTheStartNothingMovesButThePaceIsKnown) {
    Cargar();
    const Coche& c = coches[0];
    frames(1);
    EXPECT_GT(c.control->divisor_drag_resultante, 0) << "the divisor is computed before the first frame's drag";
    Correr(5);
    // Confirms that these five seconds end before the start is given, without which the zero
    // inputs below would prove nothing.
    ASSERT_FALSE(salida->GetSalidaPermitida());
    EXPECT_EQ(c.control->input_motor, 0.0f);
    EXPECT_EQ(c.control->input_giro, 0.0f);
    EXPECT_EQ(c.control->empuje, 0.0f);
    const Vec3 p = c.objeto->transform().position();
    EXPECT_NEAR(p.x, 0.0f, 0.05f);
    EXPECT_NEAR(p.z, 0.0f, 0.05f);
    // Pace: base 1300 on the starting compound, dry track (mediums would give 1220).
    const int compuesto = static_cast<int>(c.neumaticos->GetNeumaticosMontados());
    EXPECT_EQ(c.control->divisor_drag_resultante,
              int(ModificadorDivisorDragIA::CalcularDivisor(1300, compuesto, 100, true)));
    EXPECT_FLOAT_EQ(c.cuerpo->drag(), 0.01f);  // standing: speed / divisor raised to 0.01
    // Once the start is given it drives off.
    HastaLaSalida();
    Correr(2);
    EXPECT_GT(c.objeto->transform().position().z, 5.0f);
}

TEST_F(OpponentControlTest, DetailLevelsFollowTheDistanceToThePlayer) {
    // The car must stand still for the distances to hold, so the start is never awaited. Five
    // cases of 0.6 s take 3 s, within the 5 s that the previous test shows to pass before the
    // start.
    Cargar();
    const Coche& c = coches[0];
    struct Caso {
        float distancia;
        bool cuerpo, bajo, casco, ruedas_altas;
    } casos[] = {{250, false, false, true, true},  // beyond 200: both bodies hidden, the rest as it was
                 {199, false, true, true, true},
                 {70, true, false, false, false},
                 {50, true, false, false, true},
                 {10, true, false, true, true}};
    // The order of the cases matters. At 250 the helmet and wheels keep their state from before,
    // which is still on only because this case runs first; after the case at 70 both would be off.
    for (const Caso& k : casos) {
        player->transform().setPosition(c.objeto->transform().position() + Vec3(k.distancia, 0, 0));
        Correr(0.6f);
        EXPECT_NEAR(c.control->GetDistanciaAlPlayer(), k.distancia, 0.5f);
        EXPECT_EQ(c.control->mesh_car->activeSelf(), k.cuerpo) << k.distancia;
        EXPECT_EQ(c.control->coche_low->activeSelf(), k.bajo) << k.distancia;
        EXPECT_EQ(c.control->casco->activeSelf(), k.casco) << k.distancia;
        EXPECT_EQ(c.control->ruedas_alta_calidad->activeSelf(), k.ruedas_altas) << k.distancia;
        // Exactly one of the two wheel sets is active at any distance, so a car has neither
        // doubled nor missing wheels.
        EXPECT_EQ(c.control->ruedas_baja_calidad->activeSelf(), !k.ruedas_altas) << k.distancia;
    }
}

TEST_F(OpponentControlTest, TheLanePointsFollowTheirNodeWhenItMoves) {
    Cargar();
    const Coche& c = coches[0];
    frames(1);
    Waypoint* nodo = c.control->active_waypoint;
    ASSERT_NE(nodo, nullptr);
    // Recomputed from the node's current transform at each call, so the expected point moves with
    // the node.
    auto carril = [&](float x) { return nodo->transform().transformPoint(Vec3(x, 0, 0)); };
    // Step 0 checks the node as built, step 1 after a shift and step 2 after a 40 degree turn on
    // top of that shift. The checks come before the frame is run, so the lane points must follow
    // at once, not a frame later.
    for (int paso = 0; paso < 3; ++paso) {
        if (paso == 1) nodo->transform().setPosition(nodo->transform().position() + Vec3(7, 0.5f, 3));
        if (paso == 2) nodo->transform().setRotation(eng::eulerDegrees(0, 40, 0));
        EXPECT_EQ(c.control->GetCarrilWaypoint(0), carril(-AjustesConduccionIA::kDistanciaCarril)) << paso;
        EXPECT_EQ(c.control->GetCarrilWaypoint(1), carril(AjustesConduccionIA::kDistanciaCarril)) << paso;
        frames(1);
    }
}

class OpponentWheelsTest : public OpponentControlTest {
protected:
    using OpponentControlTest::OpponentControlTest;
    // Drives the opponent off with the player's stand-in 20 m behind it, close
    // enough for the full-detail wheels, whose meshes are kept with their
    // positions as built.
    void Conducir() {
        Cargar(Vec3(0, 0, -20));
        const Coche& c = coches[0];
        ruedas = c.control->ruedas_alta_calidad->getComponentsInChildren<Rueda>();
        ASSERT_EQ(ruedas.size(), 4u);
        // Recorded before the drive, as the reference for the meshes that must not move.
        for (const Rueda* r : ruedas) al_construir.push_back(r->transform().localPosition());
        HastaLaSalida();
        Correr(1.5f);
        // Full-detail wheels in use and a car above 5 are what give the wheel checks their
        // meaning: on a hidden or standing car, unmoved meshes would be no evidence.
        ASSERT_TRUE(c.control->ruedas_alta_calidad->activeInHierarchy());
        ASSERT_GT(c.control->GetVelocidadRigidbody(), 5.0f);
    }
    std::vector<Rueda*> ruedas;
    std::vector<Vec3> al_construir;
};

class OpponentWheelsDrawnTest : public OpponentWheelsTest {
protected:
    OpponentWheelsDrawnTest() : OpponentWheelsTest(Dibujado()) {}
    // Static because it is called to make the base class's argument, before this object's base
    // exists.
    static eng::EngineConfig Dibujado() {
        eng::EngineConfig c = config();
        c.headless = false;
        return c;
    }
};

TEST_F(OpponentWheelsDrawnTest, WhenTheRaceIsDrawnTheWheelMeshesSitOnTheGroundAndRoll) {
    Conducir();
    for (const Rueda* r : ruedas) {
        EXPECT_LT(glm::length(r->transform().position() - testsupport::RuedaVisualEsperada(*r->wheel_collider_rueda)),
                  2e-3f)
            << r->object().name();
        // Any difference from the identity rotation counts as rolling; the angle itself is not
        // checked.
        EXPECT_NE(r->rueda_rotacion_x->transform().localRotation(), eng::Quat(1, 0, 0, 0)) << r->object().name();
    }
}

TEST_F(OpponentWheelsTest, InARaceDrawnNowhereTheWheelMeshesAreLeftAsBuilt) {
    Conducir();
    for (std::size_t i = 0; i < ruedas.size(); ++i) {
        // Compared exactly, with no tolerance: the meshes must not have been written to at all,
        // even though the car has driven for 1.5 s.
        EXPECT_EQ(ruedas[i]->transform().localPosition(), al_construir[i]) << ruedas[i]->object().name();
        EXPECT_EQ(ruedas[i]->rueda_rotacion_x->transform().localRotation(), eng::Quat(1, 0, 0, 0));
    }
}

TEST_F(OpponentControlTest, ImpactWindowWithThisCarsTagCutsThrustAndEngineSound) {
    Cargar();
    const Coche& c = coches[0];
    HastaLaSalida();
    Correr(2);
    eng::AudioSource* sonido = c.control->sonido_motor.get();
    ASSERT_NE(sonido, nullptr);
    // Thrust and sound must both be on first, so that the zeros further down can only come from
    // the impact.
    EXPECT_GT(c.control->empuje, 0.0f);
    EXPECT_GT(sonido->volume(), 0.0f);

    // The flag alone must not cut anything: it is raised here with a tag that belongs to another
    // car, and this one keeps its thrust and sound.
    colisionador->impactando_con_ia = true;
    colisionador->tag_player_ia = "Player_IA_7";  // another car's impact
    frames(1);
    EXPECT_GT(c.control->empuje, 0.0f);
    EXPECT_GT(sonido->volume(), 0.0f);

    colisionador->tag_player_ia = "Player_IA_0";
    frames(2);
    EXPECT_EQ(c.control->empuje, 0.0f);
    EXPECT_EQ(sonido->volume(), 0.0f);
    // One front and one rear wheel, on opposite sides, show that the cut reaches the wheels and
    // not just the empuje field.
    for (eng::WheelCollider* w : {c.control->rueda_delantera_izquierda, c.control->rueda_trasera_derecha})
        EXPECT_EQ(w->motorTorque(), 0.0f);

    // Only the flag is lowered and the tag still names this car, so the end of the window alone
    // must bring the thrust back.
    colisionador->impactando_con_ia = false;
    frames(2);
    EXPECT_GT(c.control->empuje, 0.0f);
}

TEST_F(OpponentControlTest, ThrustByPitLaneGearAndBraking) {
    // The base torque is 575. The pit lane gives 287, not 287.5, so the half is a whole number;
    // gear 0 on the road divides by its ratio, 575 / 0.82, about 701. Braking on the road is a
    // flat -1000 whatever the size of the input, so -0.1 brakes as hard as -1, while in the pit
    // lane it is only -287.
    struct Caso {
        const char* nombre;
        int dificultad;
        bool pitlane;
        float input;
        float empuje, drag;  // drag < 0: not checked
    } casos[] = {
        {"pit lane halves the torque", 0, true, 1, 287, -1},
        {"pit lane braking point", 0, true, -1, -287, -1},
        {"gear 0 on the road", 0, false, 1, 575 / 0.82f, -1},
        {"braking, normal", 0, false, -1, -1000, 1.2f},
        {"braking, hard", 1, false, -1, -1000, 1.0f},
        {"gentle avoidance brake", 0, false, -0.1f, -1000, 1.2f},
    };
    for (const Caso& k : casos) {
        SCOPED_TRACE(k.nombre);
        // Set before the scene is loaded, so that the car is created under the difficulty it is
        // tested with.
        VariablesGlobales::SetDificultad(k.dificultad);
        coches.clear();
        Cargar();
        const Coche& c = coches[0];
        frames(2);  // before the start the driver leaves the inputs alone
        c.control->SetEnPitLane(k.pitlane);
        // Overrides the driver's input by hand; the single frame that follows turns it into thrust
        // and drag.
        c.control->input_motor = k.input;
        frames(1);
        EXPECT_FLOAT_EQ(c.control->empuje, k.empuje);
        if (k.drag >= 0) EXPECT_FLOAT_EQ(c.cuerpo->drag(), k.drag);
    }
    // The difficulty is global and outlives this test, so it is put back for the tests that run
    // after it.
    VariablesGlobales::SetDificultad(0);
}

TEST_F(OpponentControlTest, SurvivesIncompleteGearsAndARemovedEngineSound) {
    Cargar();
    const Coche& c = coches[0];
    // Two ratios only, for gears 0 and 1, so every higher gear has no entry of its own.
    c.control->array_marchas = {0.8f, 0.9f};
    eng::log::startCapture();
    HastaLaSalida();
    Correr(8);  // through the gears
    const auto lineas = eng::log::stopCapture();
    // Gear 2 or above proves that the car went past the end of the list. The thrust must then use
    // the last ratio, 575 / 0.9, about 639.
    EXPECT_GE(c.control->marcha_actual, 2);
    EXPECT_FLOAT_EQ(c.control->empuje, 575 / 0.9f);  // the nearest ratio there is
    int avisos = 0;
    for (const auto& l : lineas) avisos += l.find("gear ratios are incomplete") != std::string::npos;
    // One warning for the whole run: the missing ratio is met frame after frame, and must not fill
    // the log.
    EXPECT_EQ(avisos, 1);

    // The race audio removes some cars' engine sources at lights-out.
    eng::destroy(c.control->sonido_motor.get());
    // A second of frames without the source: the car's reference must read as empty after the
    // destroy, and the car must keep driving.
    Correr(1);
    EXPECT_FALSE(c.control->sonido_motor);
    EXPECT_GT(c.control->GetVelocidadRigidbody(), 10.0f);
}

}  // namespace
