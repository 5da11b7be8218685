// The walls' index that spares the player's set-back check its ray: it may
// answer "maybe" where no wall is, never "no" where a ray meets one.
#include <gtest/gtest.h>

#include <random>

#include "car/IndiceMuros.h"
#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/SphereCollider.h"
#include "support/EngineFixture.h"

namespace {

using eng::Vec3;

// Cargar builds the scene and then the index from it, so it must run before indice is asked
// anything. RayoVeMuro gives the true answer by casting the ray, against which the index is
// compared.
class IndiceMurosTest : public testsupport::EngineTest {
protected:
    // Wall pieces as a circuit lays them: under a turned parent, each turned,
    // stretched along its length and with its box off-centre; a road and a
    // board that are not walls.
    void Cargar(bool muro_redondo = false) {
        loadScene("MUROS", [muro_redondo](eng::Scene& s) {
            eng::Object& raiz = s.createObject("MuroDerecho");
            raiz.transform().setPositionAndRotation(Vec3(10, 0, -5), eng::eulerDegrees(0, 25, 0));
            for (int i = 0; i < 12; ++i) {
                eng::Object& m = s.createObject("Muro", &raiz);
                m.setTag("Muro");
                // Under the parent the pieces run from x = -80 to 74 in steps of 14, with z
                // cycling through 0, 9 and 18.
                m.transform().setLocalPosition(Vec3(i * 14.0f - 80, 0, (i % 3) * 9.0f));
                m.transform().setLocalRotation(eng::eulerDegrees(0, i * 31.0f, 0));
                m.transform().setLocalScale(Vec3(0.5f, 1, 12));
                // After scaling, the box is 0.75 wide, 2.5 high and 12 long, and spans y from -0.5
                // to 2. An index that ignored scale, offset or either rotation would place it
                // wrongly.
                m.addComponent<eng::BoxCollider>(Vec3(1.5f, 2.5f, 1), Vec3(0.25f, 0.75f, 0));
            }
            eng::Object& carretera = s.createObject("Carretera");
            carretera.addComponent<eng::BoxCollider>(Vec3(400, 1, 400), Vec3(0, -0.5f, 0));
            eng::Object& letrero = s.createObject("Letrero");
            letrero.transform().setPosition(Vec3(-30, 1, 40));
            letrero.addComponent<eng::BoxCollider>(Vec3(3, 3, 3));
            if (muro_redondo) {
                // A sphere with the wall tag is the piece the index has no box for.
                eng::Object& bola = s.createObject("Bolardo");
                bola.setTag("Muro");
                bola.transform().setPosition(Vec3(150, 1, 150));
                bola.addComponent<eng::SphereCollider>(0.5f);
            }
        });
        frames(1);
        indice.Construir(scene(), "Muro");
    }
    // All hits are examined, so something in front cannot hide a wall behind it. a and b must
    // differ, because the direction is divided by their distance.
    static bool RayoVeMuro(const Vec3& a, const Vec3& b) {
        const float largo = glm::length(b - a);
        for (const eng::RayHit& h : eng::Physics::raycastAll(a, (b - a) / largo, largo))
            if (const eng::Object* o = h.object(); o && o->compareTag("Muro")) return true;
        return false;
    }
    IndiceMuros indice;
};

TEST_F(IndiceMurosTest, NeverRulesOutAWallARayMeetsAndRulesOutMostOpenGround) {
    Cargar();
    EXPECT_EQ(indice.Cajas(), 12u);
    std::mt19937 azar(7);
    // Heights from 0.2 to 2.5 send some rays through the walls and some just over their top at 2.
    std::uniform_real_distribution<float> x(-100, 110), y(0.2f, 2.5f), d(-40, 40);
    int con_muro = 0, descartados = 0;
    for (int i = 0; i < 4000; ++i) {
        const Vec3 a(x(azar), y(azar), x(azar));
        const Vec3 b = a + Vec3(d(azar), 0, d(azar));
        const bool muro = RayoVeMuro(a, b);
        const bool quiza = indice.PuedeHaberMuro(a, b);
        // Only this direction is a rule. A maybe without a wall merely costs a ray, while a no
        // with a wall would lose a hit.
        if (muro) {
            ++con_muro;
            EXPECT_TRUE(quiza) << "a wall lies between (" << a.x << ", " << a.y << ", " << a.z << ") and (" << b.x
                               << ", " << b.y << ", " << b.z << ")";
        }
        if (!quiza) ++descartados;
    }
    // These two counts keep the test meaningful: enough rays must meet a wall, and an index that
    // answered maybe to everything would fail the second.
    EXPECT_GT(con_muro, 100);
    EXPECT_GT(descartados, 2000);
    // Grazing a piece's end and passing over its top.
    EXPECT_FALSE(indice.PuedeHaberMuro(Vec3(0, 30, 0), Vec3(10, 30, 10)));
    EXPECT_FALSE(indice.PuedeHaberMuro(Vec3(500, 1, 500), Vec3(520, 1, 500)));
}

TEST_F(IndiceMurosTest, AWallItCannotBoundMakesEveryAnswerAMaybe) {
    Cargar(true);
    // This is the same far segment that the index without the sphere rules out.
    EXPECT_TRUE(indice.PuedeHaberMuro(Vec3(500, 1, 500), Vec3(520, 1, 500)));
    // An index that was never built knows nothing about the walls, so it too must leave the
    // decision to the ray.
    IndiceMuros sin_construir;
    EXPECT_TRUE(sin_construir.PuedeHaberMuro(Vec3(500, 1, 500), Vec3(520, 1, 500)));
}

}  // namespace
