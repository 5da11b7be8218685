// Drawing costs: a race-like frame and a real race frame (a circuit, twelve
// cars, the race display) in a 1280 x 720 window (run under Xvfb for the
// software renderer's figures), and a text at a size never drawn before.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <ctime>
#include <string>

#include "content/Content.h"
#include "engine/core/Engine.h"
#include "engine/core/Object.h"
#include "engine/platform/WindowBackend.h"
#include "engine/render/Camera.h"
#include "engine/render/Font.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderSettings.h"
#include "engine/screen/ScreenElements.h"
#include "state/VariablesGlobales.h"

using namespace eng;

namespace {

TexturePtr checker(int size) {
    auto t = std::make_shared<Texture>();
    t->width = t->height = size;
    t->pixels.resize(static_cast<std::size_t>(size) * size * 4);
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            const std::uint8_t v = ((x / 8 + y / 8) % 2) ? 230 : 40;
            std::uint8_t* p = &t->pixels[(static_cast<std::size_t>(y) * size + x) * 4];
            p[0] = v, p[1] = static_cast<std::uint8_t>(v / 2), p[2] = 60, p[3] = 255;
        }
    return t;
}

// 12 textured car-sized meshes under fog and a sun, 200 screen textures and 60 texts at 1280 x 720.
void buildRaceLikeScene(Scene& s) {
    RenderSettings& rs = s.service<RenderSettings>();
    rs.fog = true;
    rs.fogMode = FogMode::Exponential;
    rs.fogDensity = 0.003f;
    rs.skybox = std::make_shared<SkyMaterial>();
    Object& cam = s.createObject("Camara");
    cam.addComponent<Camera>();
    cam.transform().setPosition(Vec3(0, 3, -10));
    cam.transform().setEulerAngles(Vec3(10, 0, 0));
    s.createObject("Luz_1").addComponent<Light>().transform().setEulerAngles(Vec3(50, 30, 0));
    auto ground = std::make_shared<Material>("pista", Color(0.4f, 0.4f, 0.4f, 1));
    s.createObject("Pista").addComponent<MeshRenderer>(Mesh::plane(400, 400), ground);
    auto body = Mesh::box(Vec3(1.8f, 1.0f, 4.6f));
    auto livery = checker(256);
    for (int i = 0; i < 12; ++i) {
        auto mat = std::make_shared<Material>("coche", Color(1, 1, 1, 1));
        mat->setMainTexture(livery);
        Object& car = s.createObject("Player_IA_" + std::to_string(i));
        car.transform().setPosition(Vec3((i % 3 - 1) * 3.0f, 0.5f, 4.0f + (i / 3) * 8.0f));
        car.addComponent<MeshRenderer>(body, mat);
    }
    auto icon = checker(64);
    for (int i = 0; i < 200; ++i) {
        Object& o = s.createObject("hud");
        o.transform().setPosition(Vec3(0, 0, static_cast<float>(i % 7)));
        o.transform().setLocalScale(Vec3(0));
        ScreenTexture& t = o.addComponent<ScreenTexture>();
        t.texture = i % 2 ? icon : nullptr;
        t.color = Color(0.5f, 0.5f, 0.5f, 0.5f);
        t.pixelInset = Rect{static_cast<float>((i * 37) % 1200), static_cast<float>((i * 53) % 680), 48, 32};
    }
    for (int i = 0; i < 60; ++i) {
        Object& o = s.createObject("texto");
        o.transform().setPosition(Vec3(0, 0, 8));
        ScreenText& t = o.addComponent<ScreenText>();
        t.text = i % 3 ? "Lap 12/20" : "Best lap: <color=#ffff00>1:23.456</color>";
        t.fontSize = 18 + (i % 4) * 6;
        t.pixelOffset = Vec2(static_cast<float>((i * 97) % 1100), static_cast<float>(40 + (i * 31) % 640));
    }
}

void BM_RaceLikeFrame(benchmark::State& state) {
    if (!std::getenv("DISPLAY")) {
        state.SkipWithError("needs a display: run under xvfb-run");
        return;
    }
    Engine engine;
    WindowOptions opts;
    opts.vsync = false;
    auto window = createWindowBackend(opts);
    if (!window) {
        state.SkipWithError("no window or OpenGL 3.3");
        return;
    }
    engine.setBackend(std::move(window));
    engine.registerScene("carrera", buildRaceLikeScene);
    engine.loadSceneNow("carrera");
    for (int i = 0; i < 5; ++i) engine.frame(1.0f / 60);  // uploads and glyphs
    for (auto _ : state) engine.frame(1.0f / 60);
}
BENCHMARK(BM_RaceLikeFrame)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

