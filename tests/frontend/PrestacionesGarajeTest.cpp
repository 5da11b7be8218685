// The garage's performance figures and bars, and the settings read-out.
#include <gtest/gtest.h>

#include <string>

#include "content/frontend/BloquePrestaciones.h"
#include "content/frontend/ImagenesGaraje.h"
#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "frontend/BarrasEstadoCoche.h"
#include "frontend/ModificadorPrestacionesAjustesCoche.h"
#include "gui/GuiFixture.h"
#include "state/ReglajesCoche.h"
#include "state/VariablesGlobales.h"

using namespace gui_test;

namespace {

// Checks two displays fed by the saved state of the selected car: the block of four figures with
// growing bars, and the read-out of what the settings change. PrestacionesTest registers the
// garage images and then loads a scene made of the block alone, again for each set of upgrades.
// LecturaAjustesTest builds its component with four plain texts and refreshes it through
// ActualizarPrestacionesCoche. Both keep a pointer into the scene they loaded last.
class PrestacionesTest : public GuiTest {
protected:
    PrestacionesTest() {
        Pantalla(1280, 720);
        content::registrarImagenesGaraje(engine);
    }
    // Sets barras, so it has to run before Cifra or Ancho is used; each new load replaces the
    // pointer.
    void CargarBloque() {
        loadScene("Bloque", [this](eng::Scene& s) {
            barras = content::construirBloquePrestaciones(s, nullptr, content::DisposicionPrestaciones{}).barras;
        });
    }
    std::string Cifra(int i) { return barras->array_guitex_hud_numerico_barras_estado[i]->text; }
    float Ancho(const char* barra) {
        return scene().findPath(std::string("hud_estado_coche/") + barra)->getComponent<eng::ScreenTexture>()->pixelInset.w;
    }
    BarrasEstadoCoche* barras = nullptr;
};

TEST_F(PrestacionesTest, FiguresFollowTheSelectedCarsUpgrades) {
    struct Caso {
        int coche;
        // The position is the numeric value of TipoMejoraCoche, the number is how many levels of
        // that tree are unlocked.
        int niveles_por_arbol[5];
        const char* esperado[4];
    };
    const Caso casos[] = {
        {0, {0, 0, 0, 0, 0}, {"330 Km/h", "2.5 seg", "3 t", "80 mts"}},
        {0, {5, 5, 5, 5, 5}, {"337.5 Km/h", "1.9 seg", "33 t", "72.5 mts"}},
        {2, {0, 0, 5, 0, 0}, {"328 Km/h", "2.4 seg", "12.8 t", "71.5 mts"}},
        {1, {1, 0, 0, 0, 0}, {"335.5 Km/h", "2.56 seg", "2.9 t", "82 mts"}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.esperado[0]);
        // A new store for each case: upgrades unlocked by the case before would otherwise still
        // count. It comes first because the calls below write to it.
        engine.setStore(eng::Store::inMemory());
        VariablesGlobales::SetCocheSeleccionado(c.coche);
        // Levels are unlocked from index 4 downwards: a count of 1 unlocks index 4 alone, a count
        // of 5 unlocks 4, 3, 2, 1 and 0.
        for (int arbol = 0; arbol < 5; ++arbol)
            for (int nivel = 0; nivel < c.niveles_por_arbol[arbol]; ++nivel)
                VariablesGlobales::SetMejoraDesbloqueada(static_cast<TipoMejoraCoche>(arbol), 4 - nivel, c.coche);
        // A full-looking neighbour as a control: for car 2 this is (2 + 1) % 3 = car 0, and the
        // figures expected above leave no room for its upgrade.
        VariablesGlobales::SetMejoraDesbloqueada(TipoMejoraCoche::motor, 0, (c.coche + 1) % 3);  // another car's
        CargarBloque();
        frames(1);
        for (int i = 0; i < 4; ++i) EXPECT_EQ(Cifra(i), c.esperado[i]);
    }
}

TEST_F(PrestacionesTest, BarsWaitHalfASecondThenGrowTowardHalfTheBackgroundAndRestartOnACarChange) {
    CargarBloque();
    const float fondo = scene().findPath("hud_estado_coche/fondo_barra_velocidad_maxima_coche")
                            ->getComponent<eng::ScreenTexture>()->pixelInset.w;
    // 29 / 60 is about 0.483 s, just short of the half second.
    frames(29);  // 29 frames of 1/60 s: still inside the wait
    for (const char* b : {"barra_velocidad_maxima_coche", "barra_aceleracion_coche", "barra_agarre_coche", "barra_frenada_coche"})
        EXPECT_EQ(Ancho(b), 0) << b;
    int mas = 0;
    // The exact first frame of growth depends on how the frame times add up, so the loop looks for
    // it and the check below allows up to three frames.
    while (Ancho("barra_agarre_coche") == 0 && mas < 10) {
        frames(1);
        ++mas;
    }
    EXPECT_LE(mas, 3);  // growing from just after half a second
    const float w1 = Ancho("barra_agarre_coche");
    frames(1);  // each frame closes 2 x frame time of what is left
    // With a background 300 wide the target is 150; a bar at 30 would gain (150 - 30) / 30 = 4 in
    // one frame. The step shrinks as the bar gets closer, so it never overshoots.
    EXPECT_NEAR(Ancho("barra_agarre_coche"), w1 + (0.5f * fondo - w1) * (2.0f / 60.0f), 0.01f);
    // Each frame leaves 29/30 of the gap, so after 600 frames practically nothing of it remains.
    frames(600);
    EXPECT_NEAR(Ancho("barra_frenada_coche"), 0.5f * fondo, 0.5f);

    barras->ReescalarBarras();
    // No frame has run since the call, so the reset to zero happens inside ReescalarBarras itself.
    EXPECT_EQ(Ancho("barra_velocidad_maxima_coche"), 0);
    frames(1);  // no second wait: they grow again at once
    EXPECT_GT(Ancho("barra_velocidad_maxima_coche"), 0);
}

class LecturaAjustesTest : public GuiTest {
protected:
    LecturaAjustesTest() {
        loadScene("Lectura", [this](eng::Scene& s) {
            eng::Object& o = s.createObject("Lectura");
            lectura = &o.addComponent<ModificadorPrestacionesAjustesCoche>();
            for (int k = 0; k < 4; ++k)
                lectura->array_guitex_hud_numerico_modificador_prestaciones_coche[k] =
                    H(Texto(s, "figura_" + std::to_string(k), {0, 0}));
        });
        // The texts are assigned while the scene is built, before this frame, in which the
        // component writes its first figures into them.
        frames(1);
    }
    std::string Figura(int k) { return lectura->array_guitex_hud_numerico_modificador_prestaciones_coche[k]->text; }
    ModificadorPrestacionesAjustesCoche* lectura = nullptr;
};

TEST_F(LecturaAjustesTest, DefaultsReadThePublishedVectorAndSaveTheirFlagsWhenHidden) {
    EXPECT_EQ(Figura(0), "+0.00%");  // braking
    EXPECT_EQ(Figura(1), "-3.33%");  // grip
    EXPECT_EQ(Figura(2), "+7.50%");  // acceleration
    EXPECT_EQ(Figura(3), "-3.33%");  // top speed
    // Zero takes the positive colour.
    EXPECT_EQ(lectura->array_guitex_hud_numerico_modificador_prestaciones_coche[0]->color, lectura->color_texto_positivo);
    EXPECT_EQ(lectura->array_guitex_hud_numerico_modificador_prestaciones_coche[1]->color, lectura->color_texto_negativo);

    // Set to 1 beforehand so that the 0 expected below proves it was overwritten. A flag is 1 only
    // for a figure above zero: +7.50% saves 1, while +0.00% saves 0 despite its positive colour.
    VariablesGlobales::SetModificadorAjustesCoche_Frenos(1, 0);
    // Hiding the object saves the flags at once, without another frame.
    lectura->object().setActive(false);
    EXPECT_EQ(VariablesGlobales::GetModificadorAjustesCoche_AgarreCurva(0), 0);
    EXPECT_EQ(VariablesGlobales::GetModificadorAjustesCoche_Aceleracion(0), 1);
    EXPECT_EQ(VariablesGlobales::GetModificadorAjustesCoche_VelocidadMaxima(0), 0);
    EXPECT_EQ(VariablesGlobales::GetModificadorAjustesCoche_Frenos(0), 0);
}

TEST_F(LecturaAjustesTest, SettingsMoveTheFiguresOfTheSelectedCar) {
    VariablesGlobales::SetCocheSeleccionado(1);
    // Every gear goes to its longest setting, which trades one figure for the other: top speed
    // rises ten points from -3.33% and acceleration falls ten from +7.50%.
    for (int i = 0; i < 6; ++i)
        VariablesGlobales::SetReglajesMarchas(i, static_cast<int>(ReglajesCoche::array_velocidad_maxima_marchas[i]), 1);
    lectura->ActualizarPrestacionesCoche();
    EXPECT_EQ(Figura(3), "+6.67%");
    EXPECT_EQ(Figura(2), "-2.50%");

    // Grip climbs from -3.33% to +6.67% with these suspension and aerodynamics values, and brakes
    // at 0 take braking from +0.00% to -10.00%.
    for (int i = 0; i < 6; ++i) VariablesGlobales::SetAjustesSuspension(i, i < 2 ? 0 : 100, 1);
    for (int i = 0; i < 4; ++i) VariablesGlobales::SetAjustesAerodinamica(i, 100, 1);
    for (int i = 0; i < 3; ++i) VariablesGlobales::SetAjustesFrenos(i, 0, 1);
    lectura->ActualizarPrestacionesCoche();
    EXPECT_EQ(Figura(1), "+6.67%");
    EXPECT_EQ(Figura(0), "-10.00%");

    // Settings are kept per car, so switching back must undo nothing and show the untouched
    // figures.
    VariablesGlobales::SetCocheSeleccionado(0);  // car 0 keeps its defaults
    lectura->ActualizarPrestacionesCoche();
    EXPECT_EQ(Figura(1), "-3.33%");
}

}  // namespace
