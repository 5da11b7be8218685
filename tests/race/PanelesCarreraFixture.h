/*
 * Gives panel tests a loaded race scene and a clock they step by hand. The constructor resets the
 * global game state and registers the scenes, Cargar loads the race and fills the component
 * pointers, and the other helpers work through those pointers, so Cargar comes first. Touches are
 * only queued until a frame runs, which lets a test put several into the same frame.
 */
#pragma once
// The test oval's race scene, headless, with the player's touches scripted
// frame by frame: taps on screen elements, held fingers, and the player's car
// set down in its pit box.
#include <gtest/gtest.h>

#include <string>

#include "car/Carroceria.h"
#include "car/ControlCochePlayer.h"
#include "car/DepositoGasolina.h"
#include "car/Neumaticos.h"
#include "car/ParametrosCoche.h"
#include "content/scenes/EscenaCarreraPrueba.h"
#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/physics/RigidBody.h"
#include "engine/screen/ScreenElements.h"
#include "engine/store/Store.h"
#include "race/EntradaPitStop.h"
#include "race/GameLogic.h"
#include "race/GestionarSalida.h"
#include "race/MenuAjustes_Y_Pausa.h"
#include "race/MenuEstrategia.h"
#include "state/TextoJuego.h"
#include "state/VariablesGlobales.h"
#include "support/EngineFixture.h"

namespace paneles_test {

constexpr float kDt = 1.0f / 30.0f;

class PanelesCarreraTest : public testsupport::EngineTest {
protected:
    PanelesCarreraTest() {
        engine.setStore(eng::Store::inMemory());
        VariablesGlobales::Inicializar();
        TextoJuego::Inicializar();
        // Empty scenes are enough: the quick-lap test checks only that MENU_PRINCIPAL became the
        // current scene.
        for (const char* e : {"ESCENA_RESUMEN_GP", "ESCENA_INTERMEDIA_INTERSTICIAL", "MENU_PRINCIPAL"})
            engine.registerScene(e, [](eng::Scene&) {});
        EscenaCarreraPrueba::Registrar(engine);
    }
    ~PanelesCarreraTest() override {
        // A test can end with the time scale still at 0, and this state is global, so it would
        // carry over into the next test.
        eng::Time::setTimeScale(1);
        VariablesGlobales::Inicializar();
        TextoJuego::Inicializar();
    }

    // The mode is set before the load so that the scene starts under it. Each call replaces the
    // pointers below, which the quick-lap test needs when it loads twice. A failed ASSERT leaves
    // Cargar alone, not the test that called it.
    void Cargar(std::string_view modo = VariablesGlobales::modo_campeonato_mundial) {
        VariablesGlobales::modo_juego = std::string(modo);
        ASSERT_TRUE(engine.loadSceneNow(EscenaCarreraPrueba::kEscena));
        eng::Object* logica = scene().find("GameLogic");
        ASSERT_NE(logica, nullptr);
        estrategia = logica->getComponent<MenuEstrategia>();
        pausa = logica->getComponent<MenuAjustes_Y_Pausa>();
        logic = logica->getComponent<GameLogic>();
        salida = logica->getComponent<GestionarSalida>();
        pit = scene().find("LogicaPitStop")->getComponent<EntradaPitStop>();
        player = scene().findWithTag("Player");
        ASSERT_TRUE(estrategia && pausa && logic && pit && player);
        frame();
    }

    void frame(int n = 1) { frames(n, kDt); }
    // Frames until the start has been given.
    void HastaLaSalida() {
        // At most 400 frames, about 13.3 s of game time, so a start that never comes fails instead
        // of hanging.
        for (int n = 0; n < 400 && !salida->GetSalidaPermitida(); ++n) frame();
        ASSERT_TRUE(salida->GetSalidaPermitida());
    }

    static eng::Vec2 Centro(const eng::ScreenTexture* t) {
        const eng::Rect r = t->screenRect();
        return {r.x + r.w * 0.5f, r.y + r.h * 0.5f};
    }
    void Toque(int id, eng::TouchPhase fase, eng::Vec2 p) {
        eng::InputEvent e;
        e.kind = eng::InputEvent::Kind::Touch;
        e.id = id;
        e.phase = fase;
        e.position = p;
        engine.input().push(e);
    }
    // A finger goes down on `p` in one frame and lifts there in the next.
    void Tap(eng::Vec2 p, int id = 1) {
        Toque(id, eng::TouchPhase::Began, p);
        frame();
        Toque(id, eng::TouchPhase::Ended, p);
        frame();
    }
    // The centre is read once, before the finger goes down, so the lift lands on the same point
    // even if the button moves or hides in between.
    void Tap(const eng::ScreenTexture* t) {
        ASSERT_NE(t, nullptr);
        Tap(Centro(t));
    }

    // The car set down standing inside its pit box; true once the box holds it.
    bool EntrarEnBox() {
        player->transform().setPositionAndRotation(pit->transform().position() + eng::Vec3(0, 0.1f, 0),
                                                   eng::eulerDegrees(0, 0, 0));
        // Stops at the frame that takes the car, so the caller sees the state of that very frame.
        // After ten frames, a third of a second, the answer is false.
        for (int n = 0; n < 10 && !pit->GetEnParada(); ++n) frame();
        return pit->GetEnParada();
    }
    void Alejar() {
        // The frame lets the car be seen outside the box, so that the next EntrarEnBox is a new
        // entry.
        player->transform().setPosition(pit->transform().position() + eng::Vec3(0, 0.3f, 60));
        frame();
    }

    // A null button, or one under an inactive parent, counts as not showing.
    bool Activo(const eng::ScreenTexture* t) const { return t && t->object().activeInHierarchy(); }
    Neumaticos& neumaticos() const { return *player->getComponent<Neumaticos>(); }
    DepositoGasolina& deposito() const { return *player->getComponent<DepositoGasolina>(); }
    Carroceria& carroceria() const { return *player->getComponent<Carroceria>(); }
    ControlCochePlayer& control() const { return *player->getComponent<ControlCochePlayer>(); }
    ParametrosCoche& parametros() const { return *player->getComponent<ParametrosCoche>(); }
    eng::RigidBody& cuerpo() const { return *player->getComponent<eng::RigidBody>(); }
    eng::Store& store() { return engine.store(); }

    MenuEstrategia* estrategia = nullptr;
    MenuAjustes_Y_Pausa* pausa = nullptr;
    GameLogic* logic = nullptr;
    GestionarSalida* salida = nullptr;
    EntradaPitStop* pit = nullptr;
    eng::Object* player = nullptr;
};

}  // namespace paneles_test
