// The trackside of the real circuits: it adds nothing the cars can hit beyond
// the ground, nothing stands on the track, it stays within a few draws and a
// vertex budget, and no two circuits share a look.
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <utility>
#include <vector>
#include <string>

#include "content/circuits/EscenarioCircuito.h"
#include "content/circuits/DecoradoPista.h"
#include "content/circuits/PlanoCircuito.h"
#include "content/circuits/TemaCircuito.h"
#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "engine/physics/Collider.h"
#include "engine/render/MeshRenderer.h"
#include "support/EngineFixture.h"

namespace {

using namespace content::circuitos;

// The pieces of the trackside and what each may cost at most on any circuit.
struct Coste {
    std::size_t objetos = 0, vertices = 0;
};

class EscenarioCircuitoTest : public testsupport::EngineTest {
protected:
    void Construir(int indice) {
        loadScene("Escenario" + std::to_string(indice), [indice](eng::Scene& s) { Escenario(s, Plano(indice)); });
    }
    // What is drawn under each root object of the scenery.
    std::map<std::string, Coste> Costes() {
        std::map<std::string, Coste> c;
        for (eng::MeshRenderer* r : scene().findComponents<eng::MeshRenderer>()) {
            const eng::Object* raiz = &r->object();
            while (raiz->parent()) raiz = raiz->parent();
            Coste& k = c[raiz->name()];
            ++k.objetos;
            k.vertices += r->mesh->positions.size();
        }
        return c;
    }
};

// One circuit of each kind of land: harbour town, parkland, desert, city at
// night, forest hills, river island.
const int kCircuitos[] = {5, 11, 6, 12, 10, 3};

// How far inside the walls a ground point lies (negative: outside them), by
// the nearest centreline sample and the walls across it there.
class DentroDeMuros {
public:
    explicit DentroDeMuros(const PlanoCircuito& p) : p_(p) {
        for (int i = 0; i < p.linea.tamano(); ++i) celdas_[Celda(p.linea[i].p)].push_back(i);
    }
    float operator()(const eng::Vec2& q) const {
        float mejor = INFINITY, dentro = -INFINITY;
        const auto [cx, cz] = Celda(q);
        for (int z = cz - 1; z <= cz + 1; ++z)
            for (int x = cx - 1; x <= cx + 1; ++x) {
                auto it = celdas_.find({x, z});
                if (it == celdas_.end()) continue;
                for (int i : it->second) {
                    const float dist = glm::length(q - p_.linea[i].p);
                    if (dist >= mejor) continue;
                    mejor = dist;
                    const float o = glm::dot(q - p_.linea[i].p, Derecha(p_.linea[i].t));
                    dentro = o > 0 ? p_.Muro(i, 1) - o : p_.Muro(i, -1) + o;
                }
            }
        return dentro;
    }

private:
    static std::pair<int, int> Celda(const eng::Vec2& q) {
        return {static_cast<int>(std::floor(q.x / 40)), static_cast<int>(std::floor(q.y / 40))};
    }
    const PlanoCircuito& p_;
    std::map<std::pair<int, int>, std::vector<int>> celdas_;
};

TEST_F(EscenarioCircuitoTest, NothingToHitButTheGroundAndNothingOnTheTrack) {
    using A = AjustesPlano;
    for (int indice : kCircuitos) {
        SCOPED_TRACE(Plano(indice).escena);
        Construir(indice);
        for (eng::Collider* c : scene().findComponents<eng::Collider>())
            EXPECT_EQ(c->object().name(), "Suelo") << "a collider on " << c->object().name();
        // Inside the walls only the tyre walls in front of them stand up from
        // the road; paint and rubber lie flat on it.
        const DentroDeMuros dentro(Plano(indice));
        std::map<std::string, int> sobre_pista;
        for (eng::MeshRenderer* r : scene().findComponents<eng::MeshRenderer>()) {
            const eng::Mat4 m = r->transform().localToWorld();
            for (const eng::Vec3& local : r->mesh->positions) {
                const eng::Vec3 q = eng::Vec3(m * eng::Vec4(local, 1));
                if (q.y > A::kAlturaCarretera + 0.05f && dentro(EnElPlano(q)) > AjustesDecorado::kFondoNeumaticos + 0.05f)
                    ++sobre_pista[r->object().name()];
            }
        }
        EXPECT_TRUE(sobre_pista.empty()) << sobre_pista.begin()->first << " has " << sobre_pista.begin()->second
                                         << " vertices standing on the track";
    }
}

TEST_F(EscenarioCircuitoTest, TheTracksideIsAFewMergedMeshes) {
    // Hundreds of trees, tyres and blocks: merged by material and stretch of
    // circuit, so a few hundred draws at most over the whole circuit.
    const std::map<std::string, Coste> kMaximo = {
        {"Paisaje", {160, 80000}}, {"DecoradoPista", {200, 50000}}};
    for (int indice : kCircuitos) {
        SCOPED_TRACE(Plano(indice).escena);
        Construir(indice);
        const std::map<std::string, Coste> c = Costes();
        for (const auto& [raiz, maximo] : kMaximo) {
            SCOPED_TRACE(raiz);
            ASSERT_TRUE(c.count(raiz));  // every circuit has land and track-side pieces
            EXPECT_GT(c.at(raiz).objetos, 0u);
            EXPECT_LE(c.at(raiz).objetos, maximo.objetos);
            EXPECT_LE(c.at(raiz).vertices, maximo.vertices);
        }
        if (c.count("EdificioBoxes")) EXPECT_LE(c.at("EdificioBoxes").objetos, 3u);
        // The tyre walls line the outside of the bends.
        int con_neumaticos = 0;
        for (int i = 0; i < Plano(indice).linea.tamano(); ++i)
            con_neumaticos += ConNeumaticos(Plano(indice), i, 1) || ConNeumaticos(Plano(indice), i, -1);
        EXPECT_GT(con_neumaticos, Plano(indice).linea.tamano() / 20);
    }
}

// How many of the things a player sees from the grid differ between two themes.
int Diferencias(const TemaCircuito& a, const TemaCircuito& b) {
    auto color = [](const eng::Color& x, const eng::Color& y) {
        return std::fabs(x.r - y.r) + std::fabs(x.g - y.g) + std::fabs(x.b - y.b) > 0.15f;
    };
    auto especies = [](const TemaCircuito& t) { return static_cast<int>(t.pinos * 2.99f) * 3 + static_cast<int>(t.palmeras * 2.99f); };
    return (a.relieve != b.relieve) + color(a.color_relieve, b.color_relieve) + (especies(a) != especies(b)) +
           ((a.edificios > 0) != (b.edificios > 0)) + ((a.abertura_agua > 0) != (b.abertura_agua > 0)) +
           (a.hitos != b.hitos) + color(a.techo_gradas, b.techo_gradas) + color(a.banda_neumaticos, b.banda_neumaticos) +
           color(a.pintura, b.pintura) + color(a.banda_muro, b.banda_muro) + color(a.piano, b.piano);
}

TEST(TemaCircuitoTest, NoTwoCircuitsShareALook) {
    for (int a = 0; a < 18; ++a)
        for (int b = a + 1; b < 18; ++b)
            EXPECT_GE(Diferencias(Tema(a), Tema(b)), 3) << Plano(a).escena << " and " << Plano(b).escena;
}

}  // namespace
