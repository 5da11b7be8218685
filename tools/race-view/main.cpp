// race-view: runs one circuit scene with the player's car driven by the test
// pilot, in any game mode, and saves pictures of the screen at given moments
// of game time. Frames before a picture are run without drawing, so a whole
// qualifying run takes seconds.
//
//   race-view --circuit CIRCUITO_ITALIA --mode CLASIFICACION --size 800x480 --shot 30:q.png --shot 280:end.png
#include <algorithm>
#include <charconv>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <iostream>
#include <memory>
#include <string>
#include <vector>

#include "car/Neumaticos.h"
#include "content/Content.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/platform/WindowBackend.h"
#include "engine/render/Png.h"
#include "engine/store/Store.h"
#include "race/CambioCamara.h"
#include "state/ClavesGuardado.h"
#include "state/TextoJuego.h"
#include "state/VariablesGlobales.h"
#include "tools/race-sim/PilotoPruebas.h"

namespace {

// Command-line options are gathered into an Opciones, which Preparar copies into the game's global
// variables and the store before the circuit scene is loaded. The engine then steps at a fixed
// 1/60 s through a VistaSelectiva, a backend standing between it and the real window, whose
// dibujar flag main sets ahead of the frames it runs. One pass over the shots serves them all, so
// they have to be in time order, which Leer sees to. The exit status is 2 for bad arguments or an
// unknown scene, and 1 when there is no window, the scene is left early or a picture cannot be
// written.
const char* kUso =
    "usage: race-view [options]\n"
    "  --circuit SCENE     circuit scene (default CIRCUITO_ITALIA)\n"
    "  --mode MODE         WORLD_CHAMPIONSHIP (default), CLASIFICACION or VUELTA_RAPIDA\n"
    "  --laps N            laps of a championship race (default 10)\n"
    "  --size WxH          screen size (default 1280x720)\n"
    "  --seed N            random seed (default 1)\n"
    "  --english           English texts (default Spanish)\n"
    "  --rain              raining for the first 15 minutes\n"
    "  --night             a night race\n"
    "  --view K            camera view 0-5 (0-2 behind the car, 3-5 on board; default 3)\n"
    "  --dev               the development view and aids\n"
    "  --grid-slot K       the player's grid slot 0-11 in a championship race (default: random)\n"
    "  --worn-opponents S  at S seconds every opponent's tyres are worn out, so they pit\n"
    "  --shot S:FILE       save the screen at S seconds of game time (repeatable)\n";

struct Foto {
    double segundos;
    std::string archivo;
};

struct Opciones {
    std::string circuito = "CIRCUITO_ITALIA";
    std::string modo{VariablesGlobales::modo_campeonato_mundial};
    int vueltas = 10;
    int ancho = 1280, alto = 720;
    std::uint64_t semilla = 1;
    bool ingles = false, lluvia = false, noche = false, desarrollo = false;
    // -1 means not given: main then leaves the camera as the scene set it up.
    int vista = -1;
    // Seconds since the scene was loaded; a negative value turns the wear off.
    double desgaste_rivales = -1;
    // Goes into posicion_salida_player as it is, -1 included when no slot was asked for.
    int hueco = -1;
    std::vector<Foto> fotos;
};

// Succeeds only if the whole text is a number: "30" passes, while "30s" and the empty string fail.
// The end pointer check is what refuses trailing characters.
bool Numero(std::string_view s, double& v) {
    auto r = std::from_chars(s.data(), s.data() + s.size(), v);
    return r.ec == std::errc() && r.ptr == s.data() + s.size();
}

// Returns false for an unknown option, a malformed number or a command line without a single
// --shot; main answers each of these with the usage text.
bool Leer(int argc, char** argv, Opciones& o) {
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        // Steps i onto the value, so the loop does not read it as an option. At the end of the
        // line it yields an empty string, which Numero refuses, so a numeric option without its
        // value is an error.
        auto valor = [&]() -> std::string { return i + 1 < argc ? argv[++i] : ""; };
        double d = 0;
        if (a == "--circuit") o.circuito = valor();
        else if (a == "--mode") o.modo = valor();
        else if (a == "--laps") {
            // The temporary string from valor() lives until the end of the full expression, long
            // enough for the string_view that Numero reads. The cast below drops fractions, so 2.7
            // gives 2 laps.
            if (!Numero(valor(), d) || d < 1) return false;
            o.vueltas = static_cast<int>(d);
        } else if (a == "--seed") {
            if (!Numero(valor(), d) || d < 0) return false;
            o.semilla = static_cast<std::uint64_t>(d);
        } else if (a == "--size") {
            const std::string v = valor();
            const auto x = v.find('x');
            double w = 0, h = 0;
            // With 800x480, x is 3 and the two halves are "800" and "480". A missing half is an
            // empty view, which Numero refuses.
            if (x == std::string::npos || !Numero(std::string_view(v).substr(0, x), w) ||
                !Numero(std::string_view(v).substr(x + 1), h) || w < 1 || h < 1)
                return false;
            o.ancho = static_cast<int>(w);
            o.alto = static_cast<int>(h);
        } else if (a == "--english") o.ingles = true;
        else if (a == "--rain") o.lluvia = true;
        else if (a == "--night") o.noche = true;
        else if (a == "--view") {
            // The range is checked before the fraction is cut off, so 5.5 is refused rather than
            // taken as 5.
            if (!Numero(valor(), d) || d < 0 || d > 5) return false;
            o.vista = static_cast<int>(d);
        }
        else if (a == "--dev") o.desarrollo = true;
        else if (a == "--grid-slot") {
            if (!Numero(valor(), d) || d < 0 || d > 11) return false;
            o.hueco = static_cast<int>(d);
        }
        else if (a == "--worn-opponents") {
            if (!Numero(valor(), o.desgaste_rivales)) return false;
        } else if (a == "--shot") {
            const std::string v = valor();
            const auto dos = v.find(':');
            // Splits at the first colon, so a file name may hold further colons: 30:q.png gives 30
            // and q.png. The last test refuses an empty file name.
            if (dos == std::string::npos || !Numero(std::string_view(v).substr(0, dos), d) || dos + 1 >= v.size())
                return false;
            o.fotos.push_back({d, v.substr(dos + 1)});
        } else {
            return false;
        }
    }
    // main walks the shots forward on a clock that never goes back, so they are sorted here and
    // may be given in any order.
    std::sort(o.fotos.begin(), o.fotos.end(), [](const Foto& a, const Foto& b) { return a.segundos < b.segundos; });
    return !o.fotos.empty();
}

