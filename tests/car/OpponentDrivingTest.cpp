// Opponents driving on the test circuit: a five-lap race of eleven, pace by
// divisor, dodging the player's car, and reversing out when stuck.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "car/Colisionador.h"
#include "engine/physics/WheelCollider.h"
#include "support/CarreraIA.h"

namespace {

using eng::Vec3;

// Laps, time off the road and time standing still of one car.
struct Seguimiento {
    std::vector<float> pasos;  // times it crossed the start/finish line
    float fuera = 0, max_fuera = 0, parado = 0, max_parado = 0, z = 0;
    bool cayo = false;

    void Actualizar(const testsupport::CarreraIATest::Coche& c, float t, float dt) {
        using C = content::CircuitoPruebaIA;
        const Vec3 p = c.objeto->transform().position();
        fuera = C::FueraDePista(p) > C::kMedioAnchoCoche ? fuera + dt : 0;
        max_fuera = std::max(max_fuera, fuera);
        parado = c.control->GetVelocidadRigidbody() < 1 ? parado + dt : 0;
        max_parado = std::max(max_parado, parado);
        if (z < C::kLineaMeta && p.z >= C::kLineaMeta && p.x > C::kPitlaneX - 6 && p.x < 10) pasos.push_back(t);
        z = p.z;
        cayo = cayo || p.y < -2;
    }
    int Vueltas() const { return std::max(0, int(pasos.size()) - 1); }
    float MejorVuelta() const {
        float mejor = 1e9f;
        for (std::size_t i = 1; i < pasos.size(); ++i) mejor = std::min(mejor, pasos[i] - pasos[i - 1]);
        return mejor;
    }
};

class OpponentDrivingTest : public testsupport::CarreraIATest {};

TEST_F(OpponentDrivingTest, ElevenOpponentsCompleteFiveLapsOnTheRoad) {
    // The 20-lap race setting: over five laps no tyres wear out (stops have their own test).
    VariablesGlobales::multiplicador_vueltas = 0.5f;
    CargarCarrera(11);
    HastaLaSalida();
    std::vector<Seguimiento> s(coches.size());
    for (std::size_t k = 0; k < coches.size(); ++k) s[k].z = coches[k].objeto->transform().position().z;
    float t = 0;
    auto todos = [&] {
        return std::all_of(s.begin(), s.end(), [](const Seguimiento& x) { return x.Vueltas() >= 5; });
    };
    for (int i = 0; i < int(400 / kDt) && !todos(); ++i) {
        engine.frame(kDt);
        t += kDt;
        for (std::size_t k = 0; k < coches.size(); ++k) s[k].Actualizar(coches[k], t, kDt);
    }
    for (std::size_t k = 0; k < coches.size(); ++k) {
        SCOPED_TRACE("Player_IA_" + std::to_string(k));
        EXPECT_GE(s[k].Vueltas(), 5);
        EXPECT_LE(s[k].max_fuera, 2.0f);
        EXPECT_LE(s[k].max_parado, 10.0f);
        EXPECT_FALSE(s[k].cayo);
        EXPECT_FALSE(coches[k].control->GetRutaInterrumpida());
    }
}

TEST_F(OpponentDrivingTest, LapTimesFollowTheBaseDivisors) {
    // The race's range of base divisors around a player's 1000, in steps well
    // above the lap-to-lap spread (about 0.5 s: the braking drag holds until the
    // next half-second block, so each hairpin costs a little more or less).
    const int divisores[] = {900, 1100, 1300};
    VariablesGlobales::multiplicador_vueltas = 0.5f;  // no worn tyres over these laps
    std::vector<float> medias;
    for (int d : divisores) {
        coches.clear();
        loadScene("vuelta " + std::to_string(d), [&, d](eng::Scene& sc) {
            C::Construir(sc);
            Servicios(sc);
            player = &Player(sc, Vec3(C::kRadio, 0, 400));
            coches.push_back(CrearCoche(sc, 1, C::Hueco(1), 0, d));
        });
        // The same compound for every run, so that the divisor alone differs.
        coches[0].neumaticos->SetNeumaticosMontados(static_cast<int>(TipoNeumatico::medios));
        HastaLaSalida();
        Seguimiento s;
        s.z = coches[0].objeto->transform().position().z;
        float t = 0;
        for (int i = 0; i < int(300 / kDt) && s.Vueltas() < 4; ++i) {
            engine.frame(kDt);
            t += kDt;
            s.Actualizar(coches[0], t, kDt);
        }
        ASSERT_GE(s.Vueltas(), 4) << d;
        EXPECT_LE(s.max_fuera, 0.0f) << d;
        medias.push_back((s.pasos[4] - s.pasos[1]) / 3);  // the three flying laps
    }
    // A larger divisor, a faster lap; the field a few seconds apart.
    for (std::size_t i = 1; i < medias.size(); ++i)
        EXPECT_LT(medias[i], medias[i - 1] - 0.5f) << divisores[i] << " vs " << divisores[i - 1];
    EXPECT_GT(medias.front() - medias.back(), 2.0f);
    EXPECT_LT(medias.front() - medias.back(), 8.0f);
}

TEST_F(OpponentDrivingTest, AvoidanceRaysSteerAwayFromThePlayersCarAhead) {
    struct Caso {
        const char* nombre;
        float desplazamiento;  // of the player's car from the opponent's lane, to its right
        float distancia;       // from the opponent's start to the player's car
        float giro;            // the avoidance steer expected
        bool frena;            // close enough (below 10) for the avoidance brake
    } casos[] = {{"ahead on its lane: the left and centre rays, steer right", 0.0f, 200, 2.0f, false},
                 {"ahead to its right: the right ray, steer left", 1.9f, 200, -2.0f, false},
                 {"just ahead: steer right and brake", 0.0f, 14, 2.0f, true}};
    for (const Caso& k : casos) {
        SCOPED_TRACE(k.nombre);
        coches.clear();
        const float z0 = 600, z_player = z0 + k.distancia;
        // Lane 0 on the main straight runs at x = -3; the car's right is +x.
        loadScene(std::string("esquivar ") + k.nombre, [&](eng::Scene& sc) {
            C::Construir(sc);
            Servicios(sc);
            player = &Player(sc, Vec3(-3 + k.desplazamiento, 0, z_player));
            coches.push_back(CrearCoche(sc, 0, Vec3(-3, 0, z0)));
            coches.back().control->SetCarril(0);
        });
        const Coche& c = coches[0];
        HastaLaSalida();
        bool esquivo = false, freno = false;
        float giro_max = 0, x_max = -3, x_min = -3;
        for (int i = 0; i < int(12 / kDt); ++i) {
            engine.frame(kDt);
            const Vec3 p = c.objeto->transform().position();
            if (p.z > z_player) break;
            if (c.control->input_giro == k.giro) {
                esquivo = true;
                freno = freno || c.control->input_motor < 0;
            }
            float yaw = c.objeto->transform().eulerAngles().y;
            if (yaw > 180) yaw -= 360;
            giro_max = k.giro > 0 ? std::max(giro_max, yaw) : std::min(giro_max, yaw);
            x_max = std::max(x_max, p.x);
            x_min = std::min(x_min, p.x);
        }
        EXPECT_TRUE(esquivo);
        EXPECT_EQ(freno, k.frena);
        // The car turned and moved towards the side it steered to.
        if (k.giro > 0) {
            EXPECT_GT(giro_max, 3.0f);
            EXPECT_GT(x_max, -3 + 0.3f);
        } else {
            EXPECT_LT(giro_max, -3.0f);
            EXPECT_LT(x_min, -3 - 0.3f);
        }
    }
}

TEST_F(OpponentDrivingTest, StuckAgainstAWallTheCarReversesOutAndDrivesOn) {
    const float z_muro = 700;
    loadScene("atascado", [&](eng::Scene& sc) {
        C::Construir(sc);
        Servicios(sc);
        player = &Player(sc, Vec3(C::kRadio, 0, 400));
        eng::Object& muro = sc.createObject("MuroPrueba");
        muro.setTag("Muro");
        muro.transform().setPosition(Vec3(0, 1.5f, z_muro));
        muro.addComponent<eng::BoxCollider>(Vec3(C::kAnchoPista, 3, 1));
        coches.push_back(CrearCoche(sc, 0, Vec3(-3, 0, z_muro - 0.5f - 2.45f - 1.0f)));
        coches.back().control->SetCarril(0);
    });
    const Coche& c = coches[0];
    HastaLaSalida();
    // Against the wall: the stuck time grows by the fixed step once per frame...
    Correr(0.8f);
    const float parado = c.control->tiempo_parado;
    EXPECT_GT(parado, 0.3f);
    EXPECT_FALSE(c.control->desatascando_vehiculo);
    // ... but not while the game is paused.
    eng::Time::setTimeScale(0);
    frames(120);
    EXPECT_FLOAT_EQ(c.control->tiempo_parado, parado);
    eng::Time::setTimeScale(1);

    // Beyond 2, it reverses with straight wheels, then tries again.
    float z_min = 1e9f, inicio = -1, fin = -1, t = 0;
    const float z0 = c.objeto->transform().position().z;
    for (int i = 0; i < int(8 / kDt); ++i) {
        engine.frame(kDt);
        t += kDt;
        if (c.control->desatascando_vehiculo) {
            if (inicio < 0) inicio = t;
            EXPECT_EQ(c.control->input_motor, -1.0f);
            EXPECT_EQ(c.control->input_giro, 0.0f);
            z_min = std::min(z_min, c.objeto->transform().position().z);
        } else if (inicio >= 0 && fin < 0) {
            fin = t;
        }
    }
    ASSERT_GE(inicio, 0) << "never reversed";
    ASSERT_GE(fin, 0) << "never stopped reversing";
    EXPECT_NEAR(fin - inicio, 2.0f / 0.02f * kDt, 3 * kDt);  // 100 frames of 0.02 counted
    EXPECT_LT(z_min, z0 - 3.0f);
    EXPECT_EQ(c.control->input_motor, 1.0f);  // driving at its lane point again
}

TEST_F(OpponentDrivingTest, ACarHeldInPlaceIsNeverStuck) {
    CargarCarrera(1);
    const Coche& c = coches[0];
    c.cuerpo->setConstraints(eng::RigidBodyConstraints::All);
    HastaLaSalida();
    Correr(5);
    EXPECT_EQ(c.control->tiempo_parado, 0.0f);
    EXPECT_FALSE(c.control->desatascando_vehiculo);
    EXPECT_EQ(c.control->input_motor, 1.0f);
}

}  // namespace

