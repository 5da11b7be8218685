// The chase rig behind a target: where it settles, how it turns, and that a
// distance that is not a number never moves it to an undefined place.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "race/CarSmoothFollow.h"
#include "support/EngineFixture.h"

namespace {

// Places a target at a fixed point, lets the chase rig run for simulated seconds and compares
// where it ends up with a position computed from heading, distance and height. The tests on the
// rig first let it settle, so that later changes start from rest. The last test drives the static
// smoothing function directly, without a scene.
class CamaraSeguimientoTest : public testsupport::EngineTest {
protected:
    void Cargar(float rumbo) {
        loadScene("camara", [&](eng::Scene& s) {
            objetivo = &s.createObject("ObjetivoCamaraExterior");
            objetivo->transform().setPositionAndRotation({10, 1, 20}, eng::eulerDegrees(0, rumbo, 0));
            rig = &s.createObject("CamaraExterior").addComponent<CarSmoothFollow>();
        });
    }
    // The point behind the target, where heading 0 looks along +z. For heading 90, distance 5 and
    // height 1.5 the offset is (-5, 1.5, 0), so a target at (10, 1, 20) gives (5, 2.5, 20).
    eng::Vec3 Esperada(float rumbo, float distancia, float altura) const {
        const float a = rumbo * eng::kDeg2Rad;
        return objetivo->transform().position() + eng::Vec3(-std::sin(a) * distancia, altura, -std::cos(a) * distancia);
    }
    eng::Object* objetivo = nullptr;
    CarSmoothFollow* rig = nullptr;
};

TEST_F(CamaraSeguimientoTest, SettlesBehindTheTargetAtItsDistanceAndHeightLookingAtIt) {
    for (float rumbo : {0.0f, 90.0f, -135.0f}) {
        SCOPED_TRACE(rumbo);
        Cargar(rumbo);
        frames(300, 0.02f);
        const eng::Vec3 p = rig->transform().position();
        EXPECT_LT(glm::length(p - Esperada(rumbo, 5, 1.5f)), 0.02f);
        const eng::Vec3 mira = glm::normalize(objetivo->transform().position() - p);
        // A dot product of 0.999 allows about 2.6 degrees between the view direction and the
        // target.
        EXPECT_GT(glm::dot(rig->transform().forward(), mira), 0.999f);
    }
}

TEST_F(CamaraSeguimientoTest, FollowsATurnTheShortWayRoundAndTheHeightItIsGiven) {
    Cargar(170);
    frames(200, 0.02f);
    // 170 -> -170 is 20 degrees to the right, not 340 to the left.
    objetivo->transform().setRotation(eng::eulerDegrees(0, -170, 0));
    rig->SetAltura(0.9f);
    rig->SetDistancia(4.5f);
    float peor = 0;
    for (int i = 0; i < 300; ++i) {
        frames(1, 0.02f);
        const eng::Vec3 d = rig->transform().position() - objetivo->transform().position();
        const float rumbo = std::atan2(-d.x, -d.z) * eng::kRad2Deg;
        // Wraps the difference into -180..180. Heading -170 gives 200 - 180 = 20, while a rig
        // turning the long way would pass heading 0 and give -170, far beyond the limit of 21.
        float desde_170 = std::fmod(rumbo - 170 + 540, 360.0f) - 180;
        peor = std::max(peor, std::fabs(desde_170));
    }
    EXPECT_LT(peor, 21.0f);
    EXPECT_LT(glm::length(rig->transform().position() - Esperada(-170, 4.5f, 0.9f)), 0.02f);
}

TEST_F(CamaraSeguimientoTest, ADistanceThatIsNotANumberKeepsTheLastValidOne) {
    Cargar(0);
    frames(200, 0.02f);
    // Smoothing towards NaN would make the distance NaN, and it could not recover from its own
    // previous value. The later change to 6 shows that valid distances are still accepted.
    rig->SetDistancia(std::numeric_limits<float>::quiet_NaN());
    frames(20, 0.02f);
    const eng::Vec3 p = rig->transform().position();
    EXPECT_TRUE(std::isfinite(p.x) && std::isfinite(p.y) && std::isfinite(p.z));
    EXPECT_LT(glm::length(p - Esperada(0, 5, 1.5f)), 0.05f);
    rig->SetDistancia(6);
    frames(300, 0.02f);
    EXPECT_LT(glm::length(rig->transform().position() - Esperada(0, 6, 1.5f)), 0.02f);
}

// The smoothing reaches its target without passing it, from either side.
TEST(SuavizadoCamara, ReachesTheTargetWithoutOvershoot) {
    struct Caso {
        float desde, hacia;
    };
    // The last two pairs cross the wrap: 350 to 10 is +20 and -170 to 170 is -20.
    for (const Caso& c : {Caso{0, 5}, Caso{5, 9.4f}, Caso{9, 5}, Caso{350, 10}, Caso{-170, 170}}) {
        SCOPED_TRACE(testing::Message() << c.desde << " -> " << c.hacia);
        float v = 0, x = c.desde;
        float d0 = std::fmod(c.hacia - c.desde + 540, 360.0f) - 180;  // signed, the short way
        for (int i = 0; i < 200; ++i) {
            // v carries the speed from one step to the next, so it has to live outside the loop.
            x = CarSmoothFollow::SmoothDampAngle(x, c.hacia, v, 0.5f, 0.02f);
            const float resto = std::fmod(c.hacia - x + 540, 360.0f) - 180;
            // The remainder keeps the sign of the first difference until the target is passed,
            // when the product turns negative; the small tolerance covers rounding near zero.
            EXPECT_GE(resto * d0, -1e-4f) << "passed the target at step " << i;
        }
        EXPECT_NEAR(std::fmod(c.hacia - x + 540, 360.0f) - 180, 0, 1e-3f);
    }
}

}  // namespace
