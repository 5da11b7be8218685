// The track-building tools: the wall builder and its boards, the wall points,
// the waypoint placing tool and the marker removal.
#include <gtest/gtest.h>

#include <cmath>

#include "car/opponents/Waypoint.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "engine/input/Input.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Camera.h"
#include "engine/render/DebugLines.h"
#include "race/CamaraSeguimientoWaypoints.h"
#include "race/ConexionPuntoMuro.h"
#include "race/CreadorMuros.h"
#include "race/CreadorWaypoints.h"
#include "race/EliminarEsferaWaypoint.h"
#include "support/EngineFixture.h"

namespace {

using eng::Vec3;

// Runs the track-building components in small made-up scenes and checks the objects, links and
// lines they leave behind. The wall tests give CreadorMuros a list of points and simple templates,
// let a frame pass and read the pieces back from its children. The waypoint tests set up a camera
// above a tagged road and send touches through the engine's input, so a tap travels from screen
// point to new waypoint. Both fixtures need frames after the load, because the components do their
// work there.
eng::Object& PiezaMuro(eng::Scene& s) {
    eng::Object& o = s.createObject("Muro");
    o.transform().setLocalScale(Vec3(1.5f, 1, 1));
    return o;
}
// The builder keeps only the pointer to the name, so the name has to outlive it; string literals
// do.
eng::PrefabBuilder Letrero(const char* nombre) {
    return [nombre](eng::Scene& s) -> eng::Object& { return s.createObject(nombre); };
}

// Each call of Construir loads a fresh scene, so one test can compare several walls. Pieces from
// an earlier call must not be used after the next one.
class CreadorMurosTest : public testsupport::EngineTest {
protected:
    // Builds a wall through `puntos` and runs the frame that lays it.
    CreadorMuros& Construir(const std::vector<Vec3>& puntos, bool exterior, bool pitlane) {
        // The component is created inside the scene builder, so its address is carried out through
        // this pointer.
        CreadorMuros* c = nullptr;
        loadScene("MUROS", [&](eng::Scene& s) {
            eng::Object& raiz = s.createObject("Muros");
            c = &raiz.addComponent<CreadorMuros>();
            c->prefab_muro = PiezaMuro;
            c->prefab_letrero_20 = Letrero("Letrero20");
            c->prefab_letrero_70 = Letrero("Letrero70");
            c->prefab_letrero_200 = Letrero("Letrero200");
            c->muro_exterior = exterior;
            c->es_muro_pitlane = pitlane;
            for (const Vec3& p : puntos) {
                eng::Object& punto = s.createObject("Punto");
                punto.transform().setPosition(p);
                c->array_puntos.push_back(&punto);
            }
        });
        frames(1);
        return *c;
    }
    // Only direct children named Muro count. A board hangs under its piece, not under the builder,
    // and so never adds to the number.
    std::vector<eng::Object*> Piezas(const CreadorMuros& c) const {
        std::vector<eng::Object*> r;
        for (eng::Object* o : c.object().children())
            if (o->name() == "Muro") r.push_back(o);
        return r;
    }
};

TEST_F(CreadorMurosTest, TresPuntosDanTresPiezasConLaDeCierre) {
    const std::vector<Vec3> p = {{0, 0.5f, 0}, {100, 0.5f, 0}, {100, 0.5f, 40}};
    auto piezas = Piezas(Construir(p, false, false));
    ASSERT_EQ(piezas.size(), 3u);
    // A piece sits at the middle of its two points and faces from one to the next. The last entry
    // joins p[2] back to p[0], which closes the loop.
    const Vec3 medios[3] = {(p[0] + p[1]) * 0.5f, (p[1] + p[2]) * 0.5f, (p[2] + p[0]) * 0.5f};
    const Vec3 vectores[3] = {p[1] - p[0], p[2] - p[1], p[0] - p[2]};
    for (int i = 0; i < 3; ++i) {
        eng::Transform& t = piezas[i]->transform();
        EXPECT_NEAR(glm::length(t.position() - medios[i]), 0, 1e-3f) << i;
        EXPECT_NEAR(glm::dot(t.forward(), glm::normalize(vectores[i])), 1, 1e-4f) << i;
        EXPECT_NEAR(t.localScale().x, 1.5f, 1e-5f);  // the template's own x scale
        EXPECT_NEAR(t.localScale().y, 1, 1e-5f);
        // The template is 1 long in z, so the scale in z is the distance itself: 100, 40 and about
        // 107.7 for these points.
        EXPECT_NEAR(t.localScale().z, glm::length(vectores[i]), 1e-3f);
    }
}

TEST_F(CreadorMurosTest, MuroExteriorMismasPiezasMediaVuelta) {
    const std::vector<Vec3> p = {{0, 0, 0}, {60, 0, 0}, {60, 0, 90}, {0, 0, 50}};
    auto interior = Piezas(Construir(p, false, false));
    // Positions, directions and lengths are copied before the second wall is built, because that
    // loads another scene.
    std::vector<std::pair<Vec3, Vec3>> antes;
    for (auto* o : interior) antes.emplace_back(o->transform().position(), o->transform().forward());
    std::vector<float> largos;
    for (auto* o : interior) largos.push_back(o->transform().localScale().z);
    auto exterior = Piezas(Construir(p, true, false));
    ASSERT_EQ(exterior.size(), antes.size());
    for (std::size_t i = 0; i < exterior.size(); ++i) {
        EXPECT_NEAR(glm::length(exterior[i]->transform().position() - antes[i].first), 0, 1e-3f);
        // A dot product of -1 means exactly the opposite direction: the piece turns round without
        // moving or changing length.
        EXPECT_NEAR(glm::dot(exterior[i]->transform().forward(), antes[i].second), -1, 1e-4f);
        EXPECT_NEAR(exterior[i]->transform().localScale().z, largos[i], 1e-3f);
    }
}

TEST_F(CreadorMurosTest, ModoPitlaneEsUnaLineaAbierta) {
    const std::vector<Vec3> p = {{0, 0, 0}, {50, 0, 0}, {100, 0, 10}, {150, 0, 10}};
    auto piezas = Piezas(Construir(p, false, true));
    // Four points give three pieces here; a closed wall would have a fourth, from the last point
    // to the first.
    ASSERT_EQ(piezas.size(), 3u);
    for (int i = 0; i < 3; ++i)
        EXPECT_NEAR(glm::length(piezas[i]->transform().position() - (p[i] + p[i + 1]) * 0.5f), 0, 1e-3f);
}

TEST_F(CreadorMurosTest, LetreroSegunLongitud) {
    struct Caso {
        float largo;
        const char* letrero;  // null: none
    } casos[] = {{210, "Letrero200"}, {400, "Letrero200"}, {209.9f, "Letrero70"}, {80, "Letrero70"},
                 {79.9f, "Letrero20"}, {30, "Letrero20"},   {29.9f, nullptr}};
    for (const Caso& c : casos) {
        // Two points: the open line has one piece.
        auto piezas = Piezas(Construir({{0, 0, 0}, {c.largo, 0, 0}}, false, true));
        ASSERT_EQ(piezas.size(), 1u);
        const auto& hijos = piezas[0]->children();
        if (!c.letrero) {
            EXPECT_TRUE(hijos.empty()) << c.largo;
            continue;
        }
        ASSERT_EQ(hijos.size(), 1u) << c.largo;
        EXPECT_EQ(hijos[0]->name(), c.letrero) << c.largo;
        // Beside the piece, 3 along its x axis (scaled by it), same rotation, unscaled in the world.
        eng::Transform& t = hijos[0]->transform();
        const eng::Transform& m = piezas[0]->transform();
        // The offset of 3 is in the piece's own units, so the x scale of 1.5 makes it 4.5 in the
        // world.
        EXPECT_NEAR(glm::length(t.position() - (m.position() + m.right() * 3.0f * 1.5f)), 0, 1e-2f);
        EXPECT_NEAR(glm::dot(t.forward(), m.forward()), 1, 1e-4f);
        // The piece is stretched along z by its whole length, 210 for instance, and a child would
        // inherit that. The board's own scale has to cancel it.
        EXPECT_NEAR(glm::length(t.lossyScale() - Vec3(1)), 0, 1e-3f);
    }
}

TEST_F(CreadorMurosTest, PuntoSinSiguienteLoDice) {
    // The capture has to begin before the load, since the warning may be written while the scene
    // starts up.
    eng::log::startCapture();
    loadScene("PUNTOS", [](eng::Scene& s) {
        auto& a = s.createObject("A").addComponent<ConexionPuntoMuro>();
        auto& b = s.createObject("B").addComponent<ConexionPuntoMuro>();
        a.next = &b;
    });
    const auto lineas = eng::log::stopCapture();
    int avisos = 0;
    for (const auto& l : lineas)
        if (l.find(ConexionPuntoMuro::kMensajeSinConexion) != std::string::npos) {
            ++avisos;
            EXPECT_NE(l.find("B"), std::string::npos);
        }
    // A has a next point and B has none, so exactly one warning is expected.
    EXPECT_EQ(avisos, 1);
}

TEST_F(CreadorMurosTest, EnLaVistaDeDesarrolloElCreadorDibujaLosEnlacesDeSusPuntos) {
    const std::vector<Vec3> p = {{0, 0.5f, 0}, {100, 0.5f, 0}, {100, 0.5f, 40}};
    loadScene("ENLACES", [&](eng::Scene& s) {
        auto& c = s.createObject("Muros").addComponent<CreadorMuros>();
        std::vector<ConexionPuntoMuro*> enlaces;
        for (const Vec3& q : p) {
            eng::Object& punto = s.createObject("PuntoMuro");
            punto.transform().setPosition(q);
            c.array_puntos.push_back(&punto);
            enlaces.push_back(&punto.addComponent<ConexionPuntoMuro>());
        }
        // The remainder links the last point to the first: with three points, index 2 leads to 0.
        for (std::size_t i = 0; i < enlaces.size(); ++i) enlaces[i]->next = enlaces[(i + 1) % enlaces.size()];
    });
    for (bool vista : {false, true}) {
        ConexionPuntoMuro::mostrar_enlaces = vista;
        // Lines left by an earlier frame would be counted as the builder's, so the list is emptied
        // first.
        eng::debug::lines().clear();
        frames(1);
        const std::vector<eng::DebugLine> lineas = eng::debug::lines();
        // The switch is static and outlives the scene. It goes off before the checks, because a
        // failed ASSERT leaves the test at once and would leave it on for later tests.
        ConexionPuntoMuro::mostrar_enlaces = false;
        if (!vista) {
            EXPECT_TRUE(lineas.empty());
            continue;
        }
        // One line per link, in the order of the points. The points carry the link component too,
        // so a link drawn twice would show up here.
        ASSERT_EQ(lineas.size(), 3u);
        for (std::size_t i = 0; i < 3; ++i) {
            EXPECT_EQ(lineas[i].from, p[i]) << i;
            EXPECT_EQ(lineas[i].to, p[(i + 1) % 3]) << i;
        }
    }
}

// A flat scene seen from above: a road strip along z = 0 and grass beside it.
class CreadorWaypointsTest : public testsupport::EngineTest {
protected:
    // The road covers z from -10 to 10 with its top at y = 0.5, and the grass covers z from 20 to
    // 100. The two differ in tag, which is how a test can tell a tap on the road from one beside
    // it.
    void SetUp() override {
        loadScene("HERRAMIENTA", [this](eng::Scene& s) {
            eng::Object& carretera = s.createObject("Carretera");
            carretera.setTag("Carretera");
            carretera.addComponent<eng::BoxCollider>(Vec3(400, 1, 20));
            eng::Object& hierba = s.createObject("Hierba");
            hierba.setTag("Base");
            hierba.transform().setPosition(Vec3(0, 0, 60));
            hierba.addComponent<eng::BoxCollider>(Vec3(400, 1, 80));

            eng::Object& cam = s.createObject("Camara");
            cam.transform().setPosition(Vec3(0, 200, 0));
            // A turn of 90 degrees about x points the camera straight down.
            cam.transform().setEulerAngles(Vec3(90, 0, 0));
            camara = &cam.addComponent<eng::Camera>();
            eng::Object& seguidor = s.createObject("Seguidor");
            seguimiento = &seguidor.addComponent<CamaraSeguimientoWaypoints>();

            contenedor = &s.createObject("Waypoints");
            eng::Object& herramienta = s.createObject("Herramienta");
            creador = &herramienta.addComponent<CreadorWaypoints>();
            creador->camara = camara;
            creador->script_camara = seguimiento;
            creador->contenedor_waypoints = contenedor;
            // The template has the same make-up as a real node for this tool: a Waypoint
            // component, which the tool links, and a child named Sphere.
            creador->prefab_waypoint = [](eng::Scene& sc) -> eng::Object& {
                eng::Object& n = sc.createObject("Nodo");
                n.addComponent<Waypoint>();
                sc.createObject("Sphere", &n);
                return n;
            };
        });
        frames(2);
    }
    // A tap at the screen point of world point p.
    void Clic(const Vec3& p) {
        // The point is projected by the same camera the tool uses, so the tool's ray goes back
        // through p.
        const Vec3 pantalla = camara->worldToScreenPoint(p);
        eng::InputEvent e;
        e.kind = eng::InputEvent::Kind::Touch;
        e.id = 1;
        e.phase = eng::TouchPhase::Began;
        e.position = eng::Vec2(pantalla.x, pantalla.y);
        engine.input().push(e);
        // Press and release each get their own frame, so the tool sees a complete tap and the next
        // one starts as a new press.
        frames(1);
        e.phase = eng::TouchPhase::Ended;
        engine.input().push(e);
        frames(1);
    }
    eng::Camera* camara = nullptr;
    CamaraSeguimientoWaypoints* seguimiento = nullptr;
    eng::Object* contenedor = nullptr;
    CreadorWaypoints* creador = nullptr;
};

TEST_F(CreadorWaypointsTest, TresClicsEnLaCarretera) {
    Clic(Vec3(-100, 0, 0));
    Clic(Vec3(0, 0, 2));
    Clic(Vec3(100, 0, -3));
    ASSERT_EQ(creador->contador, 3);
    ASSERT_EQ(contenedor->children().size(), 3u);
    Waypoint* w[3];
    for (int i = 0; i < 3; ++i) {
        eng::Object* o = contenedor->children()[i];
        EXPECT_EQ(o->name(), "Waypoint_" + std::to_string(i));
        w[i] = o->getComponent<Waypoint>();
        ASSERT_NE(w[i], nullptr);
        EXPECT_EQ(creador->array_scripts_waypoints[i], w[i]);
        EXPECT_NEAR(o->transform().position().y, 0.5f, 1e-3f);  // on the road's top
    }
    // The tap aims at y = 0 but the ray meets the road's top at 0.5. From a height of 200 that
    // moves the hit from z = 2 to about 1.995, well within the tolerance.
    EXPECT_NEAR(contenedor->children()[1]->transform().position().z, 2, 0.2f);
    // Each new waypoint becomes the next of the one before it, and the last has none until another
    // tap.
    EXPECT_EQ(w[0]->GetNext(), w[1]);
    EXPECT_EQ(w[1]->GetNext(), w[2]);
    EXPECT_EQ(w[2]->GetNext(), nullptr);
    // The camera follower and the tool's current waypoint both move on to the newest one.
    EXPECT_EQ(seguimiento->target, &w[2]->transform());
    EXPECT_EQ(creador->script_waypoint, w[2]);
}

TEST_F(CreadorWaypointsTest, UnClicFueraDeLaCarreteraNoHaceNada) {
    Clic(Vec3(0, 0, 0));
    Clic(Vec3(0, 0, 60));   // grass
    Clic(Vec3(0, 0, 500));  // nothing at all
    EXPECT_EQ(creador->contador, 1);
    EXPECT_EQ(contenedor->children().size(), 1u);
    // The failed taps must also leave the follower on the only waypoint there is.
    EXPECT_EQ(seguimiento->target, &contenedor->children()[0]->transform());
}

TEST_F(CreadorWaypointsTest, LaListaCreceMasAllaDeMil) {
    // Past the old table of 1000 slots the tool keeps going.
    Clic(Vec3(0, 0, 0));  // the pointer then rests over the road
    // CrearWP is called directly to avoid two frames per tap. One tap and 1002 calls make 1003
    // waypoints, with indices up to 1002.
    for (int i = 1; i < 1003; ++i) creador->CrearWP();
    EXPECT_EQ(creador->contador, 1003);
    EXPECT_EQ(creador->array_scripts_waypoints.size(), 1003u);
    // A link between two entries beyond index 999 shows that chaining goes on there, not just
    // counting.
    EXPECT_EQ(creador->array_scripts_waypoints[1001]->GetNext(), creador->array_scripts_waypoints[1002]);
}

TEST_F(CreadorWaypointsTest, LaEsferaDesapareceAlEmpezar) {
    eng::Object* nodo = nullptr;
    // This replaces the scene from SetUp; the test needs only a node with two children.
    loadScene("NODO", [&](eng::Scene& s) {
        nodo = &s.createObject("Waypoint_0");
        nodo->addComponent<EliminarEsferaWaypoint>();
        s.createObject("Otro", nodo);
        s.createObject("Sphere", nodo);
    });
    // Both children are still there after the load, so the removal belongs to the frames that
    // follow. Otro was added first and stays, which shows that the sphere is not picked by being
    // the first child.
    ASSERT_EQ(nodo->children().size(), 2u);
    frames(2);
    ASSERT_EQ(nodo->children().size(), 1u);
    EXPECT_EQ(nodo->children()[0]->name(), "Otro");
}

}  // namespace
