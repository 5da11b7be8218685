// The menu button set and the shared scene switch: the touch-button rule as the
// menus use it, through a small controller on plain pixel rectangles.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioDevice.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "frontend/ControladorMenu.h"
#include "support/EngineFixture.h"

namespace {

// Three buttons side by side, a toggle pair below; actions are recorded.
class ControladorPrueba : public frontend::ControladorMenu {
public:
    eng::Handle<eng::ScreenTexture> boton_a, boton_b, boton_salir, interruptor_0, interruptor_1;
    bool boton_a_pulsado = false, boton_b_pulsado = false, boton_salir_pulsado = false;
    bool interruptor_0_pulsado = false, interruptor_1_pulsado = false;
    std::vector<std::string> acciones;

protected:
    void AgregarBotones() override {
        frontend::OpcionesBotonMenu b_opciones;
        b_opciones.orden_suelta = 0;  // released before a, whatever the press order
        b_opciones.en_pasada_hover = false;
        frontend::OpcionesBotonMenu a_opciones;
        a_opciones.orden_suelta = 1;
        botones.Agregar(boton_a, &boton_a_pulsado, [this] { Ir("a"); }, a_opciones);
        botones.Agregar(boton_b, &boton_b_pulsado, [this] { Ir("b"); }, b_opciones);
        frontend::OpcionesBotonMenu salir;
        salir.actuar_al_soltar_fuera = true;
        botones.Agregar(boton_salir, &boton_salir_pulsado, [this] { acciones.push_back("salir"); }, salir);
        frontend::OpcionesBotonMenu toggle;
        toggle.interruptor = true;
        botones.Agregar(interruptor_0, &interruptor_0_pulsado, [this] { acciones.push_back("t0"); }, toggle);
        botones.Agregar(interruptor_1, &interruptor_1_pulsado, [this] { acciones.push_back("t1"); }, toggle);
    }

private:
    void Ir(const std::string& que) {
        acciones.push_back(que);
        IrAEscena("Destino");
    }
};

class BotonesMenuTest : public testsupport::EngineTest {
protected:
    BotonesMenuTest() { Construir(); }
    void Construir() {
        engine.registerScene("Destino", [](eng::Scene&) {});
        loadScene("Menu", [this](eng::Scene& s) {
            auto tex = [&](const char* n, eng::Rect r) {
                eng::Object& o = s.createObject(n);
                o.transform().setLocalScale({0, 0, 0});
                auto& t = o.addComponent<eng::ScreenTexture>();
                t.pixelInset = r;
                return t.handle<eng::ScreenTexture>();
            };
            eng::Object& o = s.createObject("Logica");
            auto& click = o.addComponent<eng::AudioSource>();
            click.clip = eng::AudioClip::tone(0.1f);
            click.playOnAwake = false;
            c = &o.addComponent<ControladorPrueba>();
            c->boton_a = tex("a", {0, 0, 100, 100});
            c->boton_b = tex("b", {200, 0, 100, 100});
            c->boton_salir = tex("salir", {400, 0, 100, 100});
            c->interruptor_0 = tex("t0", {0, 300, 100, 100});
            c->interruptor_1 = tex("t1", {200, 300, 100, 100});
            c->sonido_boton = click.handle<eng::AudioSource>();
        });
        frames(1);
    }
    void Toque(int id, eng::TouchPhase f, float x, float y) {
        eng::InputEvent e;
        e.kind = eng::InputEvent::Kind::Touch;
        e.id = id;
        e.phase = f;
        e.position = {x, y};
        engine.input().push(e);
    }
    float Alpha(const eng::Handle<eng::ScreenTexture>& t) { return t->color.a; }
    ControladorPrueba* c = nullptr;
};

TEST_F(BotonesMenuTest, ReglaDelBotonTactil) {
    using P = eng::TouchPhase;
    struct Paso {
        P fase;
        float x, y;
    };
    struct Caso {
        const char* nombre;
        std::vector<std::vector<Paso>> fotogramas;  // touches of finger 1 per frame
        std::vector<std::string> acciones;
        float alpha_a;  // after the last frame
    };
    const Caso casos[] = {
        {"press and release on it acts", {{{P::Began, 50, 50}}, {{P::Ended, 50, 50}}}, {"a"}, 0.5f},
        {"slide off: nothing, alpha back to rest",
         {{{P::Began, 50, 50}}, {{P::Moved, 150, 50}}, {{P::Ended, 150, 50}}}, {}, 0.5f},
        {"begin elsewhere, end on it: nothing", {{{P::Began, 150, 50}}, {{P::Ended, 50, 50}}}, {}, 0.5f},
        {"exit acts wherever the touch ends", {{{P::Began, 450, 50}}, {{P::Ended, 900, 600}}}, {"salir"}, 0.5f},
        {"a finger sliding onto a plain button presses nothing", {{{P::Began, 150, 50}}, {{P::Moved, 50, 50}}, {{P::Ended, 50, 50}}}, {}, 0.5f},
        {"held on it shows the press", {{{P::Began, 50, 50}}, {{P::Stationary, 50, 50}}}, {}, 0.3f},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.nombre);
        Construir();
        for (const auto& f : caso.fotogramas) {
            for (const Paso& p : f) Toque(1, p.fase, p.x, p.y);
            frames(1);
        }
        EXPECT_EQ(c->acciones, caso.acciones);
        EXPECT_FLOAT_EQ(Alpha(c->boton_a), caso.alpha_a);
        EXPECT_FALSE(c->boton_a_pulsado && caso.alpha_a == 0.5f);
    }
}