// Driven hard into the outer wall, at any angle up to the highest speeds, a
// car is stopped on the track side: never through the wall, never under it.
TEST_F(OpponentDrivingTest, AHardHitOnAWallNeverGoesThroughIt) {
    struct Caso {
        float rumbo, velocidad;  // degrees from the straight, m/s
    };
    const Caso casos[] = {{90, 30}, {90, 62}, {70, 50}, {70, 80}, {45, 62}, {45, 80}, {20, 62}, {20, 80}};
    const float cara = C::kRadio + C::kRadioMuro - 2.0f;  // inner face of the 4 m wall
    for (const Caso& k : casos) {
        SCOPED_TRACE(testing::Message() << k.rumbo << " degrees at " << k.velocidad << " m/s");
        loadScene("muro", [&](eng::Scene& sc) {
            C::Construir(sc);
            Servicios(sc);
            player = &Player(sc, Vec3(C::kRadio, 0, 400));
            coches.clear();
            coches.push_back(CrearCoche(sc, 0, Vec3(cara - 20, 0, 1000), k.rumbo));
        });
        const Coche& c = coches[0];
        HastaLaSalida();
        const float a = k.rumbo * eng::kDeg2Rad;
        c.cuerpo->setVelocity(Vec3(std::sin(a), 0, std::cos(a)) * k.velocidad);
        float x_max = 0;
        for (int i = 0; i < 90; ++i) {
            engine.frame(kDt);
            x_max = std::max(x_max, c.objeto->transform().position().x);
        }
        EXPECT_LT(x_max, cara);
        EXPECT_GT(c.objeto->transform().position().y, 0.3f);
    }
}