// Draws through the window only in the frames it is told to.
class VistaSelectiva : public eng::FrameBackend {
public:
    explicit VistaSelectiva(std::unique_ptr<eng::WindowBackend> w) : ventana_(std::move(w)) {}
    // Lets main read back the drawn frame, since the window itself is owned by this object.
    eng::WindowBackend& ventana() { return *ventana_; }
    bool dibujar = false;

    void pumpEvents(eng::InputState& input) override { ventana_->pumpEvents(input); }
    void drawFrame(eng::Scene& scene, const std::function<void()>& gui) override {
        // The gui callback runs in undrawn frames too, so whatever the game does inside it is not
        // lost when drawing is off.
        if (dibujar) ventana_->drawFrame(scene, gui);
        else gui();
    }
    // Hands the fixed step straight back without waiting, which lets frames run as fast as the
    // machine can compute them.
    float pace(float fixedDt) override { return fixedDt; }
    int screenWidth() override { return ventana_->screenWidth(); }
    int screenHeight() override { return ventana_->screenHeight(); }

private:
    std::unique_ptr<eng::WindowBackend> ventana_;
};

// Has to run before the circuit scene is loaded, so that the scene starts with these settings
// already in place.
void Preparar(const Opciones& o, eng::Engine& engine) {
    VariablesGlobales::modo_juego = o.modo;
    VariablesGlobales::numero_vueltas_seleccionadas = o.vueltas;
    VariablesGlobales::posicion_salida_player = o.hueco;
    VariablesGlobales::clima = o.lluvia ? Clima::lluvioso : Clima::soleado;
    VariablesGlobales::lloviendo = o.lluvia;
    VariablesGlobales::noche = o.noche;
    VariablesGlobales::tiempo_inicio_lluvia = 0;
    // 900 s are the 15 minutes promised by --rain; without it the rain lasts 0 s.
    VariablesGlobales::duracion_lluvia = o.lluvia ? 900 : 0;
    VariablesGlobales::duracion_no_lluvia = 250;
    TextoJuego::EstablecerIdioma(o.ingles ? 1 : 0);
    // Stores the table index of the chosen circuit as the next championship one, to agree with the
    // scene being loaded. If no entry has that scene name, the stored value is left alone.
    for (int j = 0; j < VariablesGlobales::numero_circuitos; ++j)
        if (VariablesGlobales::tabla_circuitos[j].escena == o.circuito)
            engine.store().setInt(ClavesGuardado::circuito_siguiente_mundial, j);
}

