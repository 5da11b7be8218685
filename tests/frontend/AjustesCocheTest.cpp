// The garage's setting groups: hold steps at a fixed frame time, the limits of
// each group, the gear bars' floor, and the save on every step.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "frontend/GestionPanelAjustesCoche.h"
#include "frontend/ModificadorPrestacionesAjustesCoche.h"
#include "gui/BotonesTactiles.h"
#include "gui/GuiFixture.h"
#include "state/VariablesGlobales.h"

using namespace gui_test;
using Tipo = TipoPanelConfiguracionCoche;

namespace {

constexpr float kFondo = 200;  // bar background width, pixels
constexpr float kDt = 1.0f / 60.0f;

// One group of `filas` rows: row i's bar at y = 40 i, its decrease button at
// x 250 and its increase button at x 300, both 30 pixels square.
class AjustesTest : public GuiTest {
protected:
    void Grupo(Tipo tipo, int filas, float fondo = kFondo) {
        loadScene("Ajustes", [this, tipo, filas, fondo](eng::Scene& s) {
            eng::Object& o = s.createObject("Grupo");
            grupo = &o.addComponent<GestionPanelAjustesCoche>();
            grupo->tipo_panel_configuracion = tipo;
            grupo->fondo_barra = H(Textura(s, "fondo_barra", {0, -100, fondo, 10}));
            for (int i = 0; i < filas; ++i) {
                const std::string n = std::to_string(i);
                const float y = 40.0f * static_cast<float>(i);
                grupo->array_barras_ajustes.push_back(H(Textura(s, "barra_" + n, {0, y, 0, 10})));
                grupo->array_botones_disminuir_barras_ajustes.push_back(H(Textura(s, "menos_" + n, {250, y, 30, 30})));
                grupo->array_botones_aumentar_barras_ajustes.push_back(H(Textura(s, "mas_" + n, {300, y, 30, 30})));
                grupo->array_valores_texto.push_back(H(Texto(s, "valor_" + n, {0, y})));
            }
            lectura = &s.createObject("Lectura").addComponent<ModificadorPrestacionesAjustesCoche>();
            lectura->array_guitex_hud_numerico_modificador_prestaciones_coche[2] = H(Texto(s, "aceleracion", {0, 0}));
            grupo->script_modificador_prestaciones_ajustes_coche = H(*lectura);
        });
        frames(1);
        grupo->EstablecerBarrasAjustes();
    }
    static float YFila(int i) { return 40.0f * static_cast<float>(i) + 15; }
    // Holds the increase (+1) or decrease (-1) button of row `fila` for n frames, then lifts.
    void Mantener(int fila, int signo, int n, int id = 1) {
        const float x = signo > 0 ? 315 : 265;
        Toque(id, eng::TouchPhase::Began, x, YFila(fila));
        frames(n);
        Toque(id, eng::TouchPhase::Ended, x, YFila(fila));
        frames(1);  // the touch that ends still steps once
    }
    std::string Valor(int i) { return grupo->array_valores_texto[i]->text; }
    float Barra(int i) { return grupo->array_barras_ajustes[i]->pixelInset.w; }

