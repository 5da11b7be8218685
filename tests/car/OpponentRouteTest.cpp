// The opponents' route: node alignment, lanes, the pit-lane branch, and what a
// car does when the route gives out (no next node, no first node, a pit lane
// that never rejoins, a pit box with no car of its tag).
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "car/opponents/ControlMonoplazaIA.h"
#include "car/opponents/EntradaPitStopIA.h"
#include "car/opponents/Waypoint.h"
#include "engine/core/Log.h"
#include "support/CarreraIA.h"

namespace {

using eng::Vec3;

// Counts matching lines, not occurrences, so a line holding the text twice adds one. Matching on a
// fragment lets a test check a message without its prefix or its node name.
int Contar(const std::vector<std::string>& lineas, const std::string& texto) {
    return int(std::count_if(lineas.begin(), lineas.end(),
                             [&](const std::string& l) { return l.find(texto) != std::string::npos; }));
}

// A single NaN or infinite axis makes the whole vector fail. Such values would appear if a
// zero-length direction were normalised.
bool Finito(const Vec3& v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }

class OpponentRouteTest : public testsupport::CarreraIATest {
protected:
    // A bare driver (no car model) whose first node is `primero`.
    static ControlMonoplazaIA& Conductor(eng::Scene& s, const std::string& primero) {
        eng::Object& o = s.createObject("PlayerIA");
        auto& c = o.addComponent<ControlMonoplazaIA>();
        // The name is set after addComponent, so the driver has to look its node up later. The
        // tests that use this helper run at least one frame before asking the driver or its route
        // anything.
        c.waypoint_string = primero;
        return c;
    }
};

TEST_F(OpponentRouteTest, UnconnectedNodeLogsOnceAndIsNotTurned) {
    Waypoint *a = nullptr, *b = nullptr;
    eng::log::startCapture();
    loadScene("ruta", [&](eng::Scene& s) {
        // Chains are built from the tail forwards, because each node takes a pointer to its
        // successor. B gets none, which makes it the unconnected node.
        b = &Nodo(s, "B", Vec3(10, 0, 0));
        a = &Nodo(s, "A", Vec3(0, 0, 0), b);
    });
    // Three frames rather than one, so a message repeated on each frame would raise the counts
    // below above 1.
    frames(3);
    const auto lineas = eng::log::stopCapture();
    EXPECT_EQ(Contar(lineas, "This waypoint is not connected, you need to set the next waypoint! [B]"), 1);
    // The shorter text matches a complaint about whichever node, so a count of 1 also proves that
    // A, which has a successor, was not reported.
    EXPECT_EQ(Contar(lineas, "This waypoint is not connected"), 1);
    // A faces B (+x); B keeps its rotation.
    EXPECT_NEAR(a->transform().forward().x, 1.0f, 1e-5f);
    EXPECT_NEAR(b->transform().forward().z, 1.0f, 1e-6f);
}

TEST_F(OpponentRouteTest, DegenerateAlignmentKeepsTheRotation) {
    Waypoint *mismo = nullptr, *encima = nullptr;
    loadScene("ruta", [&](eng::Scene& s) {
        Waypoint& fin = Nodo(s, "Fin", Vec3(5, 0, 5));
        // The direction from Mismo to Fin is the zero vector, which gives no heading to turn to.
        mismo = &Nodo(s, "Mismo", Vec3(5, 0, 5), &fin);          // next at the same place
        Waypoint& alto = Nodo(s, "Alto", Vec3(0, 30, 0), &fin);
        // Here the direction is not zero, but its horizontal part is: (0, 30, 0) has no x or z to
        // take a heading from.
        encima = &Nodo(s, "Encima", Vec3(0, 0, 0), &alto);      // next straight above
        // The 40 degrees tell a kept rotation from one reset to identity. Encima stays at the
        // default, so it is checked by its forward still being +z.
        mismo->transform().setRotation(eng::eulerDegrees(0, 40, 0));
    });
    frames(1);
    EXPECT_NEAR(mismo->transform().eulerAngles().y, 40.0f, 1e-3f);
    EXPECT_NEAR(encima->transform().forward().z, 1.0f, 1e-6f);
    EXPECT_TRUE(Finito(mismo->transform().right()));
    EXPECT_TRUE(Finito(encima->transform().right()));
}

TEST_F(OpponentRouteTest, LanePointsLieBesideTheNodeInItsFrameAndScale) {
    ControlMonoplazaIA* c = nullptr;
    loadScene("ruta", [&](eng::Scene& s) {
        Waypoint& b = Nodo(s, "B", Vec3(10, 0, 0));
        Waypoint& a = Nodo(s, "A", Vec3(0, 0, 0), &b);
        // The scale must count in the lane offset: the 3 world units expected below are 1.2 local
        // units at scale 2.5, so an offset that ignored the scale would miss both lane points.
        a.transform().setLocalScale(Vec3(2.5f));
        c = &Conductor(s, "A");
    });
    frames(1);
    // A faces +x, so its right is -z: lane 1 (right) at z = -3, lane 0 (left) at z = +3.
    struct Caso {
        int carril;
        // Lanes 2 and -1 do not exist; for them the result is the node's own position, not an
        // extrapolated lane.
        Vec3 punto;
    } casos[] = {{1, {0, 0, -3}}, {0, {0, 0, 3}}, {2, {0, 0, 0}}, {-1, {0, 0, 0}}};
    for (const Caso& k : casos) {
        const Vec3 p = c->GetCarrilWaypoint(k.carril);
        EXPECT_NEAR(p.x, k.punto.x, 1e-4f) << k.carril;
        EXPECT_NEAR(p.z, k.punto.z, 1e-4f) << k.carril;
    }
}

TEST_F(OpponentRouteTest, PitEntrySendsOnlyACarWithAStopPendingAndFlagsItAtOnce) {
    Waypoint *entrada = nullptr, *b = nullptr, *p0 = nullptr;
    ControlMonoplazaIA* c = nullptr;
    loadScene("ruta", [&](eng::Scene& s) {
        b = &Nodo(s, "B", Vec3(0, 0, 60));
        entrada = &Nodo(s, "Entrada", Vec3(0, 0, 30), b);
        entrada->es_punto_entrada_pitlane = true;
        b->next = entrada;  // a closed main chain of two
        // P1 leads back to B, so the branch P0, P1, B rejoins the main chain. That is what lets
        // the entry accept the pit lane as valid.
        Waypoint& p1 = Nodo(s, "P1", Vec3(-10, 0, 50), b);
        p0 = &Nodo(s, "P0", Vec3(-8, 0, 40), &p1);
        // No next pointer leads to P0. The entry finds the first pit-lane node by this tag alone.
        p0->object().setTag("WaypointEntradaPitlane");
        c = &Conductor(s, "Entrada");
    });
    frames(1);
    ASSERT_TRUE(entrada->GetPitlaneValido());
    // The two calls that must leave the pit-lane flag alone come first. The last call raises it,
    // so in another order the checks for false would prove nothing.
    EXPECT_EQ(entrada->CalcularSiguienteWaypoint(c->object(), false), b);
    EXPECT_FALSE(c->GetEnPitLane());
    EXPECT_EQ(b->CalcularSiguienteWaypoint(c->object(), true), entrada);  // not a pit entry
    EXPECT_FALSE(c->GetEnPitLane());
    EXPECT_EQ(entrada->CalcularSiguienteWaypoint(c->object(), true), p0);
    EXPECT_TRUE(c->GetEnPitLane());
}

TEST_F(OpponentRouteTest, PitLaneThatNeverRejoinsOrIsMissingIsReportedAndGoesNowhere) {
    struct Caso {
        const char* nombre;
        bool con_pitlane, cerrada_en_si;
        const char* mensaje;
    } casos[] = {{"circle", true, true, "never rejoins the racing line"},
                 {"dead end", true, false, "never rejoins the racing line"},
                 {"no tagged node", false, false, "no route node tagged \"WaypointEntradaPitlane\""}};
    for (const Caso& k : casos) {
        SCOPED_TRACE(k.nombre);
        Waypoint *entrada = nullptr, *b = nullptr;
        ControlMonoplazaIA* c = nullptr;
        eng::log::startCapture();
        // All three cases share the same closed main chain, Entrada to B and back, so only the pit
        // lane differs between them.
        loadScene(std::string("ruta ") + k.nombre, [&](eng::Scene& s) {
            b = &Nodo(s, "B", Vec3(0, 0, 60));
            entrada = &Nodo(s, "Entrada", Vec3(0, 0, 30), b);
            entrada->es_punto_entrada_pitlane = true;
            b->next = entrada;
            if (k.con_pitlane) {
                Waypoint& p1 = Nodo(s, "P1", Vec3(-10, 0, 50));
                Waypoint& p0 = Nodo(s, "P0", Vec3(-8, 0, 40), &p1);
                p0.object().setTag("WaypointEntradaPitlane");
                // With this link P0 and P1 circle between themselves; without it the lane ends at
                // P1. Neither way reaches Entrada or B.
                if (k.cerrada_en_si) p1.next = &p0;
            }
            c = &Conductor(s, "Entrada");
        });
        frames(2);
        const auto lineas = eng::log::stopCapture();
        EXPECT_EQ(Contar(lineas, k.mensaje), 1);
        EXPECT_FALSE(entrada->GetPitlaneValido());
        // With a stop pending the answer is null, not B: the entry does not quietly fall back to
        // the main route. The flag stays down too, while a car with no stop pending still gets B.
        EXPECT_EQ(entrada->CalcularSiguienteWaypoint(c->object(), true), nullptr);
        EXPECT_FALSE(c->GetEnPitLane());
        EXPECT_EQ(entrada->CalcularSiguienteWaypoint(c->object(), false), b);
    }
}

TEST_F(OpponentRouteTest, ChainChecks) {
    std::vector<Waypoint*> n;
    Waypoint* suelto = nullptr;
    loadScene("ruta", [&](eng::Scene& s) {
        suelto = &Nodo(s, "Suelto", Vec3(50, 0, 0));
        for (int i = 0; i < 5; ++i) n.push_back(&Nodo(s, "N" + std::to_string(i), Vec3(0, 0, 30.0f * i)));
        for (int i = 0; i < 4; ++i) n[i]->next = n[i + 1];
    });
    EXPECT_FALSE(Waypoint::CadenaCerrada(n[0]));  // ends at N4
    // The chain is now N0, N1, N2, N3, N4, N2 and so on. A walk from N0 does not meet N0 again, so
    // waiting for the start node or a null would not end it.
    n[4]->next = n[2];
    EXPECT_FALSE(Waypoint::CadenaCerrada(n[0]));  // circles without coming back to N0
    EXPECT_TRUE(Waypoint::CadenaCerrada(n[2]));
    EXPECT_TRUE(Waypoint::Reune(n[0], n[3]));     // reaches the loop N2-N4
    // The chain is open again, and N1 still reaches N3 through N2: joining needs no loop, only a
    // path.
    n[4]->next = nullptr;
    EXPECT_TRUE(Waypoint::Reune(n[1], n[3]));
    EXPECT_FALSE(Waypoint::Reune(suelto, n[1]));  // a dead end
    suelto->next = suelto;
    EXPECT_FALSE(Waypoint::Reune(suelto, n[1]));  // a circle of its own
}

TEST_F(OpponentRouteTest, TestCircuitRoutesAreClosedAndEveryBoxHasItsTag) {
    eng::log::startCapture();
    loadScene("circuito", [](eng::Scene& s) { C::Construir(s); });
    frames(1);
    const auto lineas = eng::log::stopCapture();
    EXPECT_EQ(Contar(lineas, "not connected"), 0);
    EXPECT_EQ(Contar(lineas, "pit lane"), 0);

    eng::Object* primero = scene().find("Waypoint_0");
    ASSERT_NE(primero, nullptr);
    auto* w0 = primero->getComponent<Waypoint>();
    EXPECT_TRUE(Waypoint::CadenaCerrada(w0));
    int entradas = 0, frenadas = 0, nodos = 0;
    // The count lets the walk through its first node; after that, returning to w0 ends it. A null
    // next would end it as well.
    for (const Waypoint* w = w0; w && (nodos == 0 || w != w0); w = w->next, ++nodos) {
        if (w->es_punto_entrada_pitlane) {
            ++entradas;
            EXPECT_TRUE(w->GetPitlaneValido());
        }
        frenadas += w->waypoint_punto_frenada;
        // Nodes lie farther apart than the distance at which a node counts as reached.
        EXPECT_GT(glm::length(w->next->transform().position() - w->transform().position()), 20.0f);
    }
    EXPECT_EQ(entradas, 1);
    EXPECT_GE(frenadas, 4);
    EXPECT_EQ(scene().findAllWithTag("WaypointEntradaPitlane").size(), 1u);

    std::vector<std::string> tags;
    for (auto* box : scene().findComponents<EntradaPitStopIA>()) tags.push_back(box->tag_ia);
    std::sort(tags.begin(), tags.end());
    std::vector<std::string> esperadas;
    for (int k = 0; k < 11; ++k) esperadas.push_back("Player_IA_" + std::to_string(k));
    // Text order differs from number order: "Player_IA_10" sorts before "Player_IA_2". The
    // expected list therefore needs the same sort, and comparing whole lists catches a missing,
    // extra or repeated tag.
    std::sort(esperadas.begin(), esperadas.end());
    EXPECT_EQ(tags, esperadas);
}

// ---- cars whose route gives out ----

TEST_F(OpponentRouteTest, CarReachingANodeWithNoSuccessorStopsAndLogsOnce) {
    eng::log::startCapture();
    loadScene("ruta", [&](eng::Scene& s) {
        SueloPlano(s);
        Servicios(s);
        Waypoint& fin = Nodo(s, "Fin", Vec3(0, 0, 90));
        Waypoint& medio = Nodo(s, "Medio", Vec3(0, 0, 60), &fin);
        // The route runs through z = 30, 60 and 90 and ends there, since Fin has no successor.
        Nodo(s, "Waypoint_0", Vec3(0, 0, 30), &medio);
        coches.push_back(CrearCoche(s, 0, Vec3(0, 0, 0)));
        coches.back().control->SetCarril(0);
    });
    HastaLaSalida();
    Correr(20);
    const auto lineas = eng::log::stopCapture();
    const Coche& c = coches[0];
    EXPECT_TRUE(c.control->GetRutaInterrumpida());
    // The active node stays on Fin instead of becoming null, so it can still be read after the
    // route has given out.
    EXPECT_EQ(c.control->active_waypoint->object().name(), "Fin");
    EXPECT_EQ(Contar(lineas, "route node \"Fin\" leads nowhere; the car stops driving"), 1);
    EXPECT_LT(c.control->GetVelocidadRigidbody(), 0.5f);
    const Vec3 p = c.objeto->transform().position();
    EXPECT_TRUE(Finito(p));
    EXPECT_GT(p.z, 60.0f);   // it got there
    EXPECT_LT(p.z, 200.0f);  // and stopped rather than carry on
}

TEST_F(OpponentRouteTest, CarWithoutItsFirstNodeStandsStill) {
    eng::log::startCapture();
    loadScene("ruta", [&](eng::Scene& s) {
        SueloPlano(s);
        Servicios(s);
        Nodo(s, "Waypoint_0", Vec3(0, 0, 30));
        coches.push_back(CrearCoche(s, 0, Vec3(0, 0, 0)));
    });
    // The prefab names "Waypoint_0"; point this car at a node that is not there.
    frames(1);
    const auto creacion = eng::log::stopCapture();
    EXPECT_FALSE(coches[0].control->GetRutaInterrumpida());  // this one found its node

    // A fresh capture, so the count below covers only what is logged from the second car's
    // creation on.
    eng::log::startCapture();
    Coche perdido;
    {
        const eng::PrefabBuilder* prefab = engine.prefab("Coches_IA/Formula1_IA");
        eng::Object& o = scene().instantiate([&](eng::Scene& s) -> eng::Object& {
            eng::Object& coche = (*prefab)(s);
            // The name is replaced inside the builder callback, before instantiate returns the
            // car, so the lookup sees "NoExiste" and not the prefab's own node.
            coche.getComponent<ControlMonoplazaIA>()->waypoint_string = "NoExiste";
            coche.transform().setPosition(Vec3(20, 0.8f, 0));
            return coche;
        });
        o.setTag("Player_IA_1");
        o.setName("PlayerIA");
        // The tyre and pit-stop pointers stay null; this test reads only the object, the driver
        // and the body.
        perdido = {&o, o.getComponent<ControlMonoplazaIA>(), nullptr, nullptr, o.getComponent<eng::RigidBody>()};
    }
    // The race has to be under way, or the car would stand still merely because it was waiting for
    // the start.
    HastaLaSalida();
    Correr(5);
    const auto lineas = eng::log::stopCapture();
    EXPECT_EQ(Contar(lineas, "no route node named \"NoExiste\"; the car stops driving"), 1);
    EXPECT_TRUE(perdido.control->GetRutaInterrumpida());
    const Vec3 p = perdido.objeto->transform().position();
    EXPECT_NEAR(p.x, 20.0f, 0.3f);
    EXPECT_NEAR(p.z, 0.0f, 0.3f);
    EXPECT_EQ(perdido.control->empuje, 0.0f);
}

TEST_F(OpponentRouteTest, PitBoxWithoutItsCarStaysIdle) {
    EntradaPitStopIA* box = nullptr;
    eng::log::startCapture();
    loadScene("ruta", [&](eng::Scene& s) {
        SueloPlano(s);
        Servicios(s);
        Waypoint& b = Nodo(s, "B", Vec3(0, 0, 150));
        Nodo(s, "Waypoint_0", Vec3(0, 0, 30), &b);
        coches.push_back(CrearCoche(s, 0, Vec3(0, 0, 0)));
        eng::Object& o = s.createObject("BoxIA_5");
        // The box lies between the nodes at z = 30 and z = 150, so the car comes past it while
        // driving normally.
        o.transform().setPosition(Vec3(-3, 1, 60));
        o.addComponent<eng::BoxCollider>(C::kTamanoBox).setTrigger(true);
        box = &o.addComponent<EntradaPitStopIA>();
        box->tag_ia = "Player_IA_5";
        box->tiempo_parada = 3;
        // A second box for the car that is there, but for a car of another tag.
        coches.back().objeto->setTag("Player_IA_0");
    });
    HastaLaSalida();
    Correr(6);
    const auto lineas = eng::log::stopCapture();
    EXPECT_EQ(Contar(lineas, "no opponent car tagged \"Player_IA_5\""), 1);
    // The car drove through the box untouched.
    EXPECT_GT(coches[0].objeto->transform().position().z, 70.0f);
    EXPECT_EQ(coches[0].cuerpo->constraints(), eng::RigidBodyConstraints::None);
    EXPECT_EQ(coches[0].control->GetNumeroParadas(), 0);
}

}  // namespace
