// layout-dump: loads a scene headless at a given screen size, runs its first
// frame and prints where every screen-space element was placed, one line each:
//   OBJECT_NAME <TAB> texture|text <TAB> X <TAB> Y <TAB> W <TAB> H <TAB> LAYER <TAB> shown|hidden
// A texture gives its pixel rectangle; a text its pixel offset as X Y, its font
// size as W and 0 as H. With --png FILE (and a display) it also draws the
// frame in a window of that size and writes it as a picture.
#include <charconv>
#include <cstdio>
#include <iostream>
#include <string>
#include <string_view>

#include "content/Content.h"
#include "content/scenes/EscenaIdioma.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "engine/platform/WindowBackend.h"
#include "engine/screen/ScreenElements.h"
#include "state/TextoJuego.h"

namespace {

// The doubled backslashes print a visible \t in the help text; Imprimir writes real tabs. It goes
// to stdout with exit code 0 for --help and to stderr with code 2 for bad arguments.
const char* kUso =
    "usage: layout-dump SCENE WxH [--png FILE]\n"
    "       layout-dump SCENE --size WxH [--png FILE]\n"
    "Loads SCENE headless at a screen of W x H pixels, runs its first frame and\n"
    "prints one line per screen-space element:\n"
    "  OBJECT_NAME\\ttexture|text\\tX\\tY\\tW\\tH\\tLAYER\\tshown|hidden\n"
    "(for a text, X Y is its pixel offset, W its font size and H 0).\n"
    "  --png FILE   also draw the frame in a window and save it (needs a display)\n";

// Both halves must be used up entirely and be positive: "1280x720" passes, while "1280x", "0x720"
// and "1280x720p" fail. On failure w may already be overwritten ("640xabc" leaves 640), so callers
// must not use the values then; main exits.
bool LeerTamano(std::string_view s, int& w, int& h) {
    const auto x = s.find('x');
    if (x == std::string_view::npos) return false;
    auto a = std::from_chars(s.data(), s.data() + x, w);
    auto b = std::from_chars(s.data() + x + 1, s.data() + s.size(), h);
    return a.ec == std::errc() && a.ptr == s.data() + x && b.ec == std::errc() && b.ptr == s.data() + s.size() &&
           w > 0 && h > 0;
}

std::string Numero(float v) {
    char buf[32];
    auto r = std::to_chars(buf, buf + sizeof buf, v);
    return std::string(buf, r.ptr);
}

void Imprimir(const eng::Scene& escena) {
    for (eng::Object* o : escena.objects()) {
        for (auto* t : o->getComponents<eng::ScreenTexture>()) {
            const eng::Rect& r = t->pixelInset;
            std::cout << o->name() << "\ttexture\t" << Numero(r.x) << '\t' << Numero(r.y) << '\t' << Numero(r.w)
                      << '\t' << Numero(r.h) << '\t' << t->layer() << '\t' << (t->drawn() ? "shown" : "hidden")
                      << '\n';
        }
        for (auto* t : o->getComponents<eng::ScreenText>()) {
            std::cout << o->name() << "\ttext\t" << Numero(t->pixelOffset.x) << '\t' << Numero(t->pixelOffset.y)
                      << '\t' << t->fontSize << "\t0\t" << t->layer() << '\t' << (t->drawn() ? "shown" : "hidden")
                      << '\n';
        }
    }
}

}  // namespace

// Returns 0 on success, 2 for bad arguments or an unknown scene, and 1 when the window or the
// picture fails.
int main(int argc, char** argv) {
    std::string escena, png;
    int w = 0, h = 0;
    bool tamano = false;
    for (int i = 1; i < argc; ++i) {
        std::string_view a = argv[i];
        if (a == "--help" || a == "-h") {
            std::cout << kUso;
            return 0;
        }
        if (a == "--size") {
            if (i + 1 >= argc || !LeerTamano(argv[i + 1], w, h)) {
                std::cerr << "layout-dump: --size needs WxH\n" << kUso;
                return 2;
            }
            tamano = true;
            ++i;
        } else if (a == "--png") {
            if (i + 1 >= argc) {
                std::cerr << "layout-dump: --png needs a file name\n" << kUso;
                return 2;
            }
            png = argv[++i];
        } else if (escena.empty() && !a.starts_with("-")) {
            // The first argument without a dash is the scene, even if it looks like a size.
            // "800x600 MENU" therefore takes 800x600 as the scene and stops at MENU; with --size
            // the order is free.
            escena = a;
        } else if (!tamano && LeerTamano(a, w, h)) {
            tamano = true;
        } else {
            std::cerr << "layout-dump: unexpected argument '" << a << "'\n" << kUso;
            return 2;
        }
    }
    if (escena.empty() || !tamano) {
        std::cerr << kUso;
        return 2;
    }

    eng::log::setStderrLevel(eng::LogLevel::Warning);
    eng::EngineConfig cfg;
    cfg.width = w;
    cfg.height = h;
    cfg.headless = png.empty();
    eng::Engine engine(cfg);
    eng::WindowBackend* ventana = nullptr;
    if (!png.empty()) {
        eng::WindowOptions opciones;
        opciones.width = w;
        opciones.height = h;
        opciones.title = "layout-dump " + escena;
        auto backend = eng::createWindowBackend(opciones);
        if (!backend) {
            std::cerr << "layout-dump: no window could be opened for --png (is there a display?)\n";
            return 1;
        }
        // Plain pointer taken before the move, since the engine owns the backend from the next
        // line on.
        ventana = backend.get();
        engine.setBackend(std::move(backend));
    }
    // Set before the scene loads, so that its first frame is laid out for this size.
    engine.setScreenSize(w, h);
    TextoJuego::Inicializar();
    content::registerContent(engine);
    // Registered here only if the content has not done so already.
    if (!engine.hasScene(content::kEscenaIdioma)) content::registrarEscenaIdioma(engine);
    if (!engine.loadSceneNow(escena)) {
        std::cerr << "layout-dump: unknown scene \"" << escena << "\"; scenes:";
        for (auto& n : engine.sceneNames()) std::cerr << ' ' << n;
        std::cerr << '\n';
        return 2;
    }
    // One frame has to run before printing, because that is when the elements get their places.
    engine.frame(1.0f / 60.0f);
    Imprimir(engine.scene());
    // Comes after the listing, so the lines are already printed even if saving fails.
    if (ventana && !ventana->saveScreenshot(png)) {
        std::cerr << "layout-dump: could not write " << png << "\n";
        return 1;
    }
    return 0;
}
