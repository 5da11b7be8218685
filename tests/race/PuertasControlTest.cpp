// Checkpoint triggers in the physics world: cars moved kinematically through
// gates of trigger volumes, each trigger counting one car tag.
#include "CircuitoFixture.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/RigidBody.h"
#include "race/Posicionador.h"

using namespace carrera_test;

namespace {

constexpr float kPaso = 0.02f;         // one physics step per frame
constexpr float kSeparacion = 200.0f;  // between gates: a lap of 2 km

// Moves its car along x at `velocidad` m/s each physics step; past the last
// gate it jumps back behind the first (a closed lap without a curve).
class MovimientoCinematico : public eng::Component {
public:
    float velocidad = 60;
    void onFixedUpdate() override {
        eng::Vec3 p = transform().position();
        p.x += velocidad * eng::Time::deltaTime();
        if (p.x > 10 * kSeparacion - 100) p.x -= 10 * kSeparacion;
        transform().setPosition(p);
    }
};

class PuertasControlTest : public CircuitoTest {
protected:
    // Ten gates across the x axis, each with a trigger for every tag in `tags`.
    static void Puertas(eng::Scene& s, std::initializer_list<const char*> tags) {
        for (int g = 0; g < 10; ++g)
            for (const char* tag : tags) {
                eng::Object& o = s.createObject("Puerta_" + std::to_string(g) + "_" + tag);
                o.transform().setPosition({g * kSeparacion, 0, 0});
                o.addComponent<eng::BoxCollider>(eng::Vec3(4, 6, 30)).setTrigger(true);
                o.addComponent<Posicionador>().tag_coche = tag;
            }
    }
    // A kinematic car of two colliders, `x` metres along the line.
    static MovimientoCinematico& Coche(eng::Scene& s, const char* tag, float x, float z = 0) {
        eng::Object& coche = s.createObject(std::string("Coche_") + tag);
        coche.setTag(tag);
        coche.transform().setPosition({x, 0.5f, z});
        coche.addComponent<eng::RigidBody>().setKinematic(true);
        coche.addComponent<eng::BoxCollider>(eng::Vec3(1.8f, 1, 2.5f));
        eng::Object& morro = s.createObject("Morro", &coche);
        morro.transform().setLocalPosition({0, 0, 2});
        morro.addComponent<eng::BoxCollider>(eng::Vec3(1, 0.5f, 1.5f));
        return coche.addComponent<MovimientoCinematico>();
    }
    void Segundos(float s) { frames(static_cast<int>(s / kPaso + 0.5f), kPaso); }
};

TEST_F(PuertasControlTest, EachCarIsCountedOncePerPassOnlyByItsOwnTriggers) {
    Cargar(VariablesGlobales::modo_vuelta_rapida, [&](eng::Scene& s) {
        Puertas(s, {"Player", "Player_IA_4"});
        Coche(s, "Player", -20);
        Coche(s, "Player_IA_3", -40, 10);  // no trigger carries its tag
    });
    // 2000 m at 60 m/s: a lap of 33.3 s, so each trigger is armed again in time.
    Segundos(3 * 10 * kSeparacion / 60 + 1);
    EXPECT_EQ(Contador(0), 31) << "three laps and the start/finish gate";
    EXPECT_EQ(logic->GetLap(), 4);
    EXPECT_EQ(Contador(4), 0);
    EXPECT_EQ(Contador(5), 0) << "the Player_IA_4 triggers saw only other tags";
    for (Posicionador* p : scene().findComponents<Posicionador>())
        if (p->tag_coche == "Player_IA_4") {
            EXPECT_TRUE(p->Armado()) << "another tag leaves a trigger armed";
        }
}

TEST_F(PuertasControlTest, ASecondPassWithinThirtySecondsIsNotCounted) {
    MovimientoCinematico* coche = nullptr;
    Cargar(VariablesGlobales::modo_vuelta_rapida, [&](eng::Scene& s) {
        Puertas(s, {"Player"});
        coche = &Coche(s, "Player", -20);
    });
    coche->velocidad = 10;
    Segundos(3);  // through gate 0
    EXPECT_EQ(Contador(0), 1);
    coche->velocidad = -10;
    Segundos(4);  // back through it
    coche->velocidad = 10;
    Segundos(4);  // and forward again, 11 s after the first pass
    EXPECT_EQ(Contador(0), 1);
    coche->velocidad = 0;
    Segundos(13);
    coche->velocidad = -10;
    Segundos(4);  // back through it some 23 s after the first pass
    EXPECT_EQ(Contador(0), 1);
    coche->velocidad = 0;
    Segundos(6);  // re-armed 30 s after the pass, clear of the car
    coche->velocidad = 10;
    Segundos(4);
    EXPECT_EQ(Contador(0), 2);
}

TEST_F(PuertasControlTest, ACarWhoseCollidersAllEnterAGateCountsOnce) {
    MovimientoCinematico* coche = nullptr;
    Cargar(VariablesGlobales::modo_vuelta_rapida, [&](eng::Scene& s) {
        Puertas(s, {"Player"});
        coche = &Coche(s, "Player", -20);
        // Two sidepods level with the body: all three reach the gate in the same step.
        for (float z : {-1.4f, 1.4f}) {
            eng::Object& ponton = s.createObject("Ponton", s.find("Coche_Player"));
            ponton.transform().setLocalPosition({0, 0, z});
            ponton.addComponent<eng::BoxCollider>(eng::Vec3(1.8f, 0.6f, 0.8f));
        }
    });
    coche->velocidad = 10;
    Segundos(3);  // through gate 0
    EXPECT_EQ(Contador(0), 1);
    // A platform that reports every collider of the car on its own: the gate
    // hears of the same pass once per collider.
    Posicionador* puerta = scene().find("Puerta_0_Player")->getComponent<Posicionador>();
    eng::Object* cuerpo = scene().find("Coche_Player");
    for (int colisionador = 1; colisionador < 4; ++colisionador) puerta->onTriggerEnter(*cuerpo);
    EXPECT_EQ(Contador(0), 1);
}

TEST_F(PuertasControlTest, TriggersStopCountingOnceTheRaceIsOver) {
    MovimientoCinematico* coche = nullptr;
    Cargar(VariablesGlobales::modo_campeonato_mundial, [&](eng::Scene& s) {
        Puertas(s, {"Player"});
        coche = &Coche(s, "Player", -20);
    });
    coche->velocidad = 0;
    frames(1, kPaso);
    logic->final_carrera = true;
    coche->velocidad = 60;
    Segundos(10);
    EXPECT_EQ(Contador(0), 0);
}

}  // namespace
