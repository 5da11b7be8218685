// Frame cost of the engine core.
//  - 2000 objects, each with a component that runs every frame, a timed
//    sequence on every tenth;
//  - a scene shaped like a race: 1000 objects whose components have nothing to
//    do per frame (meshes, lights, markers), 60 that update, a few inactive, and
//    two type lookups a frame (what the audio listener and the main camera cost).
#include <benchmark/benchmark.h>

#include "engine/core/Engine.h"
#include "engine/core/Object.h"

namespace {

class Spinner : public eng::Component {
public:
    void onUpdate() override { transform().rotate(eng::Vec3(0, 90 * eng::Time::deltaTime(), 0)); }
    eng::Sequence pulse() {
        for (;;) {
            ++beats;
            co_await eng::wait(0.1f);
        }
    }
    int beats = 0;
};

void BM_Frame2000Objects(benchmark::State& state) {
    eng::EngineConfig cfg;
    cfg.seed = 1;
    eng::Engine engine(cfg);
    engine.registerScene("bench", [](eng::Scene& s) {
        for (int i = 0; i < 2000; ++i) {
            eng::Object& o = s.createObject("o" + std::to_string(i));
            auto& sp = o.addComponent<Spinner>();
            (void)sp;
        }
    });
    engine.loadSceneNow("bench");
    int i = 0;
    for (auto* sp : engine.scene().findComponents<Spinner>())
        if (i++ % 10 == 0) sp->startSequence(sp->pulse());
    for (auto _ : state) engine.frame(1.0f / 60.0f);
    state.SetItemsProcessed(state.iterations() * 2000);
}
BENCHMARK(BM_Frame2000Objects);

class Idle : public eng::Component {};
class Marker : public eng::Component {};
class Listener : public eng::Component {};
class Driver : public eng::Component {
public:
    void onFixedUpdate() override { ++fixedSteps; }
    void onUpdate() override { transform().translate(eng::Vec3(0, 0, eng::Time::deltaTime())); }
    int fixedSteps = 0;
};

void BM_FrameRaceShapedScene(benchmark::State& state) {
    eng::EngineConfig cfg;
    cfg.seed = 1;
    eng::Engine engine(cfg);
    engine.registerScene("bench", [](eng::Scene& s) {
        for (int i = 0; i < 1000; ++i) {
            eng::Object& o = s.createObject("o" + std::to_string(i));
            o.addComponent<Idle>();
            if (i % 3 == 0) o.addComponent<Marker>();
            if (i % 16 == 0) o.addComponent<Driver>();
            if (i % 50 == 49) o.setActive(false);
        }
        s.createObject("camera").addComponent<Listener>();
    });
    engine.loadSceneNow("bench");
    eng::Scene& scene = engine.scene();
    std::size_t seen = 0;
    for (auto _ : state) {
        engine.frame(1.0f / 60.0f);
        seen += scene.findComponents<Listener>().size();
        benchmark::DoNotOptimize(scene.findComponent<Marker>());
    }
    benchmark::DoNotOptimize(seen);
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_FrameRaceShapedScene);

}  // namespace

BENCHMARK_MAIN();
