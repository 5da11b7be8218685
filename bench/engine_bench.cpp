// Frame cost of the engine core: 2000 objects, each with a component that runs
// every frame, a timed sequence on every tenth.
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

}  // namespace

BENCHMARK_MAIN();
