// The walls drawn in stretches: the merged meshes hold every triangle the
// pieces and boards drew (but the faces on the ground), facing the same way,
// with the same materials and shadows, in stretches the view can leave out.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <vector>

#include "content/circuits/MurosVisibles.h"
#include "content/circuits/PlanoCircuito.h"
#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/MeshRenderer.h"
#include "race/CreadorMuros.h"
#include "support/EngineFixture.h"

namespace {

using namespace content::circuitos;
using eng::Vec3;

// A triangle by its corners in mm, turned so that the least corner comes first (the winding kept).
using Triangulo = std::array<std::array<long, 3>, 3>;

std::vector<Triangulo> Triangulos(const eng::MeshRenderer& r) {
    std::vector<Triangulo> t;
    const eng::Mat4 m = r.transform().localToWorld();
    const bool espejo = glm::determinant(glm::mat3(m)) < 0;
    for (std::size_t k = 0; k + 2 < r.mesh->indices.size(); k += 3) {
        Triangulo tri;
        for (int j = 0; j < 3; ++j) {
            const Vec3 p = Vec3(m * eng::Vec4(r.mesh->positions[r.mesh->indices[k + j]], 1));
            tri[j] = {std::lround(p.x * 1000), std::lround(p.y * 1000), std::lround(p.z * 1000)};
        }
        if (espejo) std::swap(tri[1], tri[2]);
        std::rotate(tri.begin(), std::min_element(tri.begin(), tri.end()), tri.end());
        t.push_back(tri);
    }
    return t;
}

class MurosVisiblesTest : public testsupport::EngineTest {
protected:
    std::vector<eng::MaterialPtr> mats = {std::make_shared<eng::Material>("Muro"),
                                          std::make_shared<eng::Material>("Letrero")};

    // A closed wall through `puntos` (by default round a circle of 60 points on
    // the road's level), with or without the stretches; the pieces' own
    // drawing as the builder lays them.
    void Construir(bool en_tramos, std::vector<Vec3> puntos = {}) {
        if (puntos.empty())
            for (int k = 0; k < 60; ++k) {
                // Longer and shorter gaps: some pieces get a board.
                const float a = 2 * 3.14159265f * (k + ((k % 3) ? 0.0f : 0.4f)) / 60;
                puntos.push_back(Vec3(400 * std::cos(a), AjustesPlano::kAlturaCarretera, 400 * std::sin(a)));
            }
        loadScene(en_tramos ? "TRAMOS" : "PIEZAS", [this, en_tramos, &puntos](eng::Scene& s) {
            eng::Object& raiz = s.createObject("MuroDerecho");
            auto& c = raiz.addComponent<CreadorMuros>();
            auto caja = eng::Mesh::box(Vec3(1, 3, 1));
            for (Vec3& q : caja->positions) q.y += 1.5f;
            c.prefab_muro = [this, caja](eng::Scene& sc) -> eng::Object& {
                eng::Object& o = sc.createObject("Muro");
                o.addComponent<eng::MeshRenderer>(caja, mats[0]);
                o.addComponent<eng::BoxCollider>(Vec3(1, 3, 1), Vec3(0, 1.5f, 0));
                return o;
            };
            auto tablero = eng::Mesh::box(Vec3(0.3f, 2, 8));
            for (Vec3& q : tablero->positions) q.y += 2.2f;
            c.prefab_letrero_20 = [this, tablero](eng::Scene& sc) -> eng::Object& {
                eng::Object& o = sc.createObject("Letrero");
                o.addComponent<eng::MeshRenderer>(tablero, mats[1]).castShadows = false;
                return o;
            };
            for (const Vec3& q : puntos) {
                eng::Object& punto = s.createObject("PuntoMuro", &raiz);
                punto.transform().setPosition(q);
                c.array_puntos.push_back(&punto);
            }
            if (en_tramos) s.createObject("MurosVisibles").addComponent<MurosVisibles>();
        });
        frames(2);
    }

    // What is drawn, by material and shadow.
    std::map<std::pair<std::string, bool>, std::vector<Triangulo>> Dibujado() {
        std::map<std::pair<std::string, bool>, std::vector<Triangulo>> d;
        for (eng::MeshRenderer* r : scene().findComponents<eng::MeshRenderer>()) {
            if (!r->drawn()) continue;
            auto t = Triangulos(*r);
            auto& v = d[{r->material()->name, r->castShadows}];
            v.insert(v.end(), t.begin(), t.end());
        }
        for (auto& [k, v] : d) std::sort(v.begin(), v.end());
        return d;
    }
};

TEST_F(MurosVisiblesTest, EveryPieceAndBoardIsDrawnInAFewStretches) {
    Construir(false);
    auto piezas = Dibujado();
    const long suelo = std::lround(AjustesPlano::kAlturaCarretera * 1000);
    // The faces lying on the ground go; boards stand clear of it.
    auto& muro = piezas[{"Muro", true}];
    const std::size_t antes = muro.size();
    muro.erase(std::remove_if(muro.begin(), muro.end(),
                              [&](const Triangulo& t) {
                                  return t[0][1] == suelo && t[1][1] == suelo && t[2][1] == suelo;
                              }),
               muro.end());
    ASSERT_EQ(antes - muro.size(), 60u * 2);
    ASSERT_GT((piezas[{"Letrero", false}].size()), 0u);

    Construir(true);
    EXPECT_EQ(Dibujado(), piezas);
    std::size_t tramos = 0;
    for (eng::MeshRenderer* r : scene().findComponents<eng::MeshRenderer>()) {
        if (!r->drawn()) continue;
        EXPECT_NE(r->object().name(), "Muro");
        EXPECT_NE(r->object().name(), "Letrero");
        if (r->object().name() != "TramoMuro") continue;
        ++tramos;
        const eng::Bounds b = r->worldBounds();
        EXPECT_LE(std::max(b.extents.x, b.extents.z) * 2, AjustesMurosVisibles::kTramo + 1e-3f);
    }
    // 2.5 km of wall in 60 pieces: a few dozen stretches at most.
    EXPECT_GE(tramos, 2500u / 180);
    EXPECT_LE(tramos, 30u);
    // The pieces still stand for the cars to hit.
    int cajas = 0;
    for (eng::Object* o : scene().objects())
        if (o->name() == "Muro") cajas += o->getComponent<eng::BoxCollider>() != nullptr;
    EXPECT_EQ(cajas, 60);
}

TEST_F(MurosVisiblesTest, APieceLongerThanAStretchStaysAsItIs) {
    // Merged into the world's frame, a long low piece would read as flat ground
    // to the shadow map and cast no shadow.
    const float y = AjustesPlano::kAlturaCarretera;
    Construir(true, {Vec3(0, y, 0), Vec3(300, y, 0), Vec3(300, y, 20), Vec3(0, y, 20)});
    int largas = 0, tramos = 0;
    for (eng::MeshRenderer* r : scene().findComponents<eng::MeshRenderer>()) {
        if (!r->drawn()) continue;
        largas += r->object().name() == "Muro";
        tramos += r->object().name() == "TramoMuro";
    }
    EXPECT_EQ(largas, 2);
    EXPECT_EQ(tramos, 2);  // the two short ends, 300 m apart
}

}  // namespace
