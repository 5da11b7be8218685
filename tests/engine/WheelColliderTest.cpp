#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <vector>

#include "engine/PhysicsTestScenes.h"
#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/RigidBody.h"
#include "engine/physics/SlipAngle.h"
#include "engine/physics/WheelCollider.h"
#include "engine/physics/WheelTurn.h"
#include "support/EngineFixture.h"

using namespace eng;
using physicstest::Car;
using physicstest::CarSetup;

namespace {

constexpr float kPi = 3.14159265f;

// Writes the driving inputs every physics step, as the game's controllers do.
class Driver : public Component {
public:
    Car car;
    float torque = 0;   // on the rear pair
    float brake = 0;    // on all four
    float steer = 0;    // front pair, degrees
    float divisor = 0;  // > 0: drag = speed / divisor, at least 0.01
    void onFixedUpdate() override {
        const float v = glm::length(car.body->velocity());
        if (divisor > 0) car.body->setDrag(std::max(v / divisor, 0.01f));
        for (int i = 0; i < 4; ++i) {
            car.wheels[i]->setMotorTorque(i >= 2 ? torque : 0);
            car.wheels[i]->setBrakeTorque(brake);
        }
        car.wheels[0]->setSteerAngle(steer);
        car.wheels[1]->setSteerAngle(steer);
    }
};

class WheelColliderTest : public testsupport::EngineTest {
protected:
    void steps(int n) { frames(n, 0.02f); }

    // A car on a long flat road of triangles, settled at rest for 2 s.
    void buildAndSettle(const CarSetup& setup = {}, bool triggerAround = false, bool bodyAroundMounts = false,
                        bool wallAroundMount = false) {
        loadScene("road", [&](Scene& s) {
            physicstest::ground(s, physicstest::flatMesh(-300, -100, 300, 3000, 10));
            if (triggerAround) {
                Object& gate = s.createObject("Meta");
                gate.addComponent<BoxCollider>(Vec3(10)).setTrigger(true);
            }
            car = physicstest::car(s, {0, physicstest::restHeight(setup) + 0.03f, 0}, setup);
            if (bodyAroundMounts)
                s.createObject("Bajos", car.root).addComponent<BoxCollider>(Vec3(2, 0.3f, 4));
            if (wallAroundMount) {
                // A static block (a wall the car leans on) holding the front-left mount.
                Object& bloque = s.createObject("Bloque");
                // Centred on where that mount comes to rest, thin enough to stay clear of the chassis.
                bloque.transform().setPosition(car.wheels[0]->transform().position() - Vec3(0, 0.03f, 0));
                bloque.addComponent<BoxCollider>(Vec3(0.3f, 0.04f, 0.3f));
            }
            driver = &car.root->addComponent<Driver>();
            driver->car = car;
        });
        steps(100);
    }
    float speed() const { return glm::length(car.body->velocity()); }
    float heading() const { return car.root->transform().eulerAngles().y; }

