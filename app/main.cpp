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
#include "engine/platform/DataFolder.h"
#include "engine/platform/Platform.h"
#include "engine/render/Png.h"
#include "engine/platform/RewardedVideo.h"
#include "engine/platform/WindowBackend.h"
#include "state/TextoAvisosGuardado.h"

// Returns 0 after a normal run, --help or --version, 1 when no window opens, and 2 for a bad
// argument, data folder, input script or scene name. The setup order matters: the folder is
// claimed before anything is opened in it, and content is registered before a scene is looked up.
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
    cfg.development = opt.developmentView;
    // Held until the game ends: a second game on the same folder would save
    // over this one's career.
    auto folder = eng::platform::DataFolder::claim(cfg.dataDir);
    switch (folder.state()) {
        case eng::platform::DataFolder::State::Ready: break;
        // Not fatal: the game still runs, and the message reaches the engine through cfg, so it
        // has to be set before the engine is built.
        case eng::platform::DataFolder::State::Unavailable: cfg.storeUnavailable = folder.message(); break;
        case eng::platform::DataFolder::State::InUse:
        case eng::platform::DataFolder::State::Unusable:
            std::cerr << "monoplaza: " << folder.message() << "\n";
            return 2;
    }
    // Comes after the claim, so a second copy that was refused has already returned and does not
    // open the running game's log.
    eng::log::openFile((cfg.dataDir / "monoplaza.log").string());
    eng::platform::installCrashHandler(cfg.dataDir);
    // Declared after `folder`, so it is destroyed first, while the folder is still claimed.
    eng::Engine engine(cfg);

    eng::WindowBackend* window = nullptr;
    if (opt.headless) {
        engine.setBackend(eng::createHeadlessBackend());
    } else {
        eng::WindowOptions w;
        w.width = opt.width;
        w.height = opt.height;
        w.fullscreen = opt.fullscreen;
        w.screenshotDir = cfg.dataDir;
        w.developmentView = opt.developmentView;
        auto backend = eng::createWindowBackend(w);
        if (!backend) {
            std::cerr << "monoplaza: no window could be opened (try --headless)\n";
            return 1;
        }
        // Taken before the move below empties `backend`. The pointer does not own the window, and
        // it stays null in a headless run, which the later screenshot checks use.
        window = backend.get();
        if (!opt.screenshot.empty()) {
            // Frames count from 0 here: --frames 10 asks for frame 9, the last one drawn. The test
            // also keeps the unsigned subtraction from wrapping at 0.
            if (opt.frames > 0)
                window->screenshotAfterFrame(opt.frames - 1, opt.screenshot);
            else
                window->keepFrames(true);  // the last frame is saved at the end
        }
        engine.setBackend(std::move(backend));
    }
    if (!opt.screenshot.empty() && !window) std::cerr << "monoplaza: --screenshot needs a window; ignored\n";

    if (!opt.inputScript.empty()) {
        auto script = eng::ScriptedInput::load(opt.inputScript, error);
        if (!script) {
            std::cerr << "monoplaza: " << error << "\n";
            return 2;
        }
        engine.input().addSource(std::move(script));
    }

    // Set before the first scene loads, so that requests made during loading fail too.
    if (opt.adsFail) eng::RewardedVideo::instance().setFailEveryRequest(true);
    engine.setStoreNoticeText([](eng::Store::Notice n) { return TextoAvisosGuardado::Texto(n); });
    content::registerContent(engine);
    std::string first = opt.scene.empty() ? content::firstScene() : opt.scene;
    if (!engine.loadSceneNow(first)) {
        std::cerr << "monoplaza: unknown scene \"" << first << "\"; scenes:";
        for (auto& n : engine.sceneNames()) std::cerr << " " << n;
        std::cerr << "\n";
        return 2;
    }
    // Left empty, it sets no frame limit. The 600 headless frames last 1/60 s each, which makes 10
    // s of game time.
    std::optional<std::uint64_t> frames;
    if (opt.frames > 0) frames = opt.frames;
    else if (opt.headless && opt.dt <= 0) frames = 600;  // a headless run needs an end
    engine.run(frames, opt.dt > 0 ? opt.dt : (opt.headless ? 1.0f / 60.0f : 0.0f));
    // With a frame count the picture was already requested above. A failed write is only reported;
    // the exit code stays 0.
    if (window && !opt.screenshot.empty() && opt.frames == 0) {
        eng::Texture last = window->readFrame();
        if (!last.pixels.empty() && !eng::writePng(opt.screenshot, last))
            std::cerr << "monoplaza: cannot write " << opt.screenshot << "\n";
    }
    engine.store().commit();
    if (opt.dumpStore) std::cout << eng::dumpStore(engine.store());
    return 0;
}