TEST_F(BotonesMenuTest, DosDedosSueltanElPrimeroEnOrdenDeSueltaYSoloUnaCargaDeEscena) {
    Toque(1, eng::TouchPhase::Began, 50, 50);
    Toque(2, eng::TouchPhase::Began, 250, 50);
    frames(1);
    EXPECT_TRUE(c->boton_a_pulsado);
    EXPECT_TRUE(c->boton_b_pulsado);
    // Finger 1 lifts over a, yet b comes first in the release order: b is
    // released off its rectangle and does not act; finger 2 then releases a off it.
    Toque(1, eng::TouchPhase::Ended, 50, 50);
    frames(1);
    EXPECT_FALSE(c->boton_b_pulsado);
    EXPECT_TRUE(c->boton_a_pulsado);
    EXPECT_TRUE(c->acciones.empty());
    // Both fingers on their own buttons again, lifting together over them.
    Toque(2, eng::TouchPhase::Ended, 50, 50);
    frames(1);
    EXPECT_EQ(c->acciones, std::vector<std::string>{"a"});
    EXPECT_TRUE(c->cargando_escena);
    // While the click plays no button is pressed and nothing switches twice.
    Toque(3, eng::TouchPhase::Began, 250, 50);
    frames(1);
    EXPECT_FALSE(c->boton_b_pulsado);
    EXPECT_EQ(engine.scene().name(), "Menu");
    frames(10);  // the click is 0.1 s long
    EXPECT_EQ(engine.scene().name(), "Destino");
}

TEST_F(BotonesMenuTest, UnInterruptorPorFotogramaYActuanDuranteLaCarga) {
    c->cargando_escena = true;  // toggles act during a switch
    Toque(1, eng::TouchPhase::Began, 50, 350);
    Toque(2, eng::TouchPhase::Began, 250, 350);
    frames(1);
    EXPECT_EQ(c->acciones, std::vector<std::string>{"t0"});
    EXPECT_FLOAT_EQ(Alpha(c->interruptor_0), 0.5f);  // a toggle's press keeps its look
    frames(1);
    EXPECT_EQ(c->acciones, (std::vector<std::string>{"t0", "t1"}));
}

// Every scene load puts the time scale and the master volume back to 1; an
// empty or unknown scene name is refused with a log line.
TEST(CargaEscenaTest, RestableceTiempoYVolumenYRechazaNombresDesconocidos) {
    eng::Engine engine;
    engine.registerScene("A", [](eng::Scene&) {});
    ASSERT_TRUE(engine.loadSceneNow("A"));
    eng::Time::setTimeScale(0);
    eng::Audio::setMasterVolume(0);
    engine.loadScene("A");
    engine.frame(1.0f / 60);
    EXPECT_FLOAT_EQ(eng::Time::timeScale(), 1);
    EXPECT_FLOAT_EQ(eng::Audio::masterVolume(), 1);

    for (const char* nombre : {"", "NO_EXISTE"}) {
        eng::log::startCapture();
        EXPECT_FALSE(engine.loadScene(nombre));
        const auto lineas = eng::log::stopCapture();
        ASSERT_EQ(lineas.size(), 1u) << nombre;
        EXPECT_NE(lineas[0].find("does not exist"), std::string::npos);
        engine.frame(1.0f / 60);
        EXPECT_EQ(engine.scene().name(), "A");
    }
}

}  // namespace
