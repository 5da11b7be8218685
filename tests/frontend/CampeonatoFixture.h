#pragma once
// A headless game with every real scene registered, at a chosen screen size,
// with a fresh store, scripted taps on named buttons, and a circuit stand-in:
// the eighteen circuit scenes replaced by the real race controller and what it
// needs on "GameLogic", no track and no cars. A feeder on it raises the
// checkpoint counters the way the gates would, so that the race ends with a
// scripted finishing place (or retirement, or a best qualifying lap).
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "content/Content.h"
#include "engine/core/Component.h"
#include "engine/core/Engine.h"
#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/screen/ScreenElements.h"
#include "engine/store/Store.h"
#include "race/Cronometro.h"
#include "race/GUICarrera.h"
#include "race/GameLogic.h"
#include "race/GestionadorClasificacion.h"
#include "race/GestionarSalida.h"
#include "state/TextoJuego.h"
#include "state/VariablesGlobales.h"

namespace campeonato_test {

// What the stand-in race does once the start has been given.
struct GuionCarrera {
    enum class Final { Puesto, Abandono, ImpactoMortal, MejorVuelta, Nada };
    Final final = Final::Puesto;
    int puesto = 0;            // the player's final place, 0 the winner
    float segundos = 20.0f;    // of racing before the end
    // Seen by the stand-in when its scene was created.
    std::string escena_vista, modo_visto;
    float multiplicador_visto = -1;
    int hueco_visto = -2;
};
inline GuionCarrera guion;

class AlimentadorPuertas : public eng::Component {
public:
    GestionarSalida* salida = nullptr;
    float corriendo = 0;
    bool hecho = false;

    void onUpdate() override {
        if (hecho || !salida || !salida->GetSalidaPermitida()) return;
        corriendo += eng::Time::deltaTime();
        if (corriendo < guion.segundos) return;
        hecho = true;
        auto& c = GameLogic::array_variables_contador;
        const int vueltas = VariablesGlobales::numero_vueltas_seleccionadas;
        switch (guion.final) {
            case GuionCarrera::Final::Puesto:
                // `puesto` opponents ahead of the player, the rest behind.
                for (int d = 1; d < 12; ++d) c[d] = d <= guion.puesto ? 10 * vueltas + 5 : 10 * vueltas - 5;
                c[0] = 10 * vueltas + 1;
                break;
            case GuionCarrera::Final::Abandono: VariablesGlobales::abandonar_carrera = true; break;
            case GuionCarrera::Final::ImpactoMortal: VariablesGlobales::impacto_mortal = true; break;
            case GuionCarrera::Final::MejorVuelta:
                c[0] = 10 * (VariablesGlobales::numero_vueltas_clasificacion - 1) + 1;
                break;
            case GuionCarrera::Final::Nada: break;
        }
    }
};

inline void ConstruirCircuitoSimulado(eng::Scene& s) {
    guion.escena_vista = s.name();
    guion.modo_visto = VariablesGlobales::modo_juego;
    guion.multiplicador_visto = VariablesGlobales::multiplicador_vueltas;
    guion.hueco_visto = VariablesGlobales::posicion_salida_player;
    eng::Object& o = s.createObject("GameLogic");
    auto& salida = o.addComponent<GestionarSalida>();
    o.addComponent<Cronometro>();
    o.addComponent<GestionadorClasificacion>();
    auto& gui = o.addComponent<GUICarrera>();
    o.addComponent<GameLogic>();
    o.addComponent<AlimentadorPuertas>().salida = &salida;
    gui.texto_mensaje = &s.createObject("Mensaje").addComponent<eng::ScreenText>();
    gui.texto_mensaje_sombra = &s.createObject("MensajeSombra").addComponent<eng::ScreenText>();
    gui.texto_linea_final_carrera = &s.createObject("Linea").addComponent<eng::ScreenText>();
    gui.texto_tiempo_final_carrera = &s.createObject("Tiempo").addComponent<eng::ScreenText>();
    gui.hud_vuelta_rapida = &s.createObject("VueltaRapida").addComponent<eng::ScreenText>();
    eng::ScreenTexture** luces[5] = {&salida.semaforo_1, &salida.semaforo_2, &salida.semaforo_3, &salida.semaforo_4,
                                     &salida.semaforo_5};
    for (int k = 0; k < 5; ++k)
        *luces[k] = &s.createObject("Semaforo_" + std::to_string(k + 1)).addComponent<eng::ScreenTexture>();
}

class CampeonatoTest : public ::testing::Test {
protected:
    explicit CampeonatoTest(int w = 1280, int h = 720) : engine(Config()) {
        engine.setScreenSize(w, h);
        engine.setStore(eng::Store::inMemory());
        content::registerContent(engine);
        VariablesGlobales::Inicializar();
        TextoJuego::Inicializar();
        guion = {};
        // Until the menus exist, a main menu and the intermediate scene that leads to it.
        if (!engine.hasScene("ESCENA_INTERMEDIA_INTERSTICIAL"))
            engine.registerScene("ESCENA_INTERMEDIA_INTERSTICIAL", [](eng::Scene& s) {
                struct Salto : eng::Component {
                    void onStart() override { eng::Engine::current().loadScene("MENU_PRINCIPAL"); }
                };
                s.createObject("EscenaIntermediaIntersticial").addComponent<Salto>();
            });
    }
    ~CampeonatoTest() override {
        eng::Time::setTimeScale(1);
        VariablesGlobales::Inicializar();
        TextoJuego::Inicializar();
    }
    static eng::EngineConfig Config() {
        eng::EngineConfig c;
        c.seed = 99;
        return c;
    }

