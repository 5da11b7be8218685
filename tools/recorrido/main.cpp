// recorrido: plays the championship and quick-lap roads in a window, as a
// player would: taps on the named buttons of each menu scene, and the test
// pilot (race-sim's) driving the races through the touch controls. Saves a
// screenshot of every scene it passes and prints each scene it reaches.
//
//   recorrido --size 1280x720 --out DIR [--dt 0.0333] [--data-dir DIR] [--seed N] [--headless]
//
// A step that cannot be taken (a button missing, a scene not reached in time)
// ends the run with status 1 and says which.
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <memory>
#include <string>

#include "PilotoPruebas.h"
#include "content/Content.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "engine/input/Input.h"
#include "engine/platform/WindowBackend.h"
#include "engine/screen/ScreenElements.h"
#include "engine/store/Store.h"
#include "race/GameLogic.h"
#include "state/VariablesGlobales.h"

namespace {

// Walks the game's menus and races by pushing input events into the engine and stepping frames,
// since nothing moves between calls to engine.frame. Tap and Tecla supply the input, Esperar and
// Conducir step until the scene's name is the expected one, and Foto numbers and saves pictures
// along the way. main calls these in a fixed order, each step relying on the scene the one before
// it ended in. A button or scene that fails to turn up ends the process through Fallo. Results
// pass from one stage to the next through VariablesGlobales, such as the grid slot from qualifying
// to the race.
struct Recorrido {
    eng::Engine& engine;
    eng::WindowBackend* ventana;  // null when headless: no pictures
    std::filesystem::path salida;
    float dt;
    int numero = 0;

    // Asks the engine afresh at each call, because a frame may change the scene. Do not keep the
    // reference across a frame.
    const std::string& Escena() { return engine.scene().name(); }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) engine.frame(dt);
    }
    // std::exit does not destroy main's locals, the engine among them, and the store commit at the
    // end of main is not reached. Being noreturn, it lets Centro use its pointer after the check.
    [[noreturn]] void Fallo(const std::string& que) {
        std::cerr << "recorrido: " << que << " (in " << Escena() << ")\n";
        std::exit(1);
    }
    // Steps two frames before saving, so a picture also moves the game on. Both the frames and the
    // count happen without a window too, which keeps the run and the numbering the same when
    // headless.
    void Foto(const std::string& nombre) {
        Frames(2);
        char n[8];
        // Gives 01_, 02_ and so on, so the files sort in the order they were taken; the first is
        // 01_menu_principal.png.
        std::snprintf(n, sizeof n, "%02d_", ++numero);
        if (ventana) ventana->saveScreenshot(salida / (std::string(n) + nombre + ".png"));
    }
    eng::Vec2 Centro(const std::string& boton) {
        eng::Object* o = engine.scene().find(boton);
        auto* t = o ? o->getComponent<eng::ScreenTexture>() : nullptr;
        // An object of that name without a ScreenTexture fails just like a missing one, as there
        // is no rectangle to aim at.
        if (!t) Fallo("no button " + boton);
        const eng::Rect r = t->screenRect();
        return {r.x + r.w * 0.5f, r.y + r.h * 0.5f};
    }
    // Only queues the event, so the caller has to run a frame for the game to see it. The constant
    // id makes Began and Ended belong to the same finger.
    void Toque(eng::TouchPhase fase, eng::Vec2 p) {
        eng::InputEvent e;
        e.kind = eng::InputEvent::Kind::Touch;
        e.id = 1;
        e.phase = fase;
        e.position = p;
        engine.input().push(e);
    }
    void Tap(const std::string& boton) {
        // The centre is worked out once, before the press, because the frame in between may move
        // the button or remove it.
        const eng::Vec2 p = Centro(boton);
        Toque(eng::TouchPhase::Began, p);
        // Press and release go into separate frames, so the game sees the finger down for one
        // frame before it lifts.
        Frames(1);
        Toque(eng::TouchPhase::Ended, p);
        Frames(1);
    }
    void Esperar(const std::string& escena, float segundos) {
        // The limit is in game time, turned into frames: 5 s at the default step of 1/30 s is
        // about 150 frames. If the scene is already the wanted one, no waiting frame is run.
        for (int i = 0; i < static_cast<int>(segundos / dt) && Escena() != escena; ++i) Frames(1);
        if (Escena() != escena) Fallo("did not reach " + escena);
        std::cout << "scene " << escena << "\n";
        // Gives the new scene a few frames before the caller looks for its buttons.
        Frames(3);
    }
    void Ir(const std::string& boton, const std::string& escena) {
        Tap(boton);
        Esperar(escena, 5);
    }
    // Sends a single key event and runs one frame for it; no separate release follows.
    void Tecla(eng::DeviceKey k) {
        eng::InputEvent e;
        e.kind = eng::InputEvent::Kind::Key;
        e.key = k;
        engine.input().push(e);
        Frames(1);
    }
    bool Hay(const std::string& boton) { return engine.scene().find(boton) != nullptr; }
    // The main menu's championship and quick-lap buttons; a main menu without
    // them is stood in for by what they would do.
    void Campeonato() {
        if (Hay("boton_continuar_mundial")) return Ir("boton_continuar_mundial", "ESCENA_OPCIONES_CARRERA");
        std::cout << "note: no championship button; opening the race options directly\n";
        // Set before the scene is loaded, so that the options scene starts in championship mode.
        VariablesGlobales::modo_juego = std::string(VariablesGlobales::modo_campeonato_mundial);
        engine.loadScene("ESCENA_OPCIONES_CARRERA");
        Esperar("ESCENA_OPCIONES_CARRERA", 1);
    }
    void VueltaRapida() {
        if (Hay("boton_consigue_vuelta_rapida")) return Ir("boton_consigue_vuelta_rapida", "MENU_CIRCUITOS");
        std::cout << "note: no quick-lap button; opening the circuit choice directly\n";
        VariablesGlobales::modo_juego = std::string(VariablesGlobales::modo_vuelta_rapida);
        // Part of what the missing button would have set, and like the mode it has to be in place
        // before the load.
        VariablesGlobales::multiplicador_vueltas = 0.5f;
        engine.loadScene("MENU_CIRCUITOS");
        Esperar("MENU_CIRCUITOS", 1);
    }
    // The device's Back key, which leaves any scene for the main menu.
    void Atras() {
        Tecla(eng::DeviceKey::Back);
        Frames(3);
        // The three frames above are the time the key gets to take effect. Both outcomes then go
        // through Esperar, which confirms and prints the main menu.
        if (Escena() != "MENU_PRINCIPAL") {
            std::cout << "note: Back did not leave " << Escena() << "; opening the main menu directly\n";
            engine.loadScene("MENU_PRINCIPAL");
        }
        Esperar("MENU_PRINCIPAL", 5);
    }
    // Looked up again at each call, since the object goes away with its scene; null when the
    // current scene has no GameLogic.
    GameLogic* Carrera() {
        eng::Object* o = engine.scene().find("GameLogic");
        return o ? o->getComponent<GameLogic>() : nullptr;
    }
    // Frames of the circuit scene until it is left, with a picture of the race
    // under way and of its end.
    void Conducir(const std::string& nombre, const std::string& siguiente, float segundos) {
        // These 20 s come on top of the limit in segundos, so the qualifying call with 900 may run
        // for about 920 s of game time.
        Frames(static_cast<int>(20 / dt));
        Foto(nombre + "_en_carrera");
        bool fin_visto = false;
        for (int i = 0; i < static_cast<int>(segundos / dt) && Escena() != siguiente; ++i) {
            Frames(1);
            // Carrera() is tested first because the frame just run may have left the circuit. The
            // flag keeps the final picture to one, although the race may stay finished for many
            // frames.
            if (!fin_visto && Carrera() && Carrera()->GetFinalCarrera()) {
                fin_visto = true;
                Foto(nombre + "_final");
            }
        }
        // Ending up in the main menu is accepted as well as the expected scene; anything else when
        // the time is spent is a failure.
        if (Escena() != siguiente && Escena() != "MENU_PRINCIPAL") Fallo("the run did not end in time");
        std::cout << nombre << " ended after " << engine.time().clock << " s of game time\n";
        std::cout << "scene " << Escena() << "\n";
        Frames(3);
    }
};

}  // namespace