    Car car;
    Driver* driver = nullptr;
};

TEST_F(WheelColliderTest, CarRestsAtItsTargetCompressionWithoutCreeping) {
    struct Case {
        const char* what;
        bool trigger, bodyAroundMounts, wallAroundMount;
    };
    for (const Case& c : {Case{"plain", false, false, false}, Case{"inside a trigger", true, false, false},
                          Case{"rays start inside the own body", false, true, false},
                          Case{"a ray starts inside a static block", false, false, true}}) {
        SCOPED_TRACE(c.what);
        CarSetup setup;
        buildAndSettle(setup, c.trigger, c.bodyAroundMounts, c.wallAroundMount);
        const Vec3 p = car.root->transform().position();
        for (WheelCollider* w : car.wheels) {
            EXPECT_TRUE(w->isGrounded());
            EXPECT_NEAR(w->compression(), setup.spring.targetPosition * setup.travel, 0.005f);
            WheelHit hit;
            ASSERT_TRUE(w->getGroundHit(hit));
            ASSERT_TRUE(hit.object());
            EXPECT_EQ(hit.object()->tag(), "Carretera");
            EXPECT_NEAR(hit.force, setup.mass * 9.81f / 4, setup.mass * 9.81f / 4 * 0.02f);
            Vec3 pos;
            Quat rot;
            w->getWorldPose(pos, rot);
            EXPECT_NEAR(pos.y, setup.radius, 0.005f);  // the wheel's centre one radius over the road
        }
        steps(500);
        EXPECT_LT(glm::length(car.root->transform().position() - p), 1e-3f);
        EXPECT_LT(speed(), 1e-3f);
    }
}

// The wheel pass keeps each mount in the body's frame between steps: a centre
// set by code, or the wheel's object moved, moves the ray at the very next
// step (the hit then lies that much lower under the mount).
TEST_F(WheelColliderTest, AMountMovedByCodeCastsFromItsNewPlaceAtTheNextStep) {
    buildAndSettle();
    WheelHit before;
    ASSERT_TRUE(car.wheels[0]->getGroundHit(before));
    const float x0 = car.wheels[0]->compression();
    car.wheels[0]->setCenter({0, 0.08f, 0});
    car.wheels[1]->transform().setLocalPosition(car.wheels[1]->transform().localPosition() + Vec3(0, 0.05f, 0));
    steps(1);
    EXPECT_NEAR(car.wheels[0]->compression(), x0 - 0.08f, 0.01f);
    EXPECT_NEAR(car.wheels[1]->compression(), x0 - 0.05f, 0.01f);
    EXPECT_NEAR(car.wheels[2]->compression(), x0, 0.01f);
    car.wheels[0]->setCenter({0, 0, 0});
    steps(1);
    EXPECT_NEAR(car.wheels[0]->compression(), x0, 0.01f);
}

// Dropped onto its wheels from a height, the car lands on its bump stops and
// stays down: the stops take up the landing rather than throw the car back up.
TEST_F(WheelColliderTest, ADropOntoTheBumpStopsDoesNotBounceTheCarBackUp) {
    CarSetup setup;
    const float reposo = physicstest::restHeight(setup);
    loadScene("caida", [&](Scene& s) {
        physicstest::ground(s, physicstest::flatMesh(-50, -50, 50, 50, 10));
        car = physicstest::car(s, {0, reposo + 1.5f, 0}, setup);
    });
    float mas_baja = 1e9f, rebote = -1e9f;
    bool tocado = false;
    for (int i = 0; i < 150; ++i) {
        steps(1);
        const float y = car.root->transform().position().y;
        if (car.wheels[0]->isGrounded()) tocado = true;
        if (!tocado) continue;
        mas_baja = std::min(mas_baja, y);
        if (y > mas_baja + 1e-3f) rebote = std::max(rebote, y);
    }
    ASSERT_TRUE(tocado);
    EXPECT_LT(rebote, reposo + 0.1f);  // never back up past a little over its rest height
    EXPECT_NEAR(car.root->transform().position().y, reposo, 0.02f);
}

TEST_F(WheelColliderTest, TopSpeedGrowsWithTheDragDivisorAsPredicted) {
    const float torque = 300;
    CarSetup setup;
    std::vector<float> tops;
    for (float divisor : {100.0f, 400.0f}) {
        SCOPED_TRACE(testing::Message() << "divisor " << divisor);
        buildAndSettle(setup);
        driver->torque = torque;
        driver->divisor = divisor;
        steps(2250);
        // thrust per driven wheel torque / radius; drag v²/D: v = sqrt(2·τ/(r·m)·D)
        const float predicted = std::sqrt(2 * torque / (setup.radius * setup.mass) * divisor);
        EXPECT_NEAR(speed(), predicted, predicted * 0.03f);
        EXPECT_NEAR(car.root->transform().position().x, 0.0f, 0.5f);  // straight on
        tops.push_back(speed());
    }
    EXPECT_GT(tops[1], tops[0] * 1.8f);
}

TEST_F(WheelColliderTest, WithoutGripTheCarCannotAccelerateOrTurn) {
    buildAndSettle();
    for (WheelCollider* w : car.wheels) {
        WheelFrictionCurve f = w->forwardFriction(), s = w->sidewaysFriction();
        f.stiffness = 0;
        s.stiffness = 0;
        w->setForwardFriction(f);
        w->setSidewaysFriction(s);
    }
    const float yaw = heading();
    driver->torque = 800;
    driver->steer = 25;
    steps(150);
    EXPECT_LT(speed(), 0.05f);
    EXPECT_NEAR(heading(), yaw, 0.1f);
    EXPECT_GT(car.wheels[2]->rpm(), 1000.0f);  // the driven wheels spin free
}

TEST_F(WheelColliderTest, SteeringAtSpeedTurnsRightWithSidewaysSlipRisingWithTheAngle) {
    std::vector<float> slips;
    for (float steer : {2.0f, 5.0f, 10.0f}) {
        SCOPED_TRACE(testing::Message() << "steer " << steer);
        buildAndSettle();
        car.body->setVelocity({0, 0, 15});
        driver->steer = steer;
        steps(15);
        WheelHit hit;
        ASSERT_TRUE(car.wheels[0]->getGroundHit(hit));
        slips.push_back(std::fabs(hit.sidewaysSlip));
        EXPECT_GT(car.body->angularVelocity().y, 0.05f);  // positive yaw: turning right
        EXPECT_GT(car.root->transform().position().x, 0.0f);
    }
    EXPECT_LT(slips[0], slips[1]);
    EXPECT_LT(slips[1], slips[2]);
}

TEST_F(WheelColliderTest, BrakeTorqueStopsTheCarAndHoldsIt) {
    buildAndSettle();
    car.body->setVelocity({0, 0, 20});
    steps(1);
    driver->brake = 2000;
    steps(250);
    EXPECT_LT(speed(), 0.01f);
    const Vec3 stopped = car.root->transform().position();
    EXPECT_LT(stopped.z, 60.0f);
    EXPECT_GT(stopped.z, 10.0f);
    steps(100);
    EXPECT_LT(glm::length(car.root->transform().position() - stopped), 0.01f);
    for (WheelCollider* w : car.wheels) EXPECT_EQ(w->rpm(), 0.0f);
}

TEST_F(WheelColliderTest, FreezingAllAxesStopsTheCarDeadAndReleasingLetsItDriveOn) {
    buildAndSettle();
    driver->torque = 400;
    steps(150);
    ASSERT_GT(speed(), 3.0f);
    car.body->setConstraints(RigidBodyConstraints::All);
    EXPECT_EQ(speed(), 0.0f);
    const Vec3 held = car.root->transform().position();
    steps(50);
    EXPECT_EQ(car.root->transform().position(), held);
    car.body->setConstraints(RigidBodyConstraints::None);
    steps(50);
    EXPECT_GT(car.root->transform().position().z, held.z + 0.5f);
}

TEST_F(WheelColliderTest, RollingFreelyAt95MetresASecondStaysCalmAndRpmReadsTheRoad) {
    struct Case {
        float v;
    };
    for (Case c : {Case{95}, Case{10}, Case{-10}}) {
        SCOPED_TRACE(testing::Message() << "speed " << c.v);
        buildAndSettle();
        car.body->setVelocity({0, 0, c.v});
        for (int i = 0; i < 100; ++i) {
            steps(1);
            for (WheelCollider* w : car.wheels) ASSERT_TRUE(w->isGrounded()) << "step " << i;
            ASSERT_LT(std::fabs(car.body->velocity().y), 0.2f) << "step " << i;
        }
        const Vec3 up = car.root->transform().up();
        EXPECT_GT(up.y, std::cos(1.0f * kPi / 180));
        EXPECT_NEAR(car.body->velocity().z, c.v, std::fabs(c.v) * 0.01f);
        const float expectedRpm = c.v / 0.33f * 60 / (2 * kPi);
        EXPECT_NEAR(car.wheels[1]->rpm(), expectedRpm, std::fabs(expectedRpm) * 0.01f);
    }
}

TEST_F(WheelColliderTest, SameDriveTwiceEndsAtBitIdenticalPositions) {
    auto run = [this]() {
        buildAndSettle();
        driver->torque = 500;
        driver->divisor = 150;
        std::vector<float> out;
        for (int i = 0; i < 300; ++i) {
            driver->steer = 12.0f * std::sin(float(i) * 0.05f);
            steps(1);
        }
        const Vec3 p = car.root->transform().position();
        const Quat q = car.root->transform().rotation();
        return std::vector<float>{p.x, p.y, p.z, q.w, q.x, q.y, q.z, car.wheels[2]->rpm()};
    };
    const auto a = run();
    const auto b = run();
    EXPECT_EQ(std::memcmp(a.data(), b.data(), a.size() * sizeof(float)), 0);
    EXPECT_GT(a[2], 20.0f);
}

// The slip angle must be the library's atan2 to the bit, or races would come
// out differently from before: edge values, then a sweep of both arguments
// over the sideways and rolling speeds a car meets and far beyond.
TEST(SlipAngleTest, IsTheLibraryArcTangentBitForBit) {
    auto bits = [](float f) {
        std::uint32_t u;
        std::memcpy(&u, &f, sizeof u);
        return u;
    };
    const float inf = std::numeric_limits<float>::infinity();
    const float tiny = std::numeric_limits<float>::denorm_min();
    std::vector<std::pair<float, float>> cases = {
        {0.0f, 2.0f},  {-0.0f, 2.0f}, {tiny, 2.0f},   {-tiny, 3.0f}, {1.0f, 1.0f},  {-1.0f, 1.0f},
        {2.0f, 2.0f},  {1e30f, 2.0f}, {-1e30f, 2.0f}, {inf, 2.0f},   {-inf, 50.0f}, {1e-30f, 1e30f},
        {5.0f, inf},   {-5.0f, inf},  {3.0f, 0.5f},   {-7.0f, 1e-3f}};
    std::uint32_t r = 12345;
    auto next = [&r] {
        r = r * 1664525u + 1013904223u;
        return float(r >> 8) / float(1u << 24);
    };
    for (int i = 0; i < 200000; ++i) {
        const float lat = (next() - 0.5f) * std::pow(10.0f, next() * 8 - 5);  // ±1e-5 .. ±1e3 m/s
        const float d = 2.0f + next() * std::pow(10.0f, next() * 3);          // 2 .. 1000 m/s
        cases.push_back({lat, d});
    }
    int wrong = 0;
    for (auto [lat, d] : cases)
        if (bits(slipAngle(lat, d)) != bits(std::atan2(lat, d)) && ++wrong <= 5)
            ADD_FAILURE() << "slipAngle(" << lat << ", " << d << ") = " << slipAngle(lat, d) << ", atan2 gives "
                          << std::atan2(lat, d);
    EXPECT_EQ(wrong, 0);
}

// The roll angle wrapped into a turn is std::fmod's to the bit: the edges of
// one and two turns either way, signed zeros, a spin too fast for the short
// path, and angles along the whole range a step leaves.
TEST(WheelTurn, WrapsAsFmodDoesToTheBit) {
    auto bits = [](float f) {
        std::uint32_t u;
        std::memcpy(&u, &f, sizeof u);
        return u;
    };
    const float inf = std::numeric_limits<float>::infinity();
    std::vector<float> cases = {0.0f, -0.0f, 1.0f, -1.0f, 100.0f, -100.0f, inf, -inf,
                                std::numeric_limits<float>::quiet_NaN()};
    for (float edge : {kTwoPi, 2 * kTwoPi, 3 * kTwoPi})
        for (float at : {edge, -edge})
            cases.insert(cases.end(), {at, std::nextafter(at, 0.0f), std::nextafter(at, 2 * at)});
    for (int i = -200000; i <= 200000; ++i) cases.push_back(float(i) * 1e-4f);  // -20 .. 20 rad
    int wrong = 0;
    for (float a : cases) {
        const float want = std::fmod(a, kTwoPi);
        const bool same = std::isnan(want) ? std::isnan(wrapTurn(a)) : bits(wrapTurn(a)) == bits(want);
        if (!same && ++wrong <= 5) ADD_FAILURE() << "wrapTurn(" << a << ") = " << wrapTurn(a) << ", fmod gives " << want;
    }
    EXPECT_EQ(wrong, 0);
}

}  // namespace