// A car left on its roof, or knocked where it reaches no route node, is set
// back on its wheels at its lane point and drives on; one merely slow is left alone.
TEST_F(OpponentDrivingTest, ACarOnItsRoofOrLostIsSetBackOnItsLane) {
    struct Caso {
        const char* que;
        bool boca_abajo;     // turned over where it stands
        float fuera;         // else moved this far beyond the outer wall of its straight (m)
        float antes_de;      // counted time it must not be righted before (the time since
                             // its last node runs from before the move)
        float hasta;         // nor later than
    };
    const Caso casos[] = {{"on its roof", true, 0, 3.0f, 3.5f}, {"beyond the wall", false, 30, 9.5f, 12.5f}};
    for (const Caso& k : casos) {
        SCOPED_TRACE(k.que);
        coches.clear();
        CargarCarrera(1);
        const Coche& c = coches[0];
        HastaLaSalida();
        Correr(2);
        const Vec3 p = c.objeto->transform().position();
        if (k.boca_abajo)
            c.objeto->transform().setPositionAndRotation(p + Vec3(0, 1, 0), eng::eulerDegrees(0, 0, 180));
        else
            c.objeto->transform().setPosition(Vec3(C::kRadio - C::kRadioMuro - k.fuera, p.y, p.z));
        c.cuerpo->setVelocity(Vec3(0));
        // Counted like the stuck time: the fixed step once per frame.
        const int antes = int(k.antes_de / 0.02f) - 5, hasta = int(k.hasta / 0.02f);
        int enderezado = -1;
        for (int i = 0; i < hasta && enderezado < 0; ++i) {
            engine.frame(kDt);
            const Vec3 q = c.objeto->transform().position();
            if (c.objeto->transform().up().y > 0.99f && std::fabs(q.x - C::kRadio) < C::kRadioMuro - 2) enderezado = i;
        }
        if (k.boca_abajo) EXPECT_GT(enderezado, antes) << "righted too early";
        else EXPECT_GT(enderezado, antes) << "reset while it could still find its way";
        ASSERT_GE(enderezado, 0) << "never set back";
        const Vec3 carril = c.control->GetCarrilWaypoint(c.control->carril);
        const Vec3 q = c.objeto->transform().position();
        EXPECT_LT(glm::length(Vec3(q.x - carril.x, 0, q.z - carril.z)), 0.5f);
        // And it drives on.
        Correr(3);
        EXPECT_GT(c.control->GetVelocidadRigidbody(), 10.0f);
        EXPECT_GT(c.objeto->transform().up().y, 0.9f);
    }
}