    GestionPanelAjustesCoche* grupo = nullptr;
    ModificadorPrestacionesAjustesCoche* lectura = nullptr;
};

TEST_F(AjustesTest, ASettingHeldForASecondMovesFiftyPixelsAndIsSavedOnEveryStep) {
    Grupo(Tipo::ajustes_suspension, 6);
    EXPECT_EQ(Valor(2), "50");
    EXPECT_FLOAT_EQ(Barra(2), 100);
    // 59 frames held and the frame it lifts: one second at 1/60 s, 50 pixels = 25 points.
    Toque(1, eng::TouchPhase::Began, 315, YFila(2));
    frames(30);
    EXPECT_EQ(VariablesGlobales::GetAjustesSuspension(2, 0), 62);  // written while still held
    EXPECT_EQ(grupo->array_botones_aumentar_barras_ajustes[2]->color.a, gui::kAlphaBotonPulsado);
    frames(29);
    Toque(1, eng::TouchPhase::Ended, 315, YFila(2));
    frames(1);
    EXPECT_NEAR(Barra(2), 150, 0.01f);
    EXPECT_EQ(Valor(2), "74");  // 149.99.. pixels: the whole part
    EXPECT_EQ(VariablesGlobales::GetAjustesSuspension(2, 0), 74);
    EXPECT_EQ(grupo->array_botones_aumentar_barras_ajustes[2]->color.a, gui::kAlphaBotonSuelto);
    EXPECT_FALSE(grupo->array_botones_aumentar_barras_ajustes_pulsados[2]);
    EXPECT_EQ(VariablesGlobales::GetAjustesSuspension(1, 0), 50);  // other rows untouched
}

TEST_F(AjustesTest, SettingsStopAtTheirLimits) {
    struct Caso {
        Tipo tipo;
        int filas, fila, signo, frames;
        const char* esperado;
    };
    const Caso casos[] = {
        {Tipo::ajustes_suspension, 6, 0, +1, 200, "100"},
        {Tipo::ajustes_frenos, 3, 1, -1, 200, "0"},
        {Tipo::ajustes_aerodinamica, 4, 3, +1, 200, "100"},
        {Tipo::reglajes_marchas, 6, 5, +1, 400, "300"},
        {Tipo::reglajes_marchas, 6, 5, -1, 400, "270"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(static_cast<int>(c.tipo) * 100 + c.fila * 10 + c.signo);
        Grupo(c.tipo, c.filas);
        Mantener(c.fila, c.signo, c.frames);
        EXPECT_EQ(Valor(c.fila), c.esperado);
        EXPECT_LE(Barra(c.fila), kFondo);
        EXPECT_GE(Barra(c.fila), 0);
    }
}

TEST_F(AjustesTest, GearBarsNeverShowLessThanNinetyPercentOnceStepped) {
    Grupo(Tipo::reglajes_marchas, 6);
    EXPECT_NEAR(Barra(0), 115.0f * kFondo / 130.0f, 0.01f);  // opens below the floor
    Mantener(0, +1, 0);                                        // a single step
    EXPECT_FLOAT_EQ(Barra(0), 0.9f * kFondo);
    EXPECT_EQ(Valor(0), "115");
    Mantener(0, +1, 0);
    EXPECT_EQ(Valor(0), "117");
    Mantener(0, -1, 120);  // held down at the floor: the value is read before the bar is clamped
    EXPECT_EQ(Valor(0), "116");
    EXPECT_EQ(VariablesGlobales::GetReglajesMarchas(0, 0), 116);
    EXPECT_FLOAT_EQ(Barra(0), 0.9f * kFondo);

    // Change 1 at 165 of 171: decrease keeps 165 while the bar shrinks to the floor.
    Mantener(1, -1, 150);
    EXPECT_EQ(Valor(1), "165");
    EXPECT_FLOAT_EQ(Barra(1), 0.9f * kFondo);
    Mantener(1, +1, 30);  // still growing back toward 165/171 of the background
    EXPECT_EQ(Valor(1), "165");
}

TEST_F(AjustesTest, OpeningShowsTheSavedWholeValuesWhateverTheBackgroundWidth) {
    for (float fondo : {200.0f, 287.36f, 417.6f, 552.0f}) {
        SCOPED_TRACE(fondo);
        Grupo(Tipo::reglajes_marchas, 6, fondo);
        const char* esperado[6] = {"115", "165", "195", "220", "240", "270"};
        for (int i = 0; i < 6; ++i) EXPECT_EQ(Valor(i), esperado[i]) << i;
    }
}

TEST_F(AjustesTest, TwoFingersStepTwiceAndASlideOntoDecreaseReversesTheStep) {
    Grupo(Tipo::ajustes_frenos, 3);
    Toque(1, eng::TouchPhase::Began, 315, YFila(0));
    Toque(2, eng::TouchPhase::Began, 320, YFila(0));
    frames(1);
    EXPECT_NEAR(Barra(0), 100 + 2 * 50 * kDt, 1e-3f);

    Toque(1, eng::TouchPhase::Moved, 265, YFila(0));
    Toque(2, eng::TouchPhase::Ended, 320, YFila(0));
    frames(1);
    EXPECT_NEAR(Barra(0), 100 + 2 * 50 * kDt, 1e-3f);  // one step up (finger 2), one down (finger 1)
    frames(1);
    EXPECT_NEAR(Barra(0), 100 + 1 * 50 * kDt, 1e-3f);
    EXPECT_EQ(lectura->array_guitex_hud_numerico_modificador_prestaciones_coche[2]->text, "+7.50%");
}

}  // namespace
