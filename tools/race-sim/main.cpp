// race-sim: runs one circuit scene headless (no window, no sound) with the
// player's car driven by the test pilot, and prints each car's result in
// finishing order and how fast the simulation ran.
//
//   race-sim --circuit CIRCUITO_ITALIA --mode WORLD_CHAMPIONSHIP --laps 10 --seed 7 [--weather rain]
//
// With --window it draws the race in a window (for pictures of a race under
// way: --shot 40:corner.png, --chase for the view from behind the car).
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <iostream>
#include <memory>
#include <string>
#include <vector>

#include "CronometrajeCarrera.h"
#include "content/scenes/EscenaCarreraPrueba.h"
#include "PilotoPruebas.h"
#include "content/Content.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/physics/RigidBody.h"
#include "engine/platform/WindowBackend.h"
#include "race/CambioCamara.h"
#include "engine/store/Store.h"
#include "car/Carroceria.h"
#include "car/DepositoGasolina.h"
#include "car/Neumaticos.h"
#include "car/ReposicionPlayer.h"
#include "race/ClimaCarreraPrevia.h"
#include "race/EntradaPitStop.h"
#include "race/GameLogic.h"
#include "state/ClavesGuardado.h"
#include "state/VariablesGlobales.h"

namespace {

// Defaults for a run with no arguments. Leer overwrites them from the command line; main then
// copies them into the engine configuration, the game's global variables and the pilot before the
// scene is loaded.
struct Opciones {
    std::string circuito = EscenaCarreraPrueba::kEscena;
    std::string modo{VariablesGlobales::modo_campeonato_mundial};
    int vueltas = 10;
    std::uint64_t semilla = 1;
    std::string clima = "dry";
    // -1 lies outside the 0-11 that --grid-slot accepts, so it stands for no choice; main passes
    // it on unchanged as posicion_salida_player.
    int hueco = -1;
    float max_segundos = 0;  // 0: 300 s a lap plus a minute
    std::filesystem::path datos;
    bool volcar = false;
    float traza = 0;  // s between trace lines, 0 for none
    bool ayuda = false;
    float neumaticos = 100;  // the player's tyre condition at the start
    int vuelta_parada = 0;
    std::string grabar;
    int ancho = 1280, alto = 720;  // the screen the touch zones and buttons are laid out on
    bool ventana = false;          // drawn in a window of that size
    std::vector<std::pair<float, std::string>> fotos;  // game seconds, PNG file
    bool persecucion = false;
    float embestida = 0;  // s after the start the pilot drives into whatever is ahead
    std::string guion;    // a scripted input in place of the pilot
    bool teclas = false;  // the pilot holds the arrow keys
    float dt = 1.0f / 60.0f;
};

// Every flag with its help text, so that --help always lists them all.
struct Bandera {
    const char* nombre;
    const char* argumento;  // null for a switch
    const char* ayuda;
    // Stores the value in the options and returns false to reject it. Some entries store before
    // they check, which does no harm because main exits when Leer fails. A switch is called with
    // an empty string.
    std::function<bool(Opciones&, const std::string&)> aplicar;
};

// Whole-string decimal parse: "12x" stops at the x and fails. The empty string needs its own test,
// because strtoll leaves fin on the terminator there too. Numbers too large for long long are
// clamped by strtoll, not refused, so callers that need a limit check the range themselves. v is
// written even when the result is false.
bool Entero(const std::string& s, long long& v) {
    char* fin = nullptr;
    v = std::strtoll(s.c_str(), &fin, 10);
    return !s.empty() && fin && *fin == '\0';
}

// The table is built once, on the first call, and the same vector is returned after that. Leer
// depends on this: it compares iterators taken from separate calls.
const std::vector<Bandera>& Banderas() {
    static const std::vector<Bandera> banderas = {
        {"--circuit", "SCENE", "circuit scene to race (default CIRCUITO_PRUEBA, the test oval)",
         [](Opciones& o, const std::string& v) { o.circuito = v; return !v.empty(); }},
        {"--mode", "MODE", "WORLD_CHAMPIONSHIP (default), CLASIFICACION or VUELTA_RAPIDA",
         [](Opciones& o, const std::string& v) {
             o.modo = v;
             return v == VariablesGlobales::modo_campeonato_mundial || v == VariablesGlobales::modo_clasificacion ||
                    v == VariablesGlobales::modo_vuelta_rapida;
         }},
        {"--laps", "N", "laps of a race, or of a quick-lap run before it stops (default 10)",
         [](Opciones& o, const std::string& v) {
             long long n;
             if (!Entero(v, n) || n < 1 || n > 1000) return false;
             o.vueltas = static_cast<int>(n);
             return true;
         }},
        {"--seed", "S", "seed of the game's random draws (default 1)",
         [](Opciones& o, const std::string& v) {
             long long n;
             // Zero is a valid seed, and only negative numbers are turned down, so the cast to
             // unsigned below never wraps.
             if (!Entero(v, n) || n < 0) return false;
             o.semilla = static_cast<std::uint64_t>(n);
             return true;
         }},
        {"--weather", "W",
         "dry (a dry day, default), night, rain (raining all race), roll (the pre-race roll) or as-game (as a circuit "
         "started from the game's command line)",
         [](Opciones& o, const std::string& v) {
             // These five words are the ones PrepararClima tells apart; a new one has to be added
             // in both places, or it would be treated there as a dry day.
             o.clima = v;
             return v == "dry" || v == "night" || v == "rain" || v == "roll" || v == "as-game";
         }},
        {"--grid-slot", "K", "the player's grid slot 0-11 in a championship race (default: random)",
         [](Opciones& o, const std::string& v) {
             long long n;
             if (!Entero(v, n) || n < 0 || n > 11) return false;
             o.hueco = static_cast<int>(n);
             return true;
         }},
        {"--max-seconds", "S", "give up after S seconds of game time (default 300 a lap plus 60)",
         [](Opciones& o, const std::string& v) {
             long long n;
             if (!Entero(v, n) || n < 1) return false;
             o.max_segundos = static_cast<float>(n);
             return true;
         }},
        {"--tyres", "P", "the player's tyre condition at the start, 1-100 (default 100: new tyres)",
         [](Opciones& o, const std::string& v) {
             long long n;
             if (!Entero(v, n) || n < 1 || n > 100) return false;
             o.neumaticos = static_cast<float>(n);
             return true;
         }},
        {"--pit-lap", "N", "the test pilot makes one pit stop from lap N on, whatever its tyres and fuel",
         [](Opciones& o, const std::string& v) {
             long long n;
             if (!Entero(v, n) || n < 1 || n > 1000) return false;
             o.vuelta_parada = static_cast<int>(n);
             return true;
         }},
        {"--record", "FILE", "write the test pilot's touches (or keys, with --keys) to FILE as an input script for `monoplaza --input`",
         [](Opciones& o, const std::string& v) { o.grabar = v; return !v.empty(); }},
        {"--size", "WxH", "the screen the touch controls are laid out on (default 1280x720)",
         [](Opciones& o, const std::string& v) {
             // Splits at the first x: "1280x720" gives "1280" and "720". A second x would land in
             // the height, where Entero rejects it.
             const auto x = v.find('x');
             long long w, h;
             if (x == std::string::npos || !Entero(v.substr(0, x), w) || !Entero(v.substr(x + 1), h)) return false;
             if (w < 320 || h < 240 || w > 8192 || h > 8192) return false;
             o.ancho = static_cast<int>(w);
             o.alto = static_cast<int>(h);
             return true;
         }},
        {"--data-dir", "DIR", "keep the saved career in DIR/store.db (default: in memory only)",
         [](Opciones& o, const std::string& v) { o.datos = v; return !v.empty(); }},
        {"--trace", "S", "every S seconds of game time print each car's position, speed and gates to stderr",
         [](Opciones& o, const std::string& v) {
             char* fin = nullptr;
             const float s = std::strtof(v.c_str(), &fin);
             // Written as !(s >= ...) so that a NaN, which strtof can parse, fails as well; s <
             // 0.01f would let it through.
             if (v.empty() || *fin != '\0' || !(s >= 0.01f)) return false;
             o.traza = s;
             return true;
         }},
        {"--window", "WxH", "draw the race in a window of W x H pixels (the screen it is laid out on)",
         [](Opciones& o, const std::string& v) {
             // Fills the same ancho and alto as --size, so whichever of the two flags comes last
             // decides the dimensions. This one only asks for positive numbers, not for the
             // 320x240 minimum.
             o.ventana = true;
             return std::sscanf(v.c_str(), "%dx%d", &o.ancho, &o.alto) == 2 && o.ancho > 0 && o.alto > 0;
         }},
        {"--shot", "S:FILE", "with --window: save a PNG of the frame at S seconds of game time (repeatable)",
         [](Opciones& o, const std::string& v) {
             // Only the first colon separates, so "40:corner.png" means second 40 and file
             // corner.png, and a file name may hold further colons. A value with nothing after the
             // colon is refused.
             const auto dos = v.find(':');
             if (dos == std::string::npos || dos + 1 >= v.size()) return false;
             char* fin = nullptr;
             const float s = std::strtof(v.substr(0, dos).c_str(), &fin);
             if (*fin != '\0' || !(s >= 0)) return false;
             // Each --shot appends, in command-line order; main sorts the list by time before the
             // race loop walks through it.
             o.fotos.emplace_back(s, v.substr(dos + 1));
             return true;
         }},
        {"--chase", nullptr, "with --window: show the race from behind the car (the race starts in the cockpit)",
         [](Opciones& o, const std::string&) { o.persecucion = true; return true; }},
        {"--into-pack", "S", "for S seconds after the start the pilot ignores the cars ahead (default 0)",
         [](Opciones& o, const std::string& v) {
             char* fin = nullptr;
             const float s = std::strtof(v.c_str(), &fin);
             // The upper bound also shuts out infinity, and the positive form of the comparison
             // shuts out NaN.
             if (v.empty() || *fin != '\0' || !(s >= 0 && s <= 1e6f)) return false;
             o.embestida = s;
             return true;
         }},
        {"--input", "FILE", "drive with a scripted input file (as the game's --input) instead of the pilot",
         [](Opciones& o, const std::string& v) { o.guion = v; return !v.empty(); }},
        {"--keys", nullptr, "the pilot holds the arrow keys instead of touching the zones",
         [](Opciones& o, const std::string&) { o.teclas = true; return true; }},
        {"--dt", "S", "every frame lasts S seconds of game time (default 1/60), as the game's --dt",
         [](Opciones& o, const std::string& v) {
             char* fin = nullptr;
             const float s = std::strtof(v.c_str(), &fin);
             // dt is the length of every simulated frame, so the lower bound keeps the clock
             // moving: at 0.001 a game second takes 1000 frames, at 0.2 it takes 5.
             if (v.empty() || *fin != '\0' || !(s >= 0.001f && s <= 0.2f)) return false;
             o.dt = s;
             return true;
         }},
        {"--dump-store", nullptr, "print every saved key after the run",
         [](Opciones& o, const std::string&) { o.volcar = true; return true; }},
        {"--help", nullptr, "show this help", [](Opciones& o, const std::string&) { o.ayuda = true; return true; }},
    };
    return banderas;
}

std::string Uso() {
    std::string s = "usage: race-sim [options]\n";
    for (const Bandera& b : Banderas()) {
        std::string izquierda = std::string("  ") + b.nombre + (b.argumento ? std::string(" ") + b.argumento : "");
        // Pads the flag column to 22 characters so the help texts line up: "  --laps N" has 10 and
        // gets 12 spaces. A name too long for the column still gets one space.
        izquierda.resize(std::max<std::size_t>(izquierda.size() + 1, 22), ' ');
        s += izquierda + b.ayuda + "\n";
    }
    s += "Prints `result PLACE CAR_INDEX TAG LAPS TOTAL_SECONDS BEST_LAP_SECONDS` per car in\n"
         "finishing order, `pit_stops N` for the player, then `sim_seconds S wall_seconds W ratio R`.\n"
         "A championship race on one of the eighteen circuits is saved under that circuit.\n";
    return s;
}

// Reads the arguments from left to right, so a repeated flag overrides its earlier value, except
// --shot, which collects. On failure it fills error and leaves o partly changed. --help merely
// sets a flag, so a bad argument after it still ends in the error message.
bool Leer(int argc, char** argv, Opciones& o, std::string& error) {
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        auto it = std::find_if(Banderas().begin(), Banderas().end(), [&](const Bandera& b) { return arg == b.nombre; });
        if (it == Banderas().end()) {
            error = "unknown option " + arg;
            return false;
        }
        std::string valor;
        if (it->argumento) {
            if (i + 1 >= argc) {
                error = arg + " needs " + it->argumento;
                return false;
            }
            // Takes the next argument whatever it looks like, even one that starts with dashes,
            // and moves i past it so the loop does not read it as a flag.
            valor = argv[++i];
        }
        if (!it->aplicar(o, valor)) {
            error = "bad value for " + arg + ": " + valor;
            return false;
        }
    }
    return true;
}

