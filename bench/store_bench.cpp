// The store's cost per frame: a frame that writes one key, a frame that writes
// a whole season reset (216 keys), and a read, on a store file in a temporary
// folder (so the commits include the file system's sync).
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/store/Store.h"

namespace {

namespace fs = std::filesystem;

struct TempStore {
    TempStore() : dir(fs::temp_directory_path() / ("monoplaza-store-bench-" + std::to_string(::getpid()))) {
        fs::remove_all(dir);
        store = eng::Store::open(dir);
    }
    ~TempStore() {
        store.reset();
        fs::remove_all(dir);
    }
    fs::path dir;
    std::unique_ptr<eng::Store> store;
};

void BM_CommitOneKey(benchmark::State& state) {
    TempStore t;
    int v = 0;
    for (auto _ : state) {
        t.store->setInt("Money", ++v);
        benchmark::DoNotOptimize(t.store->commit());
    }
}
BENCHMARK(BM_CommitOneKey);

void BM_CommitSeasonReset216Keys(benchmark::State& state) {
    TempStore t;
    std::vector<std::string> keys;
    for (int i = 0; i < 216; ++i)
        keys.push_back("PuntosPiloto" + std::to_string(i / 18) + "_Circuito" + std::to_string(i % 18));
    int v = 0;
    for (auto _ : state) {
        ++v;
        for (const auto& k : keys) t.store->setInt(k, v);
        benchmark::DoNotOptimize(t.store->commit());
    }
}
BENCHMARK(BM_CommitSeasonReset216Keys);

void BM_GetIntAmong1000Keys(benchmark::State& state) {
    auto store = eng::Store::inMemory();
    for (int i = 0; i < 1000; ++i) store->setInt("Clave_" + std::to_string(i), i);
    store->commit();
    for (auto _ : state) benchmark::DoNotOptimize(store->getInt("Clave_617", 0));
}
BENCHMARK(BM_GetIntAmong1000Keys);

}  // namespace

BENCHMARK_MAIN();