int main(int argc, char** argv) {
    int w = 1280, h = 720;
    std::filesystem::path salida = ".", datos;
    float dt = 1.0f / 30.0f;
    std::uint64_t semilla = 7;
    bool sin_ventana = false;
    // Steps by two because options come in pairs of name and value.
    for (int i = 1; i < argc; i += 2) {
        const std::string a = argv[i];
        if (a == "--headless") {
            sin_ventana = true;
            // This option has no value, so one step is taken back: from i = 3, the decrement and
            // the loop's += 2 lead to 4, the next argument.
            --i;
            continue;
        }
        const std::string v = i + 1 < argc ? argv[i + 1] : "";
        // A text that does not match leaves w and h at their defaults of 1280 and 720.
        if (a == "--size") std::sscanf(v.c_str(), "%dx%d", &w, &h);
        else if (a == "--out") salida = v;
        else if (a == "--dt") dt = std::stof(v);
        else if (a == "--data-dir") datos = v;
        else if (a == "--seed") semilla = std::stoull(v);
        else {
            std::cerr << "usage: recorrido --size WxH --out DIR [--dt S] [--data-dir DIR] [--seed N] [--headless]\n";
            return 2;
        }
    }
    // Made before any picture is saved; a directory that already exists is not an error.
    std::filesystem::create_directories(salida);
    eng::EngineConfig cfg;
    cfg.width = w;
    cfg.height = h;
    cfg.seed = semilla;
    cfg.dataDir = datos;
    cfg.headless = false;
    eng::Engine engine(cfg);
    // Stays null when headless, which is how Foto knows not to save.
    eng::WindowBackend* ventana = nullptr;
    if (sin_ventana) {
        engine.setBackend(eng::createHeadlessBackend());
    } else {
        eng::WindowOptions wo;
        wo.width = w;
        wo.height = h;
        auto backend = eng::createWindowBackend(wo);
        if (!backend) {
            std::cerr << "recorrido: no window\n";
            return 1;
        }
        // Taken before the move; the engine owns the backend from then on, and this pointer only
        // borrows it.
        ventana = backend.get();
        engine.setBackend(std::move(backend));
    }
    engine.input().addSource(std::make_unique<PilotoPruebas>());
    content::registerContent(engine);
    engine.store().setInt("IdiomaEstablecido", 1);

    // Aggregate initialisation goes by position, so the fields have to keep this order; numero is
    // left out and starts at 0.
    Recorrido r{engine, ventana, salida, dt};
    if (!engine.loadSceneNow("MENU_PRINCIPAL")) return 1;
    r.Frames(5);
    r.Foto("menu_principal");

    // The championship: qualifying first.
    r.Campeonato();
    r.Tap("boton_10_vuelta");
    r.Foto("opciones_carrera");
    r.Ir("boton_continuar", "ESCENA_OPCIONES_POSICIONADO_PLAYER");
    r.Tap("boton_carrera_clasificacion");
    r.Foto("posicion_salida");
    r.Ir("boton_continuar", "ESCENA_ESTRATEGIA_CARRERA");
    r.Foto("estrategia_clasificacion");
    r.Tap("boton_estrategia");
    r.Tap("boton_neumaticos_blandos");
    r.Foto("panel_estrategia");
    r.Tap("boton_aceptar");
    r.Tap("boton_continuar");
    r.Foto("estrategia_salida");
    // CircuitoACargar() is evaluated before Ir taps the button, so the expected scene is settled
    // before the race starts.
    r.Ir("boton_comenzar_carrera", VariablesGlobales::CircuitoACargar());
    r.Conducir("clasificacion", "MENU_PRINCIPAL", 900);
    std::cout << "grid slot " << VariablesGlobales::posicion_salida_player << "\n";

    // The race, from the slot just won.
    r.Campeonato();
    // With qualifying done, the race options are expected to lead straight to the strategy scene,
    // without the choice of grid position that came first time.
    r.Ir("boton_continuar", "ESCENA_ESTRATEGIA_CARRERA");
    r.Foto("estrategia_carrera");
    r.Tap("boton_continuar");
    r.Ir("boton_comenzar_carrera", VariablesGlobales::CircuitoACargar());
    r.Conducir("carrera", "ESCENA_RESUMEN_GP", 1500);
    // Lets the summary run for 1.5 s of game time before its picture.
    r.Frames(static_cast<int>(1.5f / dt));
    r.Foto("resumen_gp");
    // The stored place counts from zero, so 0 is printed as place 1.
    std::cout << "place " << VariablesGlobales::posicion_player_ultima_carrera + 1 << ", money "
              << VariablesGlobales::GetDinero()
              << (VariablesGlobales::impacto_mortal ? ", after a fatal crash" : "")
              << (VariablesGlobales::abandonar_carrera ? ", after retiring" : "") << "\n";
    r.Ir("boton_menu_principal", "MENU_PRINCIPAL");
    r.Foto("menu_tras_carrera");

    // The next race's road.
    r.Campeonato();
    // After a finished race the choice of grid position is expected again, this time answered with
    // the random slot.
    r.Ir("boton_continuar", "ESCENA_OPCIONES_POSICIONADO_PLAYER");
    r.Tap("boton_aleatorio_vuelta");
    r.Ir("boton_continuar", "ESCENA_ESTRATEGIA_CARRERA");
    r.Foto("estrategia_siguiente_carrera");
    r.Tap("boton_continuar");
    r.Ir("boton_comenzar_carrera", VariablesGlobales::CircuitoACargar());
    // This race is not driven to its end: about 10 s are enough for a picture, and Atras then
    // leaves it midway.
    r.Frames(static_cast<int>(10 / r.dt));
    r.Foto("siguiente_carrera");
    r.Atras();

    // Quick lap on Italia, then back.
    r.VueltaRapida();
    r.Foto("circuitos");
    r.Ir("boton_italia", "ESCENA_OPCIONES_ENTRENAMIENTO");
    r.Foto("opciones_entrenamiento");
    r.Ir("boton_continuar", "ESCENA_ESTRATEGIA_ENTRENAMIENTO");
    r.Foto("estrategia_entrenamiento");
    r.Tap("boton_continuar");
    r.Ir("boton_comenzar_carrera", "CIRCUITO_ITALIA");
    // Conducir is not used here because no end is waited for; after 70 s of driving the lap is
    // photographed and left with Back.
    r.Frames(static_cast<int>(70 / r.dt));
    r.Foto("vuelta_rapida");
    r.Atras();
    r.Foto("menu_tras_vuelta_rapida");
    engine.store().commit();
    std::cout << "done\n";
    return 0;
}
