// The shared touch-button passes: press, hover and release, and the per-button
// options.
#include <gtest/gtest.h>

#include <string>

#include "GuiFixture.h"
#include "engine/core/Time.h"
#include "gui/BotonesTactiles.h"

using namespace gui_test;

namespace {

using eng::TouchPhase;

// Runs the passes every frame over two buttons A and B.
class Pasadas : public eng::Component {
public:
    gui::BotonesTactiles botones;
    // Handed to the passes on each frame. With false, new presses are refused, while presses
    // already made can still be released.
    bool admitir = true;
    // The touches are read once per frame, so a touch set by a test takes effect at its next
    // frames() call.
    void onUpdate() override { botones.Procesar(eng::Input::touches(), admitir); }
};

class BotonesTactilesTest : public GuiTest {
protected:
    // These point into the scene last built by Escena(), and each call sets them again. A pointer
    // copied before a second call must not be used after it.
    eng::ScreenTexture *a = nullptr, *b = nullptr;
    Pasadas* pasadas = nullptr;
    // Escena() leaves these counts alone, so a test that builds several scenes sets them back to 0
    // itself where it needs to.
    int actua_a = 0, actua_b = 0;

    // A at (100,100)-(200,200); B at (300,100)-(400,200), or over A when `solapados`.
    void Escena(gui::OpcionesBotonTactil op_a = {}, gui::OpcionesBotonTactil op_b = {}, bool solapados = false) {
        loadScene("Botones", [&](eng::Scene& s) {
            a = &Textura(s, "A", {100, 100, 100, 100});
            // When overlapping, B covers x from 150 to 250 and shares the strip from 150 to 200
            // with A. So x = 175 is over both and x = 120 is over A only.
            b = &Textura(s, "B", {solapados ? 150.0f : 300.0f, 100, 100, 100});
            // An alpha of 0.5 is the look at rest; a pressed button shows 0.3.
            a->color.a = b->color.a = 0.5f;
            pasadas = &s.createObject("Pasadas").addComponent<Pasadas>();
            // A is added before B. This order decides which one wins where they overlap, and it is
            // also the index used by BotonA() and BotonB().
            pasadas->botones.Agregar(H(*a), [this] { ++actua_a; }, op_a);
            pasadas->botones.Agregar(H(*b), [this] { ++actua_b; }, op_b);
        });
    }
    gui::BotonTactil& BotonA() { return pasadas->botones.botones()[0]; }
    gui::BotonTactil& BotonB() { return pasadas->botones.botones()[1]; }
    // Each line of the text begins with the number of the frame it belongs to. A text that cannot
    // be parsed stops here with the parser's message, before the empty result is handed to the
    // engine.
    void Script(const std::string& texto) {
        std::string error;
        auto s = eng::ScriptedInput::parse(texto, error);
        ASSERT_TRUE(s) << error;
        engine.input().addSource(std::move(s));
    }
};

TEST_F(BotonesTactilesTest, PulsarYSoltarEncimaActuaUnaVez) {
    Escena();
    // Script lines use absolute frame numbers, and frames have already gone by when the test
    // begins, so the current count is the starting point.
    const auto inicio = eng::Time::frameCount();
    Script(std::to_string(inicio) + " tap 150 150\n");
    frames(1);
    // The tap takes two frames: the finger goes down in the first and lifts in the second. The
    // action belongs to the second.
    EXPECT_TRUE(BotonA().pulsado);
    EXPECT_FLOAT_EQ(a->color.a, 0.3f);
    EXPECT_EQ(actua_a, 0);
    frames(1);
    EXPECT_FALSE(BotonA().pulsado);
    EXPECT_FLOAT_EQ(a->color.a, 0.5f);
    EXPECT_EQ(actua_a, 1);
    frames(3);
    EXPECT_EQ(actua_a, 1);
    EXPECT_EQ(actua_b, 0);
    // The last touch position is kept after the finger has left the screen.
    EXPECT_EQ(pasadas->botones.input_position(), eng::Vec2(150, 150));
}

TEST_F(BotonesTactilesTest, DeslizarFueraVuelveA05PeroLaPulsacionSigue) {
    Escena();
    const auto f = eng::Time::frameCount();
    Script(std::to_string(f) + " touch 1 began 150 150\n" + std::to_string(f + 1) + " touch 1 moved 600 600\n" +
           std::to_string(f + 2) + " touch 1 moved 160 160\n" + std::to_string(f + 3) + " touch 1 ended 160 160\n");
    // Runs frames f and f + 1: the press and the slide off the button. The look goes back to rest,
    // but the press itself is still held.
    frames(2);
    EXPECT_FLOAT_EQ(a->color.a, 0.5f);
    EXPECT_TRUE(BotonA().pulsado);
    frames(1);
    EXPECT_FLOAT_EQ(a->color.a, 0.5f) << "back over it: only a new press shows 0.3 again";
    EXPECT_TRUE(BotonA().pulsado);
    frames(1);
    EXPECT_EQ(actua_a, 1);
}

TEST_F(BotonesTactilesTest, SoltarFueraOUnToqueQueAcabaEnOtroSitioNoActua) {
    Escena();
    Toque(1, TouchPhase::Began, 150, 150);
    frames(1);
    // Lifting away from the button ends the press without acting.
    Toque(1, TouchPhase::Ended, 600, 600);
    frames(1);
    EXPECT_FALSE(BotonA().pulsado);
    EXPECT_EQ(actua_a, 0);
    // A second finger that lifts anywhere ends the first finger's press.
    Toque(1, TouchPhase::Began, 150, 150);
    // (600,600) is over neither button, so this finger presses nothing itself.
    Toque(2, TouchPhase::Began, 600, 600);
    frames(1);
    Toque(2, TouchPhase::Ended, 600, 600);
    frames(1);
    EXPECT_FALSE(BotonA().pulsado);
    EXPECT_FLOAT_EQ(a->color.a, 0.5f);
    // The first finger now lifts right over A, but its press is already gone, so there is nothing
    // left to act.
    Toque(1, TouchPhase::Ended, 150, 150);
    frames(1);
    EXPECT_EQ(actua_a, 0);
}

TEST_F(BotonesTactilesTest, ElPrimeroEnElOrdenFijoGanaYElGrupoVaJunto) {
    Escena({}, {}, true);
    Tap(175, 150);  // over both
    EXPECT_EQ(actua_a, 1);
    EXPECT_EQ(actua_b, 0);

    gui::OpcionesBotonTactil grupo;
    // The number only has to be the same for both buttons. With a shared group, a touch over the
    // two of them presses both instead of just the first.
    grupo.grupo = 3;
    Escena(grupo, grupo, true);
    actua_a = actua_b = 0;
    Toque(1, TouchPhase::Began, 175, 150);
    frames(1);
    EXPECT_TRUE(BotonA().pulsado);
    EXPECT_TRUE(BotonB().pulsado);
    Toque(1, TouchPhase::Ended, 120, 150);  // over A only
    frames(1);
    // B's press ends as well, but the finger lifted outside B, so only A acts.
    EXPECT_FALSE(BotonB().pulsado);
    EXPECT_EQ(actua_a, 1);
    EXPECT_EQ(actua_b, 0);
}

TEST_F(BotonesTactilesTest, OpcionesDeActuacion) {
    struct Caso {
        const char* nombre;
        gui::OpcionesBotonTactil op;
        // The expected number of actions so far, after the frame of the press and after the frame
        // of the release.
        int tras_pulsar, tras_soltar;
    };
    gui::OpcionesBotonTactil al_pulsar;
    al_pulsar.actuar_al_pulsar = true;
    gui::OpcionesBotonTactil sin_dedos;
    sin_dedos.actuar_sin_dedos = true;
    // The last row still has 0 after the release, because that option waits for a frame without
    // fingers, which comes one frame later.
    const Caso casos[] = {{"normal", {}, 0, 1}, {"al pulsar", al_pulsar, 1, 1}, {"sin dedos", sin_dedos, 0, 0}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nombre);
        actua_a = 0;
        Escena(c.op);
        Toque(1, TouchPhase::Began, 150, 150);
        frames(1);
        EXPECT_EQ(actua_a, c.tras_pulsar);
        Toque(1, TouchPhase::Ended, 150, 150);
        frames(1);
        EXPECT_EQ(actua_a, c.tras_soltar);
        frames(1);  // no finger on the screen
        EXPECT_EQ(actua_a, c.tras_soltar + (c.op.actuar_sin_dedos ? 1 : 0));
        frames(2);
        // Whichever moment is chosen, one press acts exactly once, and idle frames add nothing.
        EXPECT_EQ(actua_a, 1);
    }
}

