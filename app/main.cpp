// The game's entry point: reads the command line, sets up the engine and runs it.
#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <optional>
#include <string>

#include "app/Options.h"
#include "content/Content.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/store/Store.h"
#if __has_include("engine/platform/WindowBackend.h")
#include "engine/platform/WindowBackend.h"
#define MONOPLAZA_HAS_WINDOW 1
#endif

int main(int argc, char** argv) {
    app::Options opt;
    std::string error;
    if (!app::parseOptions(argc, argv, opt, error)) {
        std::cerr << "monoplaza: " << error << "\n" << app::usage();
        return 2;
    }
    if (opt.help) {
        std::cout << app::usage();
        return 0;
    }
    if (opt.version) {
        std::cout << "monoplaza " << MONOPLAZA_VERSION << "\n";
        return 0;
    }

    eng::EngineConfig cfg;
    cfg.width = opt.width;
    cfg.height = opt.height;
    cfg.seed = opt.seed;
    cfg.dataDir = opt.dataDir;
    cfg.headless = opt.headless;
    std::error_code ec;
    std::filesystem::create_directories(cfg.dataDir, ec);
    eng::log::openFile((cfg.dataDir / "monoplaza.log").string());
    eng::Engine engine(cfg);

    if (!opt.headless) {
#ifdef MONOPLAZA_HAS_WINDOW
        eng::WindowOptions w;
        w.width = opt.width;
        w.height = opt.height;
        w.fullscreen = opt.fullscreen;
        auto backend = eng::createWindowBackend(w);
        if (!backend) {
            std::cerr << "monoplaza: no window could be opened (try --headless)\n";
            return 1;
        }
        engine.setBackend(std::move(backend));
#else
        std::cerr << "monoplaza: this build has no window; running headless\n";
#endif
    }

    if (!opt.inputScript.empty()) {
        auto script = eng::ScriptedInput::load(opt.inputScript, error);
        if (!script) {
            std::cerr << "monoplaza: " << error << "\n";
            return 2;
        }
        engine.input().addSource(std::move(script));
    }

    content::registerContent(engine);
    std::string first = opt.scene.empty() ? content::firstScene() : opt.scene;
    if (!engine.loadSceneNow(first)) {
        std::cerr << "monoplaza: unknown scene \"" << first << "\"; scenes:";
        for (auto& n : engine.sceneNames()) std::cerr << " " << n;
        std::cerr << "\n";
        return 2;
    }
    std::optional<std::uint64_t> frames;
    if (opt.frames > 0) frames = opt.frames;
    else if (opt.headless && opt.dt <= 0) frames = 600;  // a headless run needs an end
    engine.run(frames, opt.dt > 0 ? opt.dt : (opt.headless ? 1.0f / 60.0f : 0.0f));
    engine.store().commit();
    if (opt.dumpStore) std::cout << eng::dumpStore(engine.store());
    return 0;
}
