// The grass under a circuit is left out only where the track's surfaces lie
// over it: from anywhere near the track, no point of the ground shows the sky
// through a hole.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <map>
#include <utility>
#include <vector>

#include "content/cars/CochesJugador.h"
#include "content/circuits/Circuitos.h"
#include "content/circuits/EscenarioCircuito.h"
#include "content/circuits/PlanoCircuito.h"
#include "content/opponents/CochesIA.h"
#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "engine/render/MeshRenderer.h"
#include "engine/store/Store.h"
#include "state/VariablesGlobales.h"
#include "support/EngineFixture.h"

namespace {

using namespace content::circuitos;
using eng::Vec2;
using eng::Vec3;

// The flat triangles drawn at the ground's or the road's height, and the
// land's, which rises from the ground, by 10 m square.
class Cubierta {
public:
    explicit Cubierta(const eng::Scene& s) {
        const float y = AjustesPlano::kAlturaCarretera;
        for (eng::MeshRenderer* r : s.findComponents<eng::MeshRenderer>()) {
            if (!r->drawn()) continue;
            const bool tierra = r->object().name() == "Relieve";
            const eng::Mat4 m = r->transform().localToWorld();
            const auto& ind = r->mesh->indices;
            for (std::size_t k = 0; k + 2 < ind.size(); k += 3) {
                std::array<Vec3, 3> t;
                bool llano = true;
                for (int j = 0; j < 3; ++j) {
                    t[j] = Vec3(m * eng::Vec4(r->mesh->positions[ind[k + j]], 1));
                    llano = llano && std::fabs(t[j].y - y) < 0.05f;
                }
                if (!llano && !tierra) continue;
                const Vec2 lo = glm::min(EnElPlano(t[0]), glm::min(EnElPlano(t[1]), EnElPlano(t[2])));
                const Vec2 hi = glm::max(EnElPlano(t[0]), glm::max(EnElPlano(t[1]), EnElPlano(t[2])));
                for (int z = Celda(lo.y); z <= Celda(hi.y); ++z)
                    for (int x = Celda(lo.x); x <= Celda(hi.x); ++x) celdas_[{x, z}].push_back(t);
            }
        }
    }
    bool Cubre(const Vec2& q) const {
        auto it = celdas_.find({Celda(q.x), Celda(q.y)});
        if (it == celdas_.end()) return false;
        for (const auto& t : it->second) {
            const Vec2 a = EnElPlano(t[0]), b = EnElPlano(t[1]), c = EnElPlano(t[2]);
            auto lado = [&](const Vec2& p0, const Vec2& p1) {
                return (p1.x - p0.x) * (q.y - p0.y) - (p1.y - p0.y) * (q.x - p0.x);
            };
            const float d0 = lado(a, b), d1 = lado(b, c), d2 = lado(c, a);
            if ((d0 >= -1e-3f && d1 >= -1e-3f && d2 >= -1e-3f) || (d0 <= 1e-3f && d1 <= 1e-3f && d2 <= 1e-3f))
                return true;
        }
        return false;
    }

private:
    static int Celda(float v) { return static_cast<int>(std::floor(v / 10)); }
    std::map<std::pair<int, int>, std::vector<std::array<Vec3, 3>>> celdas_;
};

class SueloVisibleTest : public testsupport::EngineTest, public ::testing::WithParamInterface<int> {
protected:
    SueloVisibleTest() {
        engine.setStore(eng::Store::inMemory());
        VariablesGlobales::Inicializar();
        content::registrarCochesJugador(engine);
        content::registrarCochesIA(engine);
        content::registrarCircuitos(engine);
    }
    ~SueloVisibleTest() override { VariablesGlobales::Inicializar(); }
};

TEST_P(SueloVisibleTest, NoHoleInTheGroundNearTheTrack) {
    const PlanoCircuito& p = Plano(GetParam());
    VariablesGlobales::modo_juego = std::string(VariablesGlobales::modo_vuelta_rapida);
    ASSERT_TRUE(engine.loadSceneNow(std::string(VariablesGlobales::tabla_circuitos[GetParam()].escena)));
    const Cubierta cubierta(scene());
    const DistanciaPista fuera(p);
    // Every 1.5 m over the track and 40 m either side of its walls.
    Vec2 lo(INFINITY), hi(-INFINITY);
    for (int i = 0; i < p.linea.tamano(); ++i) {
        lo = glm::min(lo, p.linea[i].p);
        hi = glm::max(hi, p.linea[i].p);
    }
    int vistos = 0, huecos = 0;
    Vec2 primero(0);
    for (float z = lo.y - 80; z < hi.y + 80; z += 1.5f)
        for (float x = lo.x - 80; x < hi.x + 80; x += 1.5f) {
            const Vec2 q(x, z);
            if (fuera(q) > 40) continue;
            ++vistos;
            if (cubierta.Cubre(q)) continue;
            if (huecos++ == 0) primero = q;
        }
    EXPECT_GT(vistos, 1000);
    EXPECT_EQ(huecos, 0) << "the first at " << primero.x << ", " << primero.y;
}

// A harbour street circuit, a park, a desert, a city, a river island and hills close to the track.
INSTANTIATE_TEST_SUITE_P(Circuitos, SueloVisibleTest, ::testing::Values(5, 11, 6, 12, 3, 17));

}  // namespace