// Looks up the tags Player_IA_0 to Player_IA_10; a car that is absent or has no Neumaticos is
// skipped.
void DesgastarRivales(eng::Scene& escena) {
    for (int k = 0; k < 11; ++k)
        if (eng::Object* o = escena.findWithTag("Player_IA_" + std::to_string(k)))
            if (auto* n = o->getComponent<Neumaticos>()) n->estado_neumaticos = 15;
}

}  // namespace

int main(int argc, char** argv) {
    Opciones o;
    // Recognised only as the sole argument; next to others it reaches Leer, which refuses it as
    // unknown.
    if (argc == 2 && std::string(argv[1]) == "--help") {
        std::cout << kUso;
        return 0;
    }
    if (!Leer(argc, argv, o)) {
        std::cerr << kUso;
        return 2;
    }
    eng::log::setStderrLevel(eng::LogLevel::Error);
    eng::EngineConfig cfg;
    cfg.width = o.ancho;
    cfg.height = o.alto;
    cfg.seed = o.semilla;
    cfg.headless = false;
    cfg.development = o.desarrollo;
    eng::Engine engine(cfg);
    eng::WindowOptions w;
    w.width = o.ancho;
    w.height = o.alto;
    w.vsync = false;
    w.developmentView = o.desarrollo;
    auto ventana = eng::createWindowBackend(w);
    if (!ventana) {
        std::cerr << "race-view: no window (run it under xvfb-run)\n";
        return 1;
    }
    ventana->keepFrames(true);
    auto vista = std::make_unique<VistaSelectiva>(std::move(ventana));
    // Taken before the pointer is moved into the engine. The move passes on ownership but leaves
    // the object where it is, so the reference holds for as long as the engine keeps this backend.
    VistaSelectiva& v = *vista;
    engine.setBackend(std::move(vista));
    content::registerContent(engine);
    Preparar(o, engine);
    engine.input().addSource(std::make_unique<PilotoPruebas>());
    if (!engine.loadSceneNow(o.circuito)) {
        std::cerr << "race-view: unknown scene " << o.circuito << "\n";
        return 2;
    }
    // Kept both for lookups and as the mark of the scene being filmed: a different address later
    // means that the game has moved on.
    eng::Scene* escena = &engine.scene();
    // Shot times count from here, so the extra frame run for --view below is part of them.
    const double inicio = eng::Time::timePrecise();
    const float dt = 1.0f / 60.0f;  // as race-sim runs
    bool desgastados = false;
    if (o.vista >= 0) {
        engine.frame(dt);  // the camera switch starts on its first frame
        if (auto* cambio = escena->findComponent<CambioCamara>())
            for (int k = 0; k < VistasCamara::kNumero && cambio->GetEstadoCamara() != o.vista; ++k)
                cambio->CambiarSiguienteVistaCamara();
    }
    for (const Foto& f : o.fotos) {
        // Stops one and a half steps short because the picture's own frame follows the loop, which
        // lands it on the frame nearest the asked time. For 30 s the limit is 29.975: the loop
        // ends at about 29.983, and the drawn frame brings the clock to 30.0.
        while (eng::Time::timePrecise() - inicio < f.segundos - dt * 1.5) {
            v.dibujar = eng::Time::timePrecise() - inicio > f.segundos - 1.0;  // let the fonts and pictures settle
            engine.frame(dt);
            // Comes before the tyre wear below, which would otherwise use a pointer to a scene the
            // engine has left.
            if (&engine.scene() != escena) {
                std::cerr << "race-view: the scene was left at " << eng::Time::timePrecise() - inicio << " s\n";
                return 1;
            }
            // Happens once, in the first frame at or past the given time. The run ends with its
            // last shot, so a time later than that has no effect.
            if (!desgastados && o.desgaste_rivales >= 0 && eng::Time::timePrecise() - inicio >= o.desgaste_rivales) {
                DesgastarRivales(*escena);
                desgastados = true;
            }
        }
        // Needed for shots where the loop did not run at all, such as one at 0 s, when the flag
        // would still be false.
        v.dibujar = true;
        engine.frame(dt);
        eng::Texture t = v.ventana().readFrame();
        if (t.pixels.empty() || !eng::writePng(f.archivo, t)) {
            std::cerr << "race-view: cannot write " << f.archivo << "\n";
            return 1;
        }
        std::printf("%s at %.1f s\n", f.archivo.c_str(), eng::Time::timePrecise() - inicio);
    }
    return 0;
}
