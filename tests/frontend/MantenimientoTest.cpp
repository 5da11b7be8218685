// The maintenance panel: paid repairs with and without money, the free repair
// of the video reward before the panel was ever shown, and the garage's alert.
#include <gtest/gtest.h>

#include <limits>
#include <string>

#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "frontend/GestionPanelMantenimiento.h"
#include "frontend/LogicaEscenaDesarrolloCoche.h"
#include "frontend/LogicaEscenasMejoraCoche.h"
#include "gui/BotonesTactiles.h"
#include "gui/GuiFixture.h"
#include "gui/HUDDineroBarraSuperior.h"
#include "state/VariablesGlobales.h"

using namespace gui_test;

namespace {

// Width in pixels of the background behind the condition bars. A part at 80 percent must show a
// bar 0.8 * 200 = 160 pixels wide, and a whole part one of the full 200.
constexpr float kFondo = 200;

// The panel (hidden at load, as in the garage) with part i's bar at y = 40 i and
// its repair button at x 300, the hub's alert icon and the money display.
class MantenimientoTest : public GuiTest {
protected:
    // Car 1 is selected before the scene is built, and the tests then wear parts of car 1 through
    // the last argument of SetEstadoMantenimiento. The components' references are filled by hand
    // inside the load callback, so a component that gains a new required reference needs it set
    // here too.
    MantenimientoTest() {
        VariablesGlobales::SetCocheSeleccionado(1);
        loadScene("Mantenimiento", [this](eng::Scene& s) {
            eng::Object& h = s.createObject("Hub");
            hub = &h.addComponent<LogicaEscenaDesarrolloCoche>();
            hub->icono_atencion_mantenimiento = H(Textura(s, "icono_atencion_mantenimiento", {0, 600, 20, 20}));
            auto& dinero = s.createObject("HUDDinero").addComponent<HUDDineroBarraSuperior>();
            dinero.guitext_dinero = H(Texto(s, "guitext_dinero", {0, 700}));
            panel_obj = &s.createObject("panel_mantenimiento");
            panel = &panel_obj->addComponent<GestionPanelMantenimiento>();
            panel->fondo_barra = H(Textura(s, "fondo_barra", {0, -100, kFondo, 10}, panel_obj));
            // Index i means the same part in all three arrays and in SetEstadoMantenimiento. The
            // bars start with width 0, so a width read later was put there by the panel.
            for (int i = 0; i < 5; ++i) {
                const std::string n = std::to_string(i);
                const float y = 40.0f * static_cast<float>(i);
                panel->array_barras_ajustes.push_back(H(Textura(s, "barra_" + n, {0, y, 0, 10}, panel_obj)));
                panel->array_botones_reparar.push_back(H(Textura(s, "reparar_" + n, {300, y, 30, 30}, panel_obj)));
                panel->array_valores_texto.push_back(H(Texto(s, "valor_" + n, {0, y}, 20, panel_obj)));
            }
            panel->script_hud_dinero = H(dinero);
            panel->script_logica_escena_desarrollo_coche = H(*hub);
            panel_obj->setActive(false);
            eng::Object& t = s.createObject("Tienda");
            tienda = &t.addComponent<LogicaEscenasMejoraCoche>();
            // The lowest price is 15000, well above any balance left by the repair cases, so a
            // refusal at index 0 covers the dearer upgrades as well.
            tienda->costes_mejoras = {15000, 30000, 50000, 75000, 100000};
        });
    }
    // Shows the panel and has it read the stored condition into bars and texts. A test that wears
    // a part afterwards calls this again before it checks what is displayed.
    void Abrir() {
        panel_obj->setActive(true);
        panel->EstablecerBarrasMantenimiento();
    }
    // Taps the centre of button i: for i = 2 that is x 300 + 15 and y 80 + 15. The buttons are 30
    // high at steps of 40, so a tap can hit just one of them.
    void TapReparar(int i) { Tap(315, 40.0f * static_cast<float>(i) + 15); }
    bool Alerta() { return hub->icono_atencion_mantenimiento->object().activeSelf(); }
    float Barra(int i) { return panel->array_barras_ajustes[i]->pixelInset.w; }
    std::string Valor(int i) { return panel->array_valores_texto[i]->text; }

