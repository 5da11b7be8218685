// Cost of one physics step of a race: 12 four-wheel cars driving round a ring
// track of 200,000 triangles with 120 checkpoint triggers and walls on both
// sides, each car held on its lane by a small steering controller.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>

#include "engine/PhysicsTestScenes.h"
#include "engine/core/Engine.h"
#include "engine/core/Object.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/PhysicsWorld.h"

namespace {

using eng::Vec3;

constexpr float kPi = 3.14159265358979f;
constexpr float kRadius = 600;       // centre line of the ring
constexpr float kWidth = 24;         // road width
constexpr int kAlong = 5000;         // quads along the ring
constexpr int kAcross = 20;          // quads across: 2 × 5000 × 20 = 200,000 triangles
constexpr int kGates = 120;
constexpr int kWallSegments = 120;   // per side
constexpr int kCars = 12;

// Six whole waves fit in one turn, so the height is 0 at both 0 and 2π and the ring closes without
// a step. The crest of 0.5 first comes at 15 degrees.
float heightAt(float theta) { return 0.5f * std::sin(6 * theta); }

// Lays 5000 rows of 21 vertices, from radius 588 at the inner edge to 612 at the outer one, then
// joins neighbouring rows with two triangles per quad.
eng::CollisionMeshPtr ringTrack() {
    auto mesh = std::make_shared<eng::CollisionMesh>();
    for (int i = 0; i < kAlong; ++i) {
        const float th = 2 * kPi * float(i) / float(kAlong);
        for (int j = 0; j <= kAcross; ++j) {
            const float r = kRadius - kWidth / 2 + kWidth * float(j) / float(kAcross);
            mesh->vertices.push_back({r * std::sin(th), heightAt(th), r * std::cos(th)});
        }
    }
    // The modulo joins the last row to the first: at(5000, j) is at(0, j), so no duplicate row is
    // needed. Within a row j runs to 20, hence the stride of 21.
    auto at = [](int i, int j) { return std::uint32_t((i % kAlong) * (kAcross + 1) + j); };
    for (int i = 0; i < kAlong; ++i)
        for (int j = 0; j < kAcross; ++j) {
            mesh->indices.insert(mesh->indices.end(), {at(i, j), at(i + 1, j), at(i, j + 1)});
            mesh->indices.insert(mesh->indices.end(), {at(i + 1, j), at(i + 1, j + 1), at(i, j + 1)});
        }
    return mesh;
}

// Throttle on, steering towards its lane along the ring.
class LaneDriver : public eng::Component {
public:
    // Both fields are filled in by buildRace after the component is added. That has to happen
    // before the first physics step, which dereferences car.root.
    physicstest::Car car;
    float lane = kRadius;
    void onFixedUpdate() override {
        const Vec3 p = car.root->transform().position();
        // Has no direction at the ring's centre, so the car must stay away from it.
        const Vec3 inward = -glm::normalize(Vec3(p.x, 0, p.z));
        const float r = std::sqrt(p.x * p.x + p.z * p.z);
        const float base = std::atan2(3.0f, lane) * 57.2958f;
        // `base` is the small constant angle for the curve, about 0.28 degrees at radius 604.
        // Being 1 unit too far out adds 4 degrees, and a heading that already points inward by
        // 1/30 takes those 4 away again, so the car eases into its lane instead of swinging across
        // it.
        const float steer = base + 4.0f * (r - lane) - 120.0f * glm::dot(car.root->transform().forward(), inward);
        const float v = glm::length(car.body->velocity());
        // Drag rises with speed, so constant torque leads to a steady speed. The floor of 0.01
        // holds up to a speed of 12; at 60 the drag is 0.05.
        car.body->setDrag(std::max(v / 1200.0f, 0.01f));
        // Wheels 2 and 3 drive, wheels 0 and 1 steer.
        for (int i = 0; i < 4; ++i) car.wheels[i]->setMotorTorque(i >= 2 ? 300.0f : 0.0f);
        car.wheels[0]->setSteerAngle(std::clamp(steer, -20.0f, 20.0f));
        car.wheels[1]->setSteerAngle(car.wheels[0]->steerAngle());
    }
};

void buildRace(eng::Scene& s) {
    physicstest::ground(s, ringTrack());
    for (int side = 0; side < 2; ++side) {
        // The extra 0.25 is half the wall's thickness, which puts its face on the road edge:
        // centres at 587.75 and 612.25.
        const float r = kRadius + (side ? 1 : -1) * (kWidth / 2 + 0.25f);
        // Distance between neighbouring wall centres plus 0.2 of overlap, which closes the wedge
        // at each corner. On the outer side that is 32.05 + 0.2 = 32.25.
        const float chord = 2 * r * std::sin(kPi / float(kWallSegments)) + 0.2f;
        for (int i = 0; i < kWallSegments; ++i) {
            const float th = 2 * kPi * (float(i) + 0.5f) / float(kWallSegments);
            eng::Object& w = s.createObject("Muro");
            w.setTag("Muro");
            w.transform().setPosition({r * std::sin(th), heightAt(th) + 0.5f, r * std::cos(th)});
            // A yaw of th + 90 degrees turns local z along the ring, so the box's long side
            // follows the road. Gates and cars use the same angle.
            w.transform().setRotation(eng::angleAxisDegrees(th * 57.2958f + 90, {0, 1, 0}));
            w.addComponent<eng::BoxCollider>(Vec3(0.5f, 1.5f, chord));
        }
    }
    for (int i = 0; i < kGates; ++i) {
        // The quarter step puts gate 0 at 0.75 degrees, about 7.9 units ahead of the first car's
        // starting point.
        const float th = 2 * kPi * (float(i) + 0.25f) / float(kGates);
        eng::Object& g = s.createObject("Checkpoint" + std::to_string(i));
        g.transform().setPosition({kRadius * std::sin(th), heightAt(th) + 2, kRadius * std::cos(th)});
        g.transform().setRotation(eng::angleAxisDegrees(th * 57.2958f + 90, {0, 1, 0}));
        g.addComponent<eng::BoxCollider>(Vec3(kWidth, 5, 4)).setTrigger(true);
    }
    for (int k = 0; k < kCars; ++k) {
        const float th = 2 * kPi * float(k) / float(kCars);
        // Even cars take radius 596 and odd ones 604, at 30-degree intervals.
        const float lane = kRadius + (k % 2 ? 4.0f : -4.0f);
        physicstest::CarSetup setup;
        setup.layer = k == 0 ? 8 : 9;
        // Starts each car 0.05 above its rest height, so it settles onto its wheels during the
        // warm-up. The layer is set first because restHeight takes the whole setup.
        const Vec3 at{lane * std::sin(th), heightAt(th) + physicstest::restHeight(setup) + 0.05f, lane * std::cos(th)};
        physicstest::Car car = physicstest::car(s, at, setup, k == 0 ? "Player" : "PlayerIA");
        car.root->transform().setRotation(eng::angleAxisDegrees(th * 57.2958f + 90, {0, 1, 0}));
        auto& d = car.root->addComponent<LaneDriver>();
        d.car = car;
        d.lane = lane;
    }
}

void BM_PhysicsStep12Cars(benchmark::State& state) {
    eng::EngineConfig cfg;
    cfg.seed = 1;
    eng::Engine engine(cfg);
    engine.registerScene("race", buildRace);
    engine.loadSceneNow("race");
    for (int i = 0; i < 500; ++i) engine.frame(0.02f);  // settled and up to speed
    eng::Scene& scene = engine.scene();
    // Times the fixed step alone, at the warm-up's step length, without the per-frame passes of
    // engine.frame.
    for (auto _ : state) scene.fixedUpdate(0.02f);
    float speed = 0;
    for (auto* d : scene.findComponents<LaneDriver>()) speed += glm::length(d->car.body->velocity());
    // Shows whether the cars were still moving: a low mean would mean the timing covers a stalled
    // pack.
    state.counters["mean_speed_m_s"] = speed / kCars;
    state.counters["bodies"] = scene.service<eng::PhysicsWorld>().bodyCount();
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_PhysicsStep12Cars)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