// Sets the weather globals before the scene is loaded. "as-game" leaves them as they are and
// "roll" hands over to the pre-race draw; for dry, night and rain every field below is written, so
// none keeps an earlier value.
void PrepararClima(const Opciones& o) {
    if (o.clima == "as-game") return;
    if (o.clima == "roll") {
        ClimaCarreraPrevia::TirarClima();
        return;
    }
    // Night is a sunny, dry setting with only the noche flag added; it shares the 30 degree track
    // with "dry".
    VariablesGlobales::clima = o.clima == "rain" ? Clima::lluvioso : Clima::soleado;
    VariablesGlobales::lloviendo = o.clima == "rain";
    VariablesGlobales::noche = o.clima == "night";
    VariablesGlobales::tiempo_inicio_lluvia = 0;
    // Long enough to outlast the default time limit: even 1000 laps give 300 * 1000 + 60 = 300060
    // s, far below 1e7.
    VariablesGlobales::duracion_lluvia = o.clima == "rain" ? 1e7f : 0;
    VariablesGlobales::duracion_no_lluvia = 250;
    VariablesGlobales::temperatura_pista = o.clima == "rain" ? 24.0f : 30.0f;
}

// Position of the scene in the circuit table, or -1 if it is not there, in which case main leaves
// the saved championship circuit alone.
int IndiceCircuito(const std::string& escena) {
    for (int j = 0; j < VariablesGlobales::numero_circuitos; ++j)
        if (VariablesGlobales::tabla_circuitos[j].escena == escena) return j;
    return -1;
}