// What the last frame asked of the GL, as counters.
void reportDrawing(benchmark::State& state, const RenderStats& s) {
    state.counters["draws_shadow"] = s.shadowDraws;
    state.counters["draws_opaque"] = s.opaqueDraws;
    state.counters["draws_transparent"] = s.transparentDraws;
    state.counters["draws_flat"] = s.flatDraws;
    state.counters["triangles"] = static_cast<double>(s.triangles);
    state.counters["vertices"] = static_cast<double>(s.vertices);
    state.counters["program_switches"] = s.programSwitches;
    state.counters["texture_switches"] = s.textureSwitches;
    state.counters["uniform_uploads"] = s.uniformUploads;
}

// A frame of a race on a real circuit seen from the chase camera, a few seconds
// after the start so that the pack is in view: everything the game draws and
// updates in a frame.
void BM_CircuitRaceFrame(benchmark::State& state, const char* circuito, bool noche) {
    if (!std::getenv("DISPLAY")) {
        state.SkipWithError("needs a display: run under xvfb-run");
        return;
    }
    EngineConfig cfg;
    cfg.headless = false;
    cfg.seed = 7;
    Engine engine(cfg);
    WindowOptions opts;
    opts.vsync = false;
    auto window = createWindowBackend(opts);
    if (!window) {
        state.SkipWithError("no window or OpenGL 3.3");
        return;
    }
    const WindowBackend& shown = *window;
    engine.setBackend(std::move(window));
    content::registerContent(engine);
    VariablesGlobales::clima = Clima::soleado;
    VariablesGlobales::lloviendo = false;
    VariablesGlobales::noche = noche;
    if (!engine.loadSceneNow(circuito)) {
        state.SkipWithError("unknown circuit scene");
        return;
    }
    for (int i = 0; i < 240; ++i) engine.frame(1.0f / 30);  // the lights go out and the pack moves off
    // The CPU column is the main thread's; the software renderer's threads draw too.
    timespec t0{}, t1{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t0);
    for (auto _ : state) engine.frame(1.0f / 60);
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t1);
    const double ms = (t1.tv_sec - t0.tv_sec) * 1e3 + (t1.tv_nsec - t0.tv_nsec) * 1e-6;
    state.counters["all_threads_cpu_ms"] = ms / static_cast<double>(state.iterations());
    reportDrawing(state, shown.renderStats());
}
BENCHMARK_CAPTURE(BM_CircuitRaceFrame, Monaco, "CIRCUITO_MONACO", false)
    ->Unit(benchmark::kMillisecond)->Iterations(100)->Repetitions(3)->ReportAggregatesOnly(true);
BENCHMARK_CAPTURE(BM_CircuitRaceFrame, Italia, "CIRCUITO_ITALIA", false)
    ->Unit(benchmark::kMillisecond)->Iterations(100)->Repetitions(3)->ReportAggregatesOnly(true);
BENCHMARK_CAPTURE(BM_CircuitRaceFrame, MonacoNight, "CIRCUITO_MONACO", true)
    ->Unit(benchmark::kMillisecond)->Iterations(100)->Repetitions(3)->ReportAggregatesOnly(true);

// Layout and glyph rendering of a 40-character text at a size the cache has never seen.
void BM_NewTextSize(benchmark::State& state) {
    std::string err;
    auto font = Font::load(Font::defaultPath(), &err);
    if (!font) {
        state.SkipWithError(err.c_str());
        return;
    }
    const std::string text = "Best lap: 1:23.456  Position 3/12  KM/H";
    int size = 8;
    for (auto _ : state) {
        font->beginFrame();
        auto runs = parseMarkup(text, Color(1, 1, 1, 1), true);
        TextBlock block = layoutText(runs, font->metrics(size), TextAlignment::Left);
        for (const PlacedGlyph& g : block.glyphs) benchmark::DoNotOptimize(font->glyph(g.c, size));
        size = size >= 100 ? 8 : size + 1;  // the sizes screens use
        if (size == 8) {
            state.PauseTiming();
            font = Font::load(Font::defaultPath(), &err);  // a fresh cache, so every size is new
            state.ResumeTiming();
        }
    }
}
BENCHMARK(BM_NewTextSize)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