TEST_F(BotonesTactilesTest, SinDedosActuaAunqueElDedoSeLevanteFuera) {
    gui::OpcionesBotonTactil op;
    op.actuar_sin_dedos = true;
    Escena(op);
    Toque(1, TouchPhase::Began, 150, 150);
    Toque(2, TouchPhase::Began, 600, 600);
    frames(1);
    // This lifts far from the button. A normal button would drop the press, but with this option
    // it goes on waiting for the screen to be free of fingers.
    Toque(1, TouchPhase::Ended, 700, 700);
    frames(1);
    frames(1);
    EXPECT_EQ(actua_a, 0);  // another finger still down
    Toque(2, TouchPhase::Ended, 600, 600);
    frames(1);
    // In the frame where a finger lifts, its ended touch is still in the list, so the screen does
    // not count as empty until the next frame.
    EXPECT_EQ(actua_a, 0);
    frames(1);
    EXPECT_EQ(actua_a, 1);
}

TEST_F(BotonesTactilesTest, MantenidoYDeslizandoActuaCadaFotogramaTocado) {
    gui::OpcionesBotonTactil op;
    op.actuar_mientras_tocado = true;
    op.pulsar_deslizando = true;
    Escena(op);
    Toque(1, TouchPhase::Began, 600, 600);  // begins off the button
    frames(1);
    Toque(1, TouchPhase::Moved, 150, 150);  // slides onto it
    // The touch stays down between calls, so the four frames bring four actions, the first of them
    // in the frame where the finger arrives.
    frames(4);
    EXPECT_EQ(actua_a, 4);
    Toque(1, TouchPhase::Ended, 150, 150);
    frames(1);
    EXPECT_EQ(actua_a, 5);  // the ending touch is over it too; releasing adds nothing
    frames(2);
    EXPECT_EQ(actua_a, 5);
}