// Car 0 is the player and the rivals are numbered from 0 in their tags, hence the offset: car 5 is
// "Player_IA_4".
std::string Tag(int coche) { return coche == 0 ? "Player" : "Player_IA_" + std::to_string(coche - 1); }

// Prints one line in the column order that Uso documents. puesto counts from 1, coche from 0.
void Resultado(int puesto, int coche, const TiemposCoche& t) {
    std::printf("result %d %d %s %d %.3f %.3f\n", puesto, coche, Tag(coche).c_str(), t.vueltas, t.total, t.mejor);
}

// Goes to stderr so that the results on stdout stay easy to parse. t is game time since the run
// began, not the engine's absolute clock.
void Trazar(eng::Scene& escena, double t) {
    for (int d = 0; d < 12; ++d) {
        eng::Object* coche = escena.findWithTag(Tag(d));
        // A car that is not in the scene is passed over, so a trace can have fewer than twelve
        // lines.
        if (!coche) continue;
        const eng::Vec3 p = coche->transform().position();
        const eng::RigidBody* cuerpo = coche->getComponent<eng::RigidBody>();
        const float v = cuerpo ? glm::length(cuerpo->velocity()) : 0.0f;
        const Neumaticos* neumaticos = coche->getComponent<Neumaticos>();
        const DepositoGasolina* deposito = coche->getComponent<DepositoGasolina>();
        const Carroceria* carroceria = coche->getComponent<Carroceria>();
        const ReposicionPlayer* reposicion = coche->getComponent<ReposicionPlayer>();
        // up is the height of the car's up vector: about 1 on its wheels, 0 on its side, -1 on its
        // roof. Tyres, fuel and body read -1 when the car lacks that component, while setbacks
        // reads 0.
        std::fprintf(stderr, "trace %.1f %s x %.1f y %.2f z %.1f v %.1f gates %d up %.2f tyres %.2f fuel %.2f body %d setbacks %d\n", t,
                     Tag(d).c_str(), p.x, p.y, p.z, v, GameLogic::array_variables_contador[d], coche->transform().up().y,
                     neumaticos ? neumaticos->GetEstadoNeumaticos() : -1.0f,
                     deposito ? deposito->GetEstadoDepositoGasolina() : -1.0f, carroceria ? carroceria->GetEstadoCarroceria() : -1,
                     reposicion ? reposicion->reposiciones : 0);
    }
}