// A car set back on the road never lands on another: with its own lane point
// taken it goes to the other lane.
TEST_F(OpponentDrivingTest, ACarSetBackOnTheRoadAvoidsACarStandingOnItsLane) {
    coches.clear();
    CargarCarrera(2);
    const Coche& a = coches[0];
    const Coche& b = coches[1];
    HastaLaSalida();
    Correr(2);
    const Vec3 p = a.objeto->transform().position();
    a.objeto->transform().setPositionAndRotation(p + Vec3(0, 1, 0), eng::eulerDegrees(0, 0, 180));
    a.cuerpo->setVelocity(Vec3(0));
    engine.frame(kDt);
    const int propio = a.control->carril, otro = propio == 0 ? 1 : 0;
    const Vec3 ocupado = a.control->GetCarrilWaypoint(propio);
    b.cuerpo->setConstraints(eng::RigidBodyConstraints::All);
    b.objeto->transform().setPosition(ocupado + Vec3(0, 1.0f, 0));
    for (int i = 0; i < int(3.5f / 0.02f) && a.objeto->transform().up().y < 0.99f; ++i) engine.frame(kDt);
    ASSERT_GT(a.objeto->transform().up().y, 0.99f) << "never set back";
    const Vec3 q = a.objeto->transform().position(), libre = a.control->GetCarrilWaypoint(otro);
    EXPECT_LT(glm::length(Vec3(q.x - libre.x, 0, q.z - libre.z)), 0.5f);
}

