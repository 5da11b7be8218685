// The race's look on the real scenes: the single-seater's meshes are whole and
// turned outwards, the start gantry's lamps light with the start lights, the
// road darkens while the track is wet and dries back, and a clear night is dark.
#include <gtest/gtest.h>

#include <string>

#include "content/cars/CochesJugador.h"
#include "content/cars/FormaMonoplaza.h"
#include "content/circuits/AparienciaClima.h"
#include "content/circuits/Circuitos.h"
#include "content/circuits/LucesSalida.h"
#include "content/opponents/CochesIA.h"
#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "engine/render/RenderSettings.h"
#include "engine/screen/ScreenElements.h"
#include "engine/store/Store.h"
#include "race/ClimaCarrera.h"
#include "race/GestionarSalida.h"
#include "state/VariablesGlobales.h"
#include "support/EngineFixture.h"

namespace {

using content::circuitos::AspectoPistaMojada;
using content::circuitos::LucesPortico;

// Signed volume: positive when the triangles' cross products point outwards.
double Volumen(const eng::Mesh& m) {
    // Each triangle adds a · (b × c), six times the signed volume of the tetrahedron it forms with
    // the origin. The sum is not divided by six because callers only test its sign.
    double v = 0;
    // The bound t + 2 takes whole triangles only, so an empty mesh gives 0 and fails a "greater
    // than 0" check.
    for (std::size_t t = 0; t + 2 < m.indices.size(); t += 3)
        v += glm::dot(m.positions[m.indices[t]], glm::cross(m.positions[m.indices[t + 1]], m.positions[m.indices[t + 2]]));
    return v;
}

TEST(FormaMonoplazaTest, EveryMeshIsWholeTurnedOutwardsAndWithinTheCar) {
    // The last measure shifts the car's vertical origin. Both values must give the same car, so
    // the height checks below add origen back: with 0.8 the body's lowest point is expected near
    // -0.68, which is 0.12 again.
    for (float origen : {0.0f, 0.8f}) {
        const content::FormaMonoplaza f = content::CrearFormaMonoplaza({1.8f, 0.8f, 0.33f, 0.36f, origen}, "Prueba");
        for (const eng::MeshPtr& m : {f.carroceria, f.alerones, f.cabina, f.neumatico, f.llanta}) {
            SCOPED_TRACE(m->name);
            ASSERT_FALSE(m->indices.empty());
            EXPECT_EQ(m->normals.size(), m->positions.size());
            EXPECT_EQ(m->uvs.size(), m->positions.size());
            // This has to come before the winding loop, which reads positions through these
            // indices. ASSERT leaves the test at the first bad index, so that loop never reads
            // past the end of the positions.
            for (std::uint32_t i : m->indices) ASSERT_LT(i, m->positions.size());
            // Smooth normals that agree with the winding: light falls on the outside.
            std::size_t fuera = 0, triangulos = m->indices.size() / 3;
            for (std::size_t t = 0; t < m->indices.size(); t += 3) {
                const eng::Vec3 &a = m->positions[m->indices[t]], &b = m->positions[m->indices[t + 1]],
                                &c = m->positions[m->indices[t + 2]];
                // The sum is left unnormalised, since only the sign of its dot product with the
                // face's cross product matters.
                const eng::Vec3 n = m->normals[m->indices[t]] + m->normals[m->indices[t + 1]] + m->normals[m->indices[t + 2]];
                // A triangle with no area has a zero cross product and counts as facing outwards,
                // because the comparison includes 0.
                if (glm::dot(glm::cross(b - a, c - a), n) >= 0) ++fuera;
            }
            // Multiplying before the integer division keeps the threshold close to nine tenths: 25
            // triangles give 225 / 10 = 22, so at least 23 must agree.
            EXPECT_GT(fuera, triangulos * 9 / 10);  // a piece turned inside out would be near none
        }
        EXPECT_GT(Volumen(*f.carroceria), 0);
        EXPECT_GT(Volumen(*f.neumatico), 0);
        // The body stays between the wings' tips and on the ground's side of 1.1 m.
        const eng::Bounds b = f.carroceria->bounds();
        EXPECT_LT(b.max().z, 2.7f);
        EXPECT_GT(b.min().z, -2.5f);
        EXPECT_NEAR(b.min().y + origen, 0.12f, 0.03f);
        EXPECT_LT(b.max().y + origen, 1.1f);
        const eng::Bounds r = f.neumatico->bounds();
        // Extents are half sizes: the 0.33 passed in is the tyre's radius and comes back whole in
        // y, while the 0.36 width comes back as 0.18 in x, the direction of the axle.
        EXPECT_NEAR(r.extents.y, 0.33f, 0.005f);
        EXPECT_NEAR(r.extents.x, 0.18f, 0.01f);
    }
}

// The coarse form drawn far away: whole and turned outwards like the full one,
// much lighter, and inside the full form's box to a centimetre (the renderer
// culls a car by that box).
TEST(FormaMonoplazaTest, TheFarFormIsWholeLighterAndInsideTheFullOne) {
    const content::MedidasMonoplaza medidas{1.8f, 0.8f, 0.33f, 0.36f, 0.5f};
    const content::FormaMonoplaza cerca = content::CrearFormaMonoplaza(medidas, "Prueba", 20);
    const content::FormaMonoplaza lejos = content::CrearFormaMonoplazaLejana(medidas, "Prueba");
    // Each full piece is paired with its coarse one. The cabina piece is not among the pairs, so
    // it counts in neither total.
    const std::pair<eng::MeshPtr, eng::MeshPtr> piezas[] = {{cerca.carroceria, lejos.carroceria},
                                                            {cerca.alerones, lejos.alerones},
                                                            {cerca.neumatico, lejos.neumatico},
                                                            {cerca.llanta, lejos.llanta}};
    std::size_t total_cerca = 0, total_lejos = 0;
    for (const auto& [full, coarse] : piezas) {
        SCOPED_TRACE(coarse->name);
        EXPECT_NE(coarse->name, full->name);
        ASSERT_FALSE(coarse->indices.empty());
        EXPECT_EQ(coarse->normals.size(), coarse->positions.size());
        EXPECT_EQ(coarse->uvs.size(), coarse->positions.size());
        for (std::uint32_t i : coarse->indices) ASSERT_LT(i, coarse->positions.size());
        const eng::Bounds b = full->bounds(), c = coarse->bounds();
        for (int k = 0; k < 3; ++k) {
            EXPECT_GE(c.min()[k], b.min()[k] - 0.01f) << "axis " << k;
            EXPECT_LE(c.max()[k], b.max()[k] + 0.01f) << "axis " << k;
            // The box checks alone would pass a shrunken piece, so each half size must also exceed
            // 80% of the full one: a half width of 0.18 needs more than 0.144.
            EXPECT_GT(c.extents[k], b.extents[k] * 0.8f) << "axis " << k;  // the same size seen from afar
        }
        total_cerca += full->indices.size();
        total_lejos += coarse->indices.size();
    }
    EXPECT_GT(Volumen(*lejos.carroceria), 0);
    EXPECT_GT(Volumen(*lejos.neumatico), 0);
    // Both totals count indices, three to a triangle, so the ratio is that of triangles. The limit
    // holds for the sum of the pieces: one piece may keep more than half if the others make up for
    // it.
    EXPECT_LT(total_lejos * 2, total_cerca);
}

// The constructor registers cars and circuits so that each test can load a real circuit by its
// scene name.
class AparienciaCarreraTest : public testsupport::EngineTest {
protected:
    AparienciaCarreraTest() {
        engine.setStore(eng::Store::inMemory());
        VariablesGlobales::Inicializar();
        content::registrarCochesJugador(engine);
        content::registrarCochesIA(engine);
        content::registrarCircuitos(engine);
    }
    // The globals are static and outlive the fixture. Without this reset the night flag set by the
    // last test would carry over into whatever runs next.
    ~AparienciaCarreraTest() override { VariablesGlobales::Inicializar(); }
};

TEST_F(AparienciaCarreraTest, TheGantryLampsLightWithTheStartLights) {
    ASSERT_TRUE(engine.loadSceneNow("CIRCUITO_ITALIA"));
    auto* portico = scene().find("PorticoSalida");
    ASSERT_TRUE(portico);
    auto* luces = portico->getComponent<LucesPortico>();
    ASSERT_TRUE(luces && luces->salida);
    GestionarSalida& salida = *luces->salida;
    // Screen light k is matched with gantry lamp k, so the order of this array is part of what is
    // tested.
    eng::ScreenTexture* pantalla[5] = {salida.semaforo_1, salida.semaforo_2, salida.semaforo_3, salida.semaforo_4,
                                       salida.semaforo_5};
    bool visto_encendido[5] = {};
    // Twelve simulated seconds, 720 frames, stepped singly so that a lamp lagging its screen light
    // by even one frame is caught.
    for (int f = 0; f < 60 * 12; ++f) {
        frames(1, 1.0f / 60);
        for (int k = 0; k < 5; ++k) {
            ASSERT_TRUE(pantalla[k] && luces->lamparas[k]);
            EXPECT_EQ(luces->lamparas[k]->activeSelf(), pantalla[k]->object().activeSelf()) << "lamp " << k << " frame " << f;
            visto_encendido[k] |= luces->lamparas[k]->activeSelf();
        }
    }
    // Lamps and screen lights that both stayed off would agree on every frame, so each lamp must
    // also have been lit at some point.
    for (int k = 0; k < 5; ++k) EXPECT_TRUE(visto_encendido[k]) << k;
    for (int k = 0; k < 5; ++k) EXPECT_FALSE(luces->lamparas[k]->activeSelf()) << "lights out after the start";
}

TEST_F(AparienciaCarreraTest, TheRoadDarkensWhileWetAndDriesBack) {
    ASSERT_TRUE(engine.loadSceneNow("CIRCUITO_MONACO"));
    frames(1);
    auto* mojada = scene().find("GameLogic")->getComponent<AspectoPistaMojada>();
    ASSERT_TRUE(mojada && mojada->clima && mojada->asfalto);
    // The dry red channel is read before the track is wetted, as the baseline for the return at
    // the end.
    const float seca = mojada->asfalto->color.r;
    mojada->clima->PistaSeca(false);
    frames(60 * 5, 1.0f / 60);
    // The red channel is compared with kOscurecer itself, not with a fraction of seca.
    EXPECT_NEAR(mojada->asfalto->color.r, AspectoPistaMojada::kOscurecer, 0.01f);
    EXPECT_GT(mojada->asfalto->shininess, 0);
    mojada->clima->PistaSeca(true);
    frames(60 * 5, 1.0f / 60);
    // Drying must restore the starting colour to within float rounding, a far tighter check than
    // the 0.01 allowed while wet, so a colour that drifts over a wet and dry cycle fails.
    EXPECT_FLOAT_EQ(mojada->asfalto->color.r, seca);
    EXPECT_EQ(mojada->asfalto->shininess, 0);
}

TEST_F(AparienciaCarreraTest, AClearNightIsDarkerThanTheDay) {
    ASSERT_TRUE(engine.loadSceneNow("CIRCUITO_MONACO"));
    frames(2);
    const eng::Color dia = scene().service<eng::RenderSettings>().ambientLight;
    // The flag changes between the two loads, so the same circuit is loaded once by day and once
    // by night. The day colour was copied beforehand and does not depend on the first scene.
    VariablesGlobales::noche = true;
    ASSERT_TRUE(engine.loadSceneNow("CIRCUITO_MONACO"));
    frames(2);
    const eng::Color noche = scene().service<eng::RenderSettings>().ambientLight;
    EXPECT_LT(noche.r + noche.g + noche.b, 0.5f * (dia.r + dia.g + dia.b));
}

}  // namespace