// Steps the race's camera switch on to the first view from outside.
void VistaPersecucion(eng::Scene& escena) {
    // Steps until the view state is 0. The bound of kNumero steps ends the loop even if that state
    // never comes up.
    for (CambioCamara* c : escena.findComponents<CambioCamara>())
        for (int k = 0; k < VistasCamara::kNumero && c->estado_camara != 0; ++k) c->CambiarSiguienteVistaCamara();
}

}  // namespace

// Sets up the engine, then the globals, the saved circuit and the input source, and only then
// loads the scene and steps it to the end. Exit status: 0 for a finished race or --help, 1 when
// there is no result or no window, 2 for bad arguments, an unknown or unsuitable scene, or a
// script file that cannot be read or written.
int main(int argc, char** argv) {
    Opciones o;
    std::string error;
    if (!Leer(argc, argv, o, error)) {
        std::cerr << "race-sim: " << error << "\n" << Uso();
        return 2;
    }
    if (o.ayuda) {
        std::cout << Uso();
        return 0;
    }
    eng::log::setStderrLevel(eng::LogLevel::Warning);

    eng::EngineConfig cfg;
    cfg.headless = !o.ventana;
    cfg.seed = o.semilla;
    cfg.dataDir = o.datos;
    cfg.width = o.ancho;
    cfg.height = o.alto;
    if (!o.datos.empty()) {
        std::error_code ec;
        std::filesystem::create_directories(o.datos, ec);
    }
    eng::Engine engine(cfg);
    eng::WindowBackend* ventana = nullptr;
    if (o.ventana) {
        eng::WindowOptions w;
        w.width = o.ancho;
        w.height = o.alto;
        // Without vsync the loop is not held to the display's refresh rate. The simulation is
        // unaffected, since each frame advances by the fixed dt.
        w.vsync = false;
        auto backend = eng::createWindowBackend(w);
        if (!backend) {
            std::cerr << "race-sim: no window could be opened\n";
            return 1;
        }
        // The raw pointer has to be taken before the move, which empties backend. The engine owns
        // the window from then on; ventana only serves to save screenshots and stays null in a
        // headless run.
        ventana = backend.get();
        engine.setBackend(std::move(backend));
    }
    // Both registrations must come before hasScene, which could not otherwise find the game's
    // circuits or the test oval.
    content::registerContent(engine);
    EscenaCarreraPrueba::Registrar(engine);
    if (!engine.hasScene(o.circuito)) {
        std::cerr << "race-sim: unknown scene \"" << o.circuito << "\"\n";
        return 2;
    }

    // The race settings travel through globals, so they are written before loadSceneNow lets the
    // scene's objects start.
    VariablesGlobales::modo_juego = o.modo;
    VariablesGlobales::numero_vueltas_seleccionadas = o.vueltas;
    // Races of 20 laps or more get half the multiplier: 19 laps give 1.0, 20 give 0.5.
    VariablesGlobales::multiplicador_vueltas = o.vueltas >= 20 ? 0.5f : 1.0f;
    VariablesGlobales::posicion_salida_player = o.hueco;
    PrepararClima(o);
    const bool campeonato = o.modo == VariablesGlobales::modo_campeonato_mundial;
    const int circuito = IndiceCircuito(o.circuito);
    if (campeonato && circuito >= 0) {
        // Tells the championship which circuit is being raced, so that its result is saved under
        // that one. Other modes and scenes outside the table skip this.
        engine.store().setInt(ClavesGuardado::circuito_siguiente_mundial, circuito);
        engine.store().commit();
    }

    // A script takes the pilot's place altogether, so --record, --pit-lap, --into-pack and --keys
    // have no effect together with --input.
    if (o.guion.empty()) {
        auto piloto = std::make_unique<PilotoPruebas>(o.embestida, o.teclas);
        // 0, the default, leaves pit stops to the tyre and fuel thresholds.
        piloto->PararEnVuelta(o.vuelta_parada);
        if (o.grabar.empty()) {
            engine.input().addSource(std::move(piloto));
        } else {
            // The recorder takes ownership of the pilot and stands in for it as the input source,
            // so the engine polls the recorder alone.
            auto grabador = std::make_unique<GrabadorEntrada>(std::move(piloto), o.grabar);
            if (!grabador->abierto()) {
                std::cerr << "race-sim: cannot write " << o.grabar << "\n";
                return 2;
            }
            engine.input().addSource(std::move(grabador));
        }
    } else {
        auto guion = eng::ScriptedInput::load(o.guion, error);
        if (!guion) {
            std::cerr << "race-sim: " << error << "\n";
            return 2;
        }
        engine.input().addSource(std::move(guion));
    }
    if (!engine.loadSceneNow(o.circuito)) return 2;
    eng::Scene& escena = engine.scene();
    // The loop needs this controller to know when the race is over, so a scene without one is
    // refused here rather than run until the time limit.
    eng::Object* objeto_logica = escena.find("GameLogic");
    GameLogic* logica = objeto_logica ? objeto_logica->getComponent<GameLogic>() : nullptr;
    if (!logica) {
        std::cerr << "race-sim: \"" << o.circuito << "\" has no race controller on \"GameLogic\"\n";
        return 2;
    }
    // The lap timer is added by the tool to the loaded scene, before the first frame, so that it
    // is there from the start of the race.
    auto& tiempos = escena.createObject("CronometrajeSimulador").addComponent<CronometrajeCarrera>();
    eng::Object* player = escena.findWithTag("Player");
    // Applied after loading, since the component does not exist earlier, and skipped if there is
    // no player or it has no tyres.
    if (Neumaticos* n = player ? player->getComponent<Neumaticos>() : nullptr) n->estado_neumaticos = o.neumaticos;
    eng::Object* objeto_box = escena.find("LogicaPitStop");
    const EntradaPitStop* box = objeto_box ? objeto_box->getComponent<EntradaPitStop>() : nullptr;

    // Game seconds, not real ones: 10 laps without --max-seconds allow 300 * 10 + 60 = 3060 s.
    const float limite = o.max_segundos > 0 ? o.max_segundos : 300.0f * o.vueltas + 60.0f;
    const float dt = o.dt;
    const double inicio_juego = eng::Time::timePrecise();
    const auto inicio_real = std::chrono::steady_clock::now();
    bool terminada = false;
    // The first trace comes after one full interval, not at second 0.
    double siguiente_traza = o.traza;
    if (o.persecucion) {
        // Runs after inicio_juego is taken, so this frame counts towards the limit, the shots and
        // the reported time.
        engine.frame(dt);  // the camera switch starts
        VistaPersecucion(escena);
    }
    // The loop only ever looks at the next picture due, so they must be in time order.
    std::sort(o.fotos.begin(), o.fotos.end());
    std::size_t foto = 0;
    while (eng::Time::timePrecise() - inicio_juego < limite) {
        engine.frame(dt);
        if (ventana) {
            // A picture is taken on the first frame at or past its time. The while, rather than an
            // if, lets several that fall due within one frame all be saved.
            while (foto < o.fotos.size() && eng::Time::timePrecise() - inicio_juego >= o.fotos[foto].first)
                ventana->saveScreenshot(o.fotos[foto++].second);
            // Once the last picture is saved the run stops without waiting for the finish; with no
            // pictures requested, a windowed race goes on to its end.
            if (foto == o.fotos.size() && !o.fotos.empty()) break;
        }
        if (o.traza > 0 && eng::Time::timePrecise() - inicio_juego >= siguiente_traza) {
            // Advances from the planned time instead of the current one, so frame rounding does
            // not build up. An interval shorter than dt simply traces on every frame.
            siguiente_traza += o.traza;
            Trazar(escena, eng::Time::timePrecise() - inicio_juego);
        }
        if (&engine.scene() != &escena) break;  // the scene was left
        if (logica->GetFinalCarrera()) {
            terminada = true;
            break;
        }
        // The lap count is checked here for quick-lap mode, where --laps says when the run stops;
        // coches[0] is the player.
        if (o.modo == VariablesGlobales::modo_vuelta_rapida && tiempos.coches[0].vueltas >= o.vueltas) {
            terminada = true;
            break;
        }
    }
    // Real time is read before the final commit and the printing, so the ratio covers only the
    // frames.
    const double real = std::chrono::duration<double>(std::chrono::steady_clock::now() - inicio_real).count();
    const double simulado = eng::Time::timePrecise() - inicio_juego;
    engine.store().commit();

    if (!terminada) std::cerr << "race-sim: no result after " << limite << " s of game time\n";
    if (VariablesGlobales::impacto_mortal) std::cerr << "race-sim: the player's car was destroyed (fatal crash)\n";
    if (campeonato) {
        // If the race was cut short, the finishing positions are worked out now, because the sort
        // below reads them.
        if (!terminada) logica->EstablecerPosicionesFinalCarrera();
        std::vector<int> orden(12);
        for (int d = 0; d < 12; ++d) orden[d] = d;
        // Sorts car indices by finishing position, which counts from 0. If car 3 has position 0,
        // it is printed first, as place 1 with tag Player_IA_2.
        std::sort(orden.begin(), orden.end(), [&](int a, int b) {
            return logica->array_posiciones_finales_players[a] < logica->array_posiciones_finales_players[b];
        });
        for (int d : orden) Resultado(logica->array_posiciones_finales_players[d] + 1, d, tiempos.coches[d]);
    } else {
        // Outside the championship only the player's times are reported, always as place 1.
        Resultado(1, 0, tiempos.coches[0]);
        if (o.modo == VariablesGlobales::modo_clasificacion && terminada)
            std::printf("grid_slot %d\n", VariablesGlobales::posicion_salida_player);
    }
    // A scene without a pit-stop object reports 0 stops.
    std::printf("pit_stops %d\n", box ? box->GetNumeroEntradasPitStop() : 0);
    // The ratio is game time over real time: 600 s simulated in 20 s prints 30.0. The test avoids
    // dividing by zero.
    std::printf("sim_seconds %.3f wall_seconds %.3f ratio %.1f\n", simulado, real, real > 0 ? simulado / real : 0.0);
    if (o.volcar) std::cout << eng::dumpStore(engine.store());
    return terminada ? 0 : 1;
}
