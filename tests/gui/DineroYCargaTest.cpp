// The money display of the menus' top bar and the loading label.
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>

#include "GuiFixture.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Time.h"
#include "gui/FormatoDinero.h"
#include "gui/GUILoading.h"
#include "gui/HUDDineroBarraSuperior.h"
#include "state/TextoJuego.h"
#include "state/VariablesGlobales.h"

using namespace gui_test;

namespace {

// Checks how amounts of money turn into text, how the top-bar label shows them in colour and with
// a size jump, and which language the loading label takes. Escena links a label, a sound and the
// HUD by handles and runs one frame; the tests then set the shared money value, call the HUD and
// step time in exact 1/64 s frames. The money is held outside the scene, so it is set first and
// the redraw is asked for afterwards.
constexpr float kDt = 1.0f / 64;

TEST(FormatoDineroTest, AgrupaPorMilesConElSignoTrasElDolar) {
    struct Caso {
        std::int64_t dinero;
        const char* texto;
    };
    // 999 and 1000 lie on either side of the first comma, and -999 shows that the minus sign does
    // not count as a digit. The last value has no positive counterpart in 64 bits, so negating it
    // as an int64 would overflow.
    const Caso casos[] = {
        {0, "$0"},
        {999, "$999"},
        {1000, "$1,000"},
        {50000, "$50,000"},
        {1234567, "$1,234,567"},
        {-1000, "$-1,000"},
        {-1500, "$-1,500"},
        {-999, "$-999"},
        {std::numeric_limits<std::int32_t>::min(), "$-2,147,483,648"},
        {std::numeric_limits<std::int64_t>::min(), "$-9,223,372,036,854,775,808"},
    };
    for (const auto& c : casos) EXPECT_EQ(gui::FormatearDinero(c.dinero), c.texto);
}

const eng::Color kRojo{1, 0, 0, 1};
const eng::Color kNormal{1, 1, 1, 0.9f};

class DineroTest : public GuiTest {
protected:
    eng::ScreenText* label = nullptr;
    HUDDineroBarraSuperior* hud = nullptr;
    eng::AudioSource* cajero = nullptr;

    void Escena() {
        loadScene("Dinero", [this](eng::Scene& s) {
            label = &Texto(s, "TextoDinero", {10, 10}, 30);
            cajero = &s.createObject("Cajero").addComponent<eng::AudioSource>();
            cajero->clip = eng::AudioClip::tone(0.5f);
            cajero->playOnAwake = false;
            hud = &s.createObject("HUDDinero").addComponent<HUDDineroBarraSuperior>();
            hud->guitext_dinero = H(*label);
            hud->color_numeros_rojos = kRojo;
            hud->color_normal = kNormal;
            // Points lost per second: the jump from 90 to 30 loses 1.5625 points per frame.
            hud->smooth = 100;
            hud->sonido_cajero = H(*cajero);
        });
        frames(1, kDt);
    }
};

TEST_F(DineroTest, MuestraElDineroGuardadoConSuColor) {
    struct Caso {
        int dinero;
        const char* texto;
        eng::Color color;
    };
    const Caso casos[] = {{0, "$0", kNormal}, {50000, "$50,000", kNormal}, {-1000, "$-1,000", kRojo}};
    Escena();
    EXPECT_EQ(label->text, "$50,000");  // the saved default
    for (const auto& c : casos) {
        VariablesGlobales::SetDinero(c.dinero);
        // An argument of 0 updates text and colour but leaves the size alone; 1 also starts the
        // jump.
        hud->ActualizarHUDDinero(0);  // redraw only
        EXPECT_EQ(label->text, c.texto);
        EXPECT_EQ(label->color, c.color);
        EXPECT_EQ(label->fontSize, 30);
        EXPECT_FALSE(hud->iniciar_progresion);
    }
}

TEST_F(DineroTest, ElSaltoVaAlTripleYVuelveEnUnos059SegundosConSonido) {
    Escena();
    VariablesGlobales::SetDinero(1234567);
    hud->ActualizarHUDDinero(1);
    EXPECT_EQ(label->text, "$1,234,567");
    EXPECT_EQ(label->fontSize, 90);
    // 90 - 100 t stays above 31 until t = 0.59 s (37.76 frames of 1/64 s).
    frames(37, kDt);
    // 37 frames are 0.578 s: 90 - 57.8 = 32.2, cut to 32. The next frame gives 30.6, which cuts to
    // the resting 30 and ends the jump.
    EXPECT_EQ(label->fontSize, 32);
    EXPECT_FALSE(cajero->isPlaying());
    frames(1, kDt);
    EXPECT_EQ(label->fontSize, 30);
    EXPECT_FALSE(hud->iniciar_progresion);
    EXPECT_TRUE(cajero->isPlaying());
}

TEST_F(DineroTest, UnNuevoSaltoReiniciaYLaPausaLoCongela) {
    Escena();
    hud->IniciarParametrosProgresion();
    frames(20, kDt);
    // About 58 by now, so the 90 below can only come from the restart.
    ASSERT_LT(label->fontSize, 90);
    hud->IniciarParametrosProgresion();
    EXPECT_EQ(label->fontSize, 90);
    eng::Time::setTimeScale(0);
    // At normal speed 100 frames last 1.56 s, far longer than the jump, so an unchanged 90 proves
    // the freeze.
    frames(100, kDt);
    EXPECT_EQ(label->fontSize, 90);
    EXPECT_TRUE(hud->iniciar_progresion);
}

TEST_F(DineroTest, SinSonidoElSaltoTerminaEnSilencio) {
    Escena();
    hud->sonido_cajero = {};
    hud->ActualizarHUDDinero(1);
    frames(64, kDt);
    EXPECT_EQ(label->fontSize, 30);
}

// The resting size must be taken before the label is enlarged. If it were read on the first frame
// after this early jump, 90 would become the size to return to.
TEST_F(DineroTest, UnSaltoPedidoAntesDelPrimerFotogramaNoCambiaElTamanoDeReposo) {
    loadScene("Dinero", [this](eng::Scene& s) {
        label = &Texto(s, "TextoDinero", {10, 10}, 30);
        hud = &s.createObject("HUDDinero").addComponent<HUDDineroBarraSuperior>();
        hud->guitext_dinero = H(*label);
    });
    hud->ActualizarHUDDinero(1);  // e.g. from another component's creation step
    frames(120, kDt);
    EXPECT_EQ(label->fontSize, 30);
    EXPECT_FLOAT_EQ(hud->size_fuente_definitiva, 30);
}

TEST_F(DineroTest, EtiquetaDeCargaEnElIdiomaActual) {
    eng::ScreenText *es = nullptr, *en = nullptr;
    loadScene("Carga", [&](eng::Scene& s) {
        es = &Texto(s, "Cargando", {0, 0});
        // The component gets no handle: it writes to the text on its own object.
        es->object().addComponent<GUILoading>();
    });
    frames(1);
    EXPECT_EQ(es->text, "Cargando...");
    TextoJuego::EstablecerIdioma(1);
    EXPECT_EQ(es->text, "Cargando...");  // set once
    loadScene("Carga", [&](eng::Scene& s) {
        en = &Texto(s, "Cargando", {0, 0});
        en->object().addComponent<GUILoading>();
    });
    frames(1);
    EXPECT_EQ(en->text, "Loading...");
}

}  // namespace
