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
    eng::Object* pantalla = aro.find("PantallaVolante");
    ASSERT_TRUE(pantalla);

    // The display and, above it, seven shift lights left to right: three
    // green, three red, one blue; all one glowing draw on one picture.
    auto* r = pantalla->getComponent<eng::MeshRenderer>();
    ASSERT_TRUE(r && r->mesh && r->material() && r->material()->mainTexture());
    EXPECT_TRUE(r->material()->unlit);
    const eng::Mesh& m = *r->mesh;
    const eng::Texture& t = *r->material()->mainTexture();
    struct Luz {
        Vec3 centro;
        eng::Color color;
    };
    std::vector<Luz> luces;
    for (std::size_t q = 0; q + 3 < m.positions.size(); q += 4) {  // a quad's four corners
        const Vec3 centro = (m.positions[q] + m.positions[q + 1] + m.positions[q + 2] + m.positions[q + 3]) * 0.25f;
        const eng::Vec2 uv = m.uvs[q];
        const int x = std::min(t.width - 1, static_cast<int>(uv.x * t.width));
        const int y = std::min(t.height - 1, static_cast<int>(uv.y * t.height));
        const std::size_t i = static_cast<std::size_t>((y * t.width + x) * 4);
        luces.push_back({centro, {t.pixels[i] / 255.0f, t.pixels[i + 1] / 255.0f, t.pixels[i + 2] / 255.0f}});
    }
    ASSERT_EQ(luces.size(), 8u);
    const float pantalla_y = luces.front().centro.y;
    luces.erase(luces.begin());
    std::sort(luces.begin(), luces.end(), [](const Luz& a, const Luz& b) { return a.centro.x < b.centro.x; });
    for (std::size_t k = 0; k < luces.size(); ++k) {
        const eng::Color c = luces[k].color;
        const char* esperado = k < 3 ? "green" : (k < 6 ? "red" : "blue");
        const bool ok = k < 3 ? (c.g > c.r && c.g > c.b) : (k < 6 ? (c.r > c.g && c.r > c.b) : (c.b > c.r && c.b > c.g));
        EXPECT_TRUE(ok) << "light " << k << " should be " << esperado;
        EXPECT_GT(luces[k].centro.y, pantalla_y) << "light " << k << " should sit above the display";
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

// The first renderer whose triangles cross the sight line from `ojos` to
// `punto`, or null when nothing hides it.
const eng::MeshRenderer* QuienTapa(const Vec3& ojos, const Vec3& punto,
                                   const std::vector<eng::MeshRenderer*>& renderers) {
    for (const eng::MeshRenderer* r : renderers) {
        const eng::Mat4 m = r->transform().localToWorld();
        const eng::Mesh& malla = *r->mesh;
        for (std::size_t t = 0; t + 2 < malla.indices.size(); t += 3) {
            const Vec3 p0(m * eng::Vec4(malla.positions[malla.indices[t]], 1));
            const Vec3 p1(m * eng::Vec4(malla.positions[malla.indices[t + 1]], 1));
            const Vec3 p2(m * eng::Vec4(malla.positions[malla.indices[t + 2]], 1));
            if (Corta(ojos, punto, p0, p1, p2)) return r;
        }
    }
    return nullptr;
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
        const eng::MeshRenderer* r = QuienTapa(ojos, destino, Renderers());
        ASSERT_EQ(r, nullptr) << r->object().name() << " hides " << o.que;
    }
}

// The cockpit is open: from the driver's eyes nothing but the wheel itself
// stands before its lower rim, and the eyes sit well inside the helmet (its
// inside is never drawn; near its shell the facets would show as slivers).
TEST_P(CabinaCocheTest, TheDriverSeesTheWholeWheelFromInsideTheHelmet) {
    const Vec3 ojos = Parte("ObjetivoCamaraCabina_0").transform().position();
    eng::Object& casco = Parte("Mesh/Casco");
    const eng::Bounds b = casco.getComponent<eng::MeshRenderer>()->mesh->bounds();
    EXPECT_LT(glm::length(ojos - casco.transform().transformPoint(b.center)), b.extents.y - 0.03f)
        << "the eyes are not well inside the helmet";

    eng::Object& volante = Parte("VolanteMonoplazaPlayer");
    const eng::Bounds aro = Parte("VolanteMonoplazaPlayer/AroVolante").getComponent<eng::MeshRenderer>()->mesh->bounds();
    auto en_volante = [&volante](const eng::Object* o) {
        for (; o; o = o->parent())
            if (o == &volante) return true;
        return false;
    };
    std::vector<eng::MeshRenderer*> delante;
    for (eng::MeshRenderer* r : coche->getComponentsInChildren<eng::MeshRenderer>(false))
        if (&r->object() != &casco && !en_volante(&r->object())) delante.push_back(r);
    ASSERT_GT(delante.size(), 3u);
    // The rim's bottom edge, left, middle and right, a little inside its outline.
    for (float x : {-0.6f, 0.0f, 0.6f}) {
        const Vec3 local(aro.center.x + x * aro.extents.x, aro.min().y + 0.008f, aro.center.z);
        const Vec3 punto = volante.transform().transformPoint(local);
        const eng::MeshRenderer* r = QuienTapa(ojos, punto, delante);
        ASSERT_EQ(r, nullptr) << r->object().name() << " hides the wheel's lower rim at x " << x;
    }
}

// The whole wheel turns with the steering about its own forward axis: what
// turns with it stays close round that axis, or at full lock it would swing
// out through the body.
TEST_P(CabinaCocheTest, TheSteeringWheelTurnsAboutItsColumn) {
    eng::Object& volante = Parte("VolanteMonoplazaPlayer");
    for (eng::MeshRenderer* r : volante.getComponentsInChildren<eng::MeshRenderer>(true)) {
        if (&r->object() != &volante) continue;  // the rim and its parts sit in front, on the hub
        for (const Vec3& p : r->mesh->positions)
            ASSERT_LT(std::hypot(p.x, p.y), 0.03f) << r->mesh->name << " at z " << p.z << " lies off the column";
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