TEST_F(BotonesTactilesTest, BotonInactivoYPulsacionesBloqueadas) {
    Escena();
    a->object().setActive(false);
    Tap(150, 150);
    EXPECT_EQ(actua_a, 0);

    gui::OpcionesBotonTactil sin_activo;
    // With this off, the button reacts even though its object is inactive. The count goes from 0
    // to 1 because the tap before it did nothing.
    sin_activo.solo_si_activo = false;
    Escena(sin_activo);
    a->object().setActive(false);
    Tap(150, 150);
    EXPECT_EQ(actua_a, 1);

    // While presses are refused, a press made before still acts when released.
    Escena();
    actua_a = 0;
    Toque(1, TouchPhase::Began, 150, 150);
    frames(1);
    // Refused only after the press was accepted, so the release that follows still belongs to a
    // valid press.
    pasadas->admitir = false;
    Toque(1, TouchPhase::Ended, 150, 150);
    frames(1);
    EXPECT_EQ(actua_a, 1);
    Tap(150, 150);
    // The whole tap falls in the refused time: no press is made, so there is neither an action nor
    // a change of look.
    EXPECT_EQ(actua_a, 1);
    EXPECT_FLOAT_EQ(a->color.a, 0.5f);
}

TEST_F(BotonesTactilesTest, FueraDeLaPasadaHoverConservaElAspectoPulsado) {
    gui::OpcionesBotonTactil op;
    // The hover pass is what sets a button back to 0.5 when the finger slides off. Left out of it,
    // the button keeps 0.3 until the release.
    op.en_pasada_hover = false;
    Escena(op);
    Toque(1, TouchPhase::Began, 150, 150);
    frames(1);
    Toque(1, TouchPhase::Moved, 600, 600);
    frames(1);
    EXPECT_FLOAT_EQ(a->color.a, 0.3f);
    Toque(1, TouchPhase::Ended, 600, 600);
    frames(1);
    EXPECT_FLOAT_EQ(a->color.a, 0.5f);
    EXPECT_EQ(actua_a, 0);
}

}  // namespace
