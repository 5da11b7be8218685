// The player car's cockpit: its named parts where the race components look
// for them, a cheap and shadowless build that physics never sees, and a
// driver who can still see the nose, the front tyres and both mirrors.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "content/cars/CochesJugador.h"
#include "content/cars/TexturasCabina.h"
#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "engine/physics/WheelCollider.h"
#include "engine/render/MeshRenderer.h"
#include "engine/store/Store.h"
#include "race/EfectoMovimientoOnboard.h"
#include "race/EfectoTemblorCamara.h"
#include "state/TextoJuego.h"
#include "state/VariablesGlobales.h"
#include "support/EngineFixture.h"

namespace {

using eng::Vec3;

// The cockpit's own objects: all drawn only for the driver's views.
constexpr const char* kPiezasCabina[] = {"Mesh/EntornoCabina", "Mesh/AcolchadoCabina", "Mesh/Espejos",
                                         "VolanteMonoplazaPlayer"};

class CabinaCocheTest : public testsupport::EngineTest, public ::testing::WithParamInterface<int> {
protected:
    void SetUp() override {
        engine.setStore(eng::Store::inMemory());
        VariablesGlobales::Inicializar();
        TextoJuego::Inicializar();
        content::registrarCochesJugador(engine);
        loadScene("Cabina", [this](eng::Scene& s) { coche = &content::construirCochePlayer(s, GetParam()); });
        ASSERT_NE(coche, nullptr);
    }
    eng::Object& Parte(const char* ruta) const {
        eng::Object* o = coche->find(ruta);
        if (!o) ADD_FAILURE() << "the car lacks " << ruta;
        return o ? *o : *coche;
    }
    std::vector<eng::MeshRenderer*> Renderers() const {
        std::vector<eng::MeshRenderer*> r;
        for (const char* ruta : kPiezasCabina)
            for (auto* m : Parte(ruta).getComponentsInChildren<eng::MeshRenderer>(true)) r.push_back(m);
        return r;
    }
    eng::Object* coche = nullptr;
};

TEST_P(CabinaCocheTest, KeepsEveryNamedPartUnderItsParentAndTheEffectsFindThem) {
    for (const char* anclaje : {"ObjetivoCamaraCabina_0", "ObjetivoCamaraCabina_1", "ObjetivoCamaraCabina_2",
                                "ObjetivoCamaraExterior", "VolanteMonoplazaPlayer", "Mesh"})
        EXPECT_EQ(Parte(anclaje).parent(), coche) << anclaje;
    eng::Object& aro = Parte("VolanteMonoplazaPlayer/AroVolante");
    EXPECT_TRUE(aro.find("PantallaVolante"));

    // Seven shift lights left to right: three green, three red, one blue.
    std::vector<eng::Object*> luces;
    for (eng::Object* o : aro.children())
        if (o->name() == "LuzCambio") luces.push_back(o);
    ASSERT_EQ(luces.size(), 7u);
    for (std::size_t k = 0; k < luces.size(); ++k) {
        const eng::Color c = luces[k]->getComponent<eng::MeshRenderer>()->material()->color;
        const char* esperado = k < 3 ? "green" : (k < 6 ? "red" : "blue");
        const bool ok = k < 3 ? (c.g > c.r && c.g > c.b) : (k < 6 ? (c.r > c.g && c.r > c.b) : (c.b > c.r && c.b > c.g));
        EXPECT_TRUE(ok) << "light " << k << " should be " << esperado;
        if (k > 0) {
            EXPECT_GT(luces[k]->transform().localPosition().x, luces[k - 1]->transform().localPosition().x);
        }
    }

    auto* vaiven = coche->getComponent<EfectoMovimientoOnboard>();
    ASSERT_TRUE(vaiven);
    EXPECT_EQ(vaiven->volante, &aro);
    EXPECT_EQ(vaiven->casco, coche->find("Mesh/Casco"));
    auto* temblor = coche->getComponent<EfectoTemblorCamara>();
    ASSERT_TRUE(temblor);
    ASSERT_GE(temblor->array_puntos_objetivos_camara.size(), 3u);
    for (int k = 0; k < 3; ++k)
        EXPECT_EQ(temblor->array_puntos_objetivos_camara[k]->name(), "ObjetivoCamaraCabina_" + std::to_string(k));
}

TEST_P(CabinaCocheTest, StaysWithinItsTriangleBudgetCastsNoShadowAndHasNoCollider) {
    std::size_t triangulos = 0;
    for (eng::MeshRenderer* r : Renderers()) {
        ASSERT_TRUE(r->mesh) << r->object().name();
        triangulos += r->mesh->indices.size() / 3;
        EXPECT_FALSE(r->castShadows) << r->object().name();
        EXPECT_EQ(r->object().getComponent<eng::Collider>(), nullptr) << r->object().name();
        EXPECT_EQ(r->object().getComponent<eng::WheelCollider>(), nullptr) << r->object().name();
        EXPECT_EQ(r->object().getComponent<eng::RigidBody>(), nullptr) << r->object().name();
        // Every vertex carries a normal and a texture coordinate, every index a vertex.
        const eng::Mesh& m = *r->mesh;
        EXPECT_EQ(m.normals.size(), m.positions.size()) << m.name;
        EXPECT_EQ(m.uvs.size(), m.positions.size()) << m.name;
        for (std::uint32_t i : m.indices) ASSERT_LT(i, m.positions.size()) << m.name;
    }
    EXPECT_GT(triangulos, 500u) << "the cockpit is back to a few boxes";
    EXPECT_LE(triangulos, 5000u) << "the cockpit is too heavy for the software renderer";
}

// Whether the segment a-b crosses triangle p0 p1 p2 (either side).
bool Corta(const Vec3& a, const Vec3& b, const Vec3& p0, const Vec3& p1, const Vec3& p2) {
    const Vec3 d = b - a, e1 = p1 - p0, e2 = p2 - p0;
    const Vec3 h = glm::cross(d, e2);
    const float det = glm::dot(e1, h);
    if (std::fabs(det) < 1e-12f) return false;
    const Vec3 s = a - p0;
    const float u = glm::dot(s, h) / det;
    if (u < 0 || u > 1) return false;
    const Vec3 q = glm::cross(s, e1);
    const float v = glm::dot(d, q) / det;
    if (v < 0 || u + v > 1) return false;
    const float t = glm::dot(e2, q) / det;
    return t > 0 && t < 1;
}

TEST_P(CabinaCocheTest, FromTheDriversEyesTheNoseTheFrontTyresAndTheMirrorsShow) {
    const Vec3 ojos = Parte("ObjetivoCamaraCabina_0").transform().position();
    struct Objetivo {
        const char* que;
        Vec3 punto;  // in the car's space
    };
    const Objetivo objetivos[] = {
        {"the nose's tip", {0, 0.32f, 2.6f}},
        {"the right front tyre's top", {0.8f, 0.66f, 1.8f}},
        {"the left front tyre's top", {-0.8f, 0.66f, 1.8f}},
        {"the right mirror", {0.47f, 0.715f, 1.012f}},
        {"the left mirror", {-0.47f, 0.715f, 1.012f}},
    };
    const eng::Mat4 al_mundo = coche->transform().localToWorld();
    for (const Objetivo& o : objetivos) {
        const Vec3 destino(al_mundo * eng::Vec4(o.punto, 1));
        for (eng::MeshRenderer* r : Renderers()) {
            const eng::Mat4 m = r->transform().localToWorld();
            const eng::Mesh& malla = *r->mesh;
            for (std::size_t t = 0; t + 2 < malla.indices.size(); t += 3) {
                const Vec3 p0(m * eng::Vec4(malla.positions[malla.indices[t]], 1));
                const Vec3 p1(m * eng::Vec4(malla.positions[malla.indices[t + 1]], 1));
                const Vec3 p2(m * eng::Vec4(malla.positions[malla.indices[t + 2]], 1));
                ASSERT_FALSE(Corta(ojos, destino, p0, p1, p2)) << r->object().name() << " hides " << o.que;
            }
        }
    }
}

INSTANTIATE_TEST_SUITE_P(TresCoches, CabinaCocheTest, ::testing::Values(0, 1, 2));

// A repeating texture must meet itself at its edges, or the seams show as a grid.
TEST(TexturasCabinaTest, TheCarbonWeaveTilesWithoutSeams) {
    const eng::TexturePtr t = content::texturaCarbonoCabina();
    ASSERT_TRUE(t->repeat);
    auto gris = [&t](int x, int y) { return static_cast<int>(t->pixels[static_cast<std::size_t>((y * t->width + x) * 4)]); };
    auto salto = [&](int x0, int x1, int y0, int y1) {  // mean step between two columns or two rows
        double s = 0;
        for (int k = 0; k < t->width; ++k)
            s += x0 >= 0 ? std::abs(gris(x0, k) - gris(x1, k)) : std::abs(gris(k, y0) - gris(k, y1));
        return s / t->width;
    };
    // No harder step at the edges than the weave makes anywhere inside the tile.
    double columnas = 0, filas = 0;
    for (int k = 1; k < t->width; ++k) {
        columnas = std::max(columnas, salto(k - 1, k, 0, 0));
        filas = std::max(filas, salto(-1, -1, k - 1, k));
    }
    EXPECT_LE(salto(t->width - 1, 0, 0, 0), columnas * 1.05) << "seam between the right and left edges";
    EXPECT_LE(salto(-1, -1, t->height - 1, 0), filas * 1.05) << "seam between the top and bottom edges";
}

}  // namespace