// An opponent's effects (and with them its grip switch) run only while the
// player's car is ahead of it and nearer than 50.
TEST_F(OpponentDrivingTest, AnOpponentsEffectsRunOnlyWithinFiftyOfThePlayer) {
    Colisionador* colisionador = nullptr;
    coches.clear();
    CargarCarrera(1, [&](eng::Scene&) { colisionador = &player->addComponent<Colisionador>(); });
    const Coche& c = coches[0];
    c.cuerpo->setConstraints(eng::RigidBodyConstraints::All);
    HastaLaSalida();
    const Vec3 p = c.objeto->transform().position();
    auto lateral = [&] {
        auto* w = c.objeto->getComponentInChildren<eng::WheelCollider>();
        return w ? w->sidewaysFriction().stiffness : -1.0f;
    };
    const float normal = lateral();
    ASSERT_GT(normal, 0);
    struct Caso {
        float delante;  // how far ahead the player's car is
        bool sin_agarre;
    };
    for (Caso k : {Caso{45, true}, Caso{55, false}, Caso{48, true}, Caso{70, false}}) {
        SCOPED_TRACE(k.delante);
        player->transform().setPosition(p + Vec3(0, 0.355f, k.delante));
        colisionador->impactando_con_ia = true;
        colisionador->tag_player_ia = c.objeto->tag();
        Correr(1.2f);
        EXPECT_EQ(lateral(), k.sin_agarre ? 0.0f : normal);
        colisionador->impactando_con_ia = false;
        Correr(1.2f);
        EXPECT_EQ(lateral(), normal);
    }
}

// A hit from the player's car takes the opponent's grip away while the impact
// lasts; it comes back once the impact is over even when the player's car is by
// then behind it (where the effects no longer run).
TEST_F(OpponentDrivingTest, GripComesBackAfterThePlayersHitWhereverThePlayerIs) {
    Colisionador* colisionador = nullptr;
    coches.clear();
    CargarCarrera(1, [&](eng::Scene&) { colisionador = &player->addComponent<Colisionador>(); });
    const Coche& c = coches[0];
    c.cuerpo->setConstraints(eng::RigidBodyConstraints::All);  // held where it stands
    HastaLaSalida();
    const Vec3 p = c.objeto->transform().position();
    auto lateral = [&] {
        auto* w = c.objeto->getComponentInChildren<eng::WheelCollider>();
        return w ? w->sidewaysFriction().stiffness : -1.0f;
    };
    const float normal = lateral();
    ASSERT_GT(normal, 0);
    for (const float detras : {-20.0f, -60.0f}) {  // behind it close by, and far away
        SCOPED_TRACE(detras);
        player->transform().setPosition(p + Vec3(0, 0.355f, 20));
        colisionador->impactando_con_ia = true;
        colisionador->tag_player_ia = c.objeto->tag();
        Correr(1.2f);
        EXPECT_EQ(lateral(), 0.0f) << "no grip while the impact lasts";
        player->transform().setPosition(p + Vec3(0, 0.355f, detras));
        Correr(0.6f);
        colisionador->impactando_con_ia = false;
        Correr(1.2f);
        EXPECT_EQ(lateral(), normal);
    }
}