    LogicaEscenaDesarrolloCoche* hub = nullptr;
    eng::Object* panel_obj = nullptr;
    GestionPanelMantenimiento* panel = nullptr;
    LogicaEscenasMejoraCoche* tienda = nullptr;
};

// Every repair costs a flat 1000, whether 20 points are missing (part 0) or 10 (part 2). The first
// case goes 5000, 4000, 3000 and the second 500, -500, -1500. The last balance is left in place on
// purpose, because the shop check after the loop runs on that debt.
TEST_F(MantenimientoTest, ARepairIsPaidWithOrWithoutMoneyAndTheAlertFollowsTheEngine) {
    struct Caso {
        int dinero;
        int queda;
        const char* mostrado;
        bool rojo;
    };
    for (Caso c : {Caso{5000, 4000, "$4,000", false}, Caso{500, -500, "$-500", true}}) {
        SCOPED_TRACE(c.dinero);
        VariablesGlobales::SetDinero(c.dinero);
        VariablesGlobales::SetEstadoMantenimiento(0, 80, 1);
        VariablesGlobales::SetEstadoMantenimiento(2, 90, 1);
        frames(1);
        hub->ComprobarMantenimiento();
        // An assertion, since the later check that the alert is gone means nothing unless it was
        // up before the repair.
        ASSERT_TRUE(Alerta());
        Abrir();
        EXPECT_FLOAT_EQ(Barra(0), 0.8f * kFondo);
        EXPECT_EQ(Valor(0), "80 %");

        TapReparar(0);
        EXPECT_EQ(VariablesGlobales::GetDinero(), c.queda);
        EXPECT_EQ(VariablesGlobales::GetEstadoMantenimiento(0, 1), 100);
        EXPECT_EQ(VariablesGlobales::GetEstadoMantenimiento(0, 0), 100);  // another car: never worn here
        EXPECT_FLOAT_EQ(Barra(0), kFondo);
        EXPECT_EQ(Valor(0), "100 %");
        EXPECT_FALSE(Alerta());  // the engine is whole again, though the brakes are still worn
        auto* dinero = scene().find("guitext_dinero")->getComponent<eng::ScreenText>();
        EXPECT_EQ(dinero->text, c.mostrado);
        // Compares both ways: a debt must be pure red and a positive balance must not be.
        EXPECT_EQ(dinero->color.r == 1 && dinero->color.g == 0, c.rojo);

        TapReparar(0);  // a full part: nothing repaired, nothing charged
        EXPECT_EQ(VariablesGlobales::GetDinero(), c.queda);
        TapReparar(2);
        EXPECT_EQ(VariablesGlobales::GetDinero(), c.queda - 1000);
        panel_obj->setActive(false);
    }
    // In debt the shop refuses even the cheapest upgrade.
    EXPECT_FALSE(tienda->ComprarMejora(0));
    // Checks the stored upgrade and the balance as well as the return value, so a refusal that
    // still unlocked or charged would fail. The balance is 500 - 1000 - 1000.
    EXPECT_FALSE(VariablesGlobales::GetMejoraDesbloqueada(TipoMejoraCoche::motor, 0, 1));
    EXPECT_EQ(VariablesGlobales::GetDinero(), -1500);
}

// The balance starts 500 above the lowest int, so taking the full 1000 would pass the limit by
// 500, and signed overflow is undefined in C++. The repair must still be made, with the balance
// held at the limit.
TEST_F(MantenimientoTest, ARepairDeepInDebtStopsAtTheLowestBalanceInsteadOfWrappingAround) {
    constexpr int kMinimo = std::numeric_limits<int>::min();
    VariablesGlobales::SetDinero(kMinimo + 500);
    VariablesGlobales::SetEstadoMantenimiento(1, 10, 1);
    frames(1);
    Abrir();
    TapReparar(1);
    EXPECT_EQ(VariablesGlobales::GetEstadoMantenimiento(1, 1), 100);
    EXPECT_EQ(VariablesGlobales::GetDinero(), kMinimo);
}

TEST_F(MantenimientoTest, TheFreeRepairWorksBeforeThePanelWasEverShown) {
    VariablesGlobales::SetDinero(700);
    // Conditions 44 to 48: each part is worn and each by a different amount, so a part left out by
    // the free repair shows up under its own index.
    for (int i = 0; i < 5; ++i) VariablesGlobales::SetEstadoMantenimiento(i, 44 + i, 1);
    frames(1);
    hub->ComprobarMantenimiento();
    // Guards the premise: the panel has not filled its bars yet, so RepararTodo has to work from
    // the stored condition alone.
    ASSERT_FALSE(panel->PanelEstablecido());
    panel->RepararTodo();
    for (int i = 0; i < 5; ++i) EXPECT_EQ(VariablesGlobales::GetEstadoMantenimiento(i, 1), 100) << i;
    EXPECT_EQ(VariablesGlobales::GetDinero(), 700);
    EXPECT_FALSE(Alerta());
    Abrir();
    for (int i = 0; i < 5; ++i) EXPECT_EQ(Valor(i), "100 %") << i;

    VariablesGlobales::SetEstadoMantenimiento(3, 37, 1);  // shown, then hidden again, then rewarded
    Abrir();
    EXPECT_FLOAT_EQ(Barra(3), 0.37f * kFondo);
    EXPECT_EQ(Valor(3), "37 %");
    panel_obj->setActive(false);
    // This time the panel was filled before it was hidden. The bar is read without opening it
    // again, so RepararTodo itself has to bring it from 74 pixels to 200.
    panel->RepararTodo();
    EXPECT_FLOAT_EQ(Barra(3), kFondo);
    EXPECT_EQ(VariablesGlobales::GetDinero(), 700);
}

// Button 4 covers x 300 to 330 and y 160 to 190, so (315, 175) is its centre and x 600 is well off
// it. What counts is where the finger is lifted, not where it came down.
TEST_F(MantenimientoTest, APressReleasedOffTheButtonRepairsNothingAndASlideOntoItPresses) {
    VariablesGlobales::SetDinero(3000);
    VariablesGlobales::SetEstadoMantenimiento(4, 60, 1);
    frames(1);
    Abrir();
    Toque(1, eng::TouchPhase::Began, 315, 175);
    frames(1);
    EXPECT_EQ(panel->array_botones_reparar[4]->color.a, gui::kAlphaBotonPulsado);
    Toque(1, eng::TouchPhase::Ended, 600, 175);
    frames(1);
    EXPECT_EQ(VariablesGlobales::GetEstadoMantenimiento(4, 1), 60);
    EXPECT_EQ(panel->array_botones_reparar[4]->color.a, gui::kAlphaBotonSuelto);

    Toque(1, eng::TouchPhase::Began, 600, 175);
    frames(1);
    Toque(1, eng::TouchPhase::Moved, 315, 175);
    frames(1);
    Toque(1, eng::TouchPhase::Ended, 315, 175);
    frames(1);
    EXPECT_EQ(VariablesGlobales::GetEstadoMantenimiento(4, 1), 100);
    // One charge of 1000 from 3000, which also shows that the press released off the button cost
    // nothing.
    EXPECT_EQ(VariablesGlobales::GetDinero(), 2000);
}

}  // namespace