    eng::Object& Ausentes() {
        static eng::Scene escena("Ausentes");
        static eng::Object* o = [] {
            eng::Object& x = escena.createObject("ausente");
            x.addComponent<eng::ScreenTexture>();
            x.addComponent<eng::ScreenText>();
            return &x;
        }();
        return *o;
    }

    void UsarCircuitoSimulado() {
        for (const auto& c : VariablesGlobales::tabla_circuitos)
            engine.registerScene(std::string(c.escena), ConstruirCircuitoSimulado);
    }

    void Frames(int n, float dt = 1.0f / 60.0f) {
        for (int i = 0; i < n; ++i) engine.frame(dt);
    }
    void Abrir(const std::string& escena) {
        ASSERT_TRUE(engine.loadSceneNow(escena)) << escena;
        Frames(1);
    }
    const std::string& Escena() { return engine.scene().name(); }
    eng::Store& store() { return engine.store(); }

    eng::Object* Objeto(const std::string& nombre) { return engine.scene().find(nombre); }
    // The named element of the scene; a missing one fails the test and reads
    // as an empty stand-in, so that the test goes on to report the rest.
    eng::ScreenTexture* Textura(const std::string& nombre) {
        eng::Object* o = Objeto(nombre);
        if (auto* t = o ? o->getComponent<eng::ScreenTexture>() : nullptr) return t;
        ADD_FAILURE() << "no active texture " << nombre << " in " << Escena();
        return Ausentes().getComponent<eng::ScreenTexture>();
    }
    eng::ScreenText* Texto(const std::string& nombre) {
        eng::Object* o = Objeto(nombre);
        if (auto* t = o ? o->getComponent<eng::ScreenText>() : nullptr) return t;
        ADD_FAILURE() << "no active text " << nombre << " in " << Escena();
        return Ausentes().getComponent<eng::ScreenText>();
    }
    bool Activo(const std::string& nombre) { return Objeto(nombre) != nullptr; }
    bool Visible(const std::string& nombre) {
        eng::ScreenTexture* t = Textura(nombre);
        return t && t->drawn();
    }

    void Toque(eng::TouchPhase fase, eng::Vec2 p, int id = 1) {
        eng::InputEvent e;
        e.kind = eng::InputEvent::Kind::Touch;
        e.id = id;
        e.phase = fase;
        e.position = p;
        engine.input().push(e);
    }
    eng::Vec2 Centro(const std::string& nombre) {
        eng::ScreenTexture* t = Textura(nombre);
        EXPECT_NE(t, nullptr) << nombre << " in " << Escena();
        if (!t) return {-1, -1};
        const eng::Rect r = t->screenRect();
        return {r.x + r.w * 0.5f, r.y + r.h * 0.5f};
    }
    // Down on the named button in one frame, up in the next.
    void Tap(const std::string& nombre) {
        const eng::Vec2 p = Centro(nombre);
        Toque(eng::TouchPhase::Began, p);
        Frames(1);
        Toque(eng::TouchPhase::Ended, p);
        Frames(1);
    }
    // Frames until the scene is `nombre`, at most `segundos` of game time.
    bool HastaEscena(const std::string& nombre, float segundos = 5.0f) {
        for (int i = 0; i < static_cast<int>(segundos * 60) && Escena() != nombre; ++i) Frames(1);
        return Escena() == nombre;
    }
    // Taps the button, then waits for the scene it leads to.
    void Ir(const std::string& boton, const std::string& escena, float segundos = 5.0f) {
        Tap(boton);
        ASSERT_TRUE(HastaEscena(escena, segundos)) << boton << " left us in " << Escena() << ", not " << escena;
        Frames(1);
    }

    eng::Engine engine;
};

}  // namespace campeonato_test
