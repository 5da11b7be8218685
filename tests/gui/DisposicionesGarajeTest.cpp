// The garage screens' layouts.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "GuiFixture.h"
#include "gui/PosicionadorBotonesEscenaDesarrolloCoche.h"
#include "gui/PosicionadorElementosConfiguracionCoche.h"
#include "gui/PosicionadorPanelAjustesCoche.h"

using namespace gui_test;

namespace {

// Checks the heights that the garage layouts give to the adjustment panels, their bars and texts,
// the car picture and the button columns. EscenaPanel loads a scene with one panel of a given type
// and returns pointers to its elements, so a test can vary the type, the heights and the number of
// bars. A test that needs a certain screen height calls Pantalla before loading, because the
// elements are placed while the scene loads. Expected values are written as sums of panel
// position, gaps and heights.
class DisposicionesGarajeTest : public GuiTest {
protected:
    // The three vectors run in parallel: bar i, its value and its label share an index. The
    // pointers refer to elements of the loaded scene and own nothing.
    struct Panel {
        eng::ScreenTexture *G, *P, *titulo, *icono, *boton;
        eng::ScreenText* info;
        std::vector<eng::ScreenTexture*> barras;
        std::vector<eng::ScreenText*> valores, etiquetas;
        PosicionadorPanelAjustesCoche* pos;
    };
    Panel EscenaPanel(TipoPanelConfiguracionCoche tipo, float alto_panel, int barras, float alto_fondo = 600) {
        Panel r{};
        loadScene("Panel", [&](eng::Scene& s) {
            r.G = &Alta(s, "G", alto_fondo);
            r.P = &Alta(s, "P", alto_panel);
            r.titulo = &Alta(s, "Titulo", 40);
            r.icono = &Alta(s, "Icono", 50);
            // The button and the information text start at 3, so a test can tell whether the
            // layout touched them.
            r.boton = &Alta(s, "Boton", 30, 3);
            r.info = &Texto(s, "Info", {0, 3});
            r.pos = &s.createObject("Disposicion").addComponent<PosicionadorPanelAjustesCoche>();
            r.pos->tipo_panel_configuracion = tipo;
            r.pos->fondo_generico_configuracion_coche = H(*r.G);
            r.pos->fondo_panel = H(*r.P);
            r.pos->fondo_titulo = H(*r.titulo);
            r.pos->icono_panel = H(*r.icono);
            r.pos->boton_mantenimiento = H(*r.boton);
            r.pos->texto_informacion_panel = H(*r.info);
            for (int i = 0; i < barras; ++i) {
                r.barras.push_back(&Alta(s, "Barra" + std::to_string(i), 20));
                r.valores.push_back(&Texto(s, "Valor" + std::to_string(i), {0, 0}));
                r.etiquetas.push_back(&Texto(s, "Etiqueta" + std::to_string(i), {0, 0}));
                r.pos->array_fondos_barras.push_back(H(*r.barras.back()));
                r.pos->array_textos_valor.push_back(H(*r.valores.back()));
                r.pos->array_textos_info.push_back(H(*r.etiquetas.back()));
            }
        });
        return r;
    }
};

// Two rows of 250-pixel panels leave 600 - 500 = 100 pixels of the background, split into three
// gaps of 33.3. Brakes and aerodynamics take the lower row at 60 + 33.3 = 93.3; gears and
// suspension take the upper one at 60 + 250 + 66.7 = 376.7.
TEST_F(DisposicionesGarajeTest, PanelesEnSuHuecoDelFondoCompartido) {
    Pantalla(1280, 720);
    using T = TipoPanelConfiguracionCoche;
    struct Caso {
        T tipo;
        float panel_y, paso_barras;
    };
    const float hueco = 100.0f / 3;
    // The bar step is the panel height divided by a number that depends on the type: 3, 4 or 7. It
    // does not follow the number of bars, which is three in each case here.
    const Caso casos[] = {{T::ajustes_frenos, 60 + hueco, 250.0f / 3},
                          {T::ajustes_aerodinamica, 60 + hueco, 62.5f},
                          {T::reglajes_marchas, 60 + 250 + 2 * hueco, 250.0f / 7},
                          {T::ajustes_suspension, 60 + 250 + 2 * hueco, 250.0f / 7}};
    for (const auto& c : casos) {
        SCOPED_TRACE(static_cast<int>(c.tipo));
        Panel r = EscenaPanel(c.tipo, 250, 3);
        EXPECT_FLOAT_EQ(r.G->pixelInset.y, 60);
        EXPECT_NEAR(r.pos->separacion_paneles, hueco, 1e-4);
        EXPECT_NEAR(r.P->pixelInset.y, c.panel_y, 1e-3);
        EXPECT_NEAR(r.pos->separacion_barras, c.paso_barras, 1e-4);
        // The title stands 5 above the panel's top edge. The icon, 50 high, ends 5 below that
        // edge.
        EXPECT_NEAR(r.titulo->pixelInset.y, c.panel_y + 255, 1e-3);
        EXPECT_NEAR(r.icono->pixelInset.y, c.panel_y + 250 - 55, 1e-3);
        EXPECT_FLOAT_EQ(r.boton->pixelInset.y, 3);  // maintenance only
        EXPECT_FLOAT_EQ(r.info->pixelOffset.y, 3);
    }
}

TEST_F(DisposicionesGarajeTest, BarrasDeFrenosYSextaBarraDeMarchas) {
    Pantalla(1280, 720);
    Panel frenos = EscenaPanel(TipoPanelConfiguracionCoche::ajustes_frenos, 300, 3, 900);
    // Offsets are taken from the panel's actual place, so this test does not depend on how the
    // shared background is divided.
    const float y0 = frenos.P->pixelInset.y;
    // The first bar is at 0.08 * 300 = 24 and the step is 300 / 3 = 100. Value and label sit 30
    // above their bar's lower edge.
    const float desde_panel[] = {24, 124, 224};
    for (int i = 0; i < 3; ++i) {
        EXPECT_NEAR(frenos.barras[i]->pixelInset.y, y0 + desde_panel[i], 1e-3);
        EXPECT_NEAR(frenos.valores[i]->pixelOffset.y, y0 + desde_panel[i] + 30, 1e-3);
        EXPECT_NEAR(frenos.etiquetas[i]->pixelOffset.y, y0 + desde_panel[i] + 30, 1e-3);
    }
    // The brake panel's checks are finished before this call loads another scene.
    Panel marchas = EscenaPanel(TipoPanelConfiguracionCoche::reglajes_marchas, 280, 6, 900);
    // The sixth bar is five steps up: 22.4 + 5 * 40 = 222.4 above the panel's lower edge.
    EXPECT_NEAR(marchas.barras[5]->pixelInset.y, marchas.P->pixelInset.y + 0.08f * 280 + 5 * 280 / 7.0f, 1e-3);
}

TEST_F(DisposicionesGarajeTest, MantenimientoNoDependeDelFondoCompartido) {
    Pantalla(1280, 1000);
    Panel r = EscenaPanel(TipoPanelConfiguracionCoche::mantenimiento, 400, 1);
    // The background would be centred at (1000 - 600) / 2 = 200, so a panel at 180 starts below it
    // and cannot come from the shared grid.
    EXPECT_FLOAT_EQ(r.P->pixelInset.y, 180);
    // 80 / 5.8 = 13.8 above the panel's lower edge. This type does move the button and the text,
    // which the others leave at 3.
    EXPECT_NEAR(r.boton->pixelInset.y, 180 + 0.2f * 400 / 5.8f, 1e-3);
    EXPECT_NEAR(r.info->pixelOffset.y, 180 + 260, 1e-3);
    EXPECT_NEAR(r.barras[0]->pixelInset.y, 180 + 32, 1e-3);  // a single bar: only the first is placed
}

TEST_F(DisposicionesGarajeTest, TipoDesconocidoSeAvisaYNoMueveElPanel) {
    // Capturing has to start before the scene loads, since the warning is written during loading.
    eng::log::startCapture();
    Panel r = EscenaPanel(static_cast<TipoPanelConfiguracionCoche>(9), 250, 2);
    const auto lineas = eng::log::stopCapture();
    // 0 is the height at which the panel was created.
    EXPECT_EQ(r.P->pixelInset.y, 0);
    EXPECT_FALSE(lineas.empty());
}

TEST_F(DisposicionesGarajeTest, ElementosDeConfiguracionYColumnasDeBotones) {
    Pantalla(1280, 1000);
    eng::ScreenTexture *F, *coche;
    std::vector<eng::ScreenTexture*> barras, izquierda, derecha;
    PosicionadorElementosConfiguracionCoche* conf = nullptr;
    loadScene("Garaje", [&](eng::Scene& s) {
        F = &Alta(s, "F", 500, 100);
        coche = &Alta(s, "Coche", 200);
        conf = &s.createObject("Configuracion").addComponent<PosicionadorElementosConfiguracionCoche>();
        conf->fondo_general = H(*F);
        conf->fondo_coche = H(*coche);
        for (int i = 0; i < 4; ++i) {
            barras.push_back(&Alta(s, "Barra" + std::to_string(i), 10));
            conf->fondos_barras_prestaciones.push_back(H(*barras.back()));
        }
        auto& b = s.createObject("Botones").addComponent<PosicionadorBotonesEscenaDesarrolloCoche>();
        izquierda = {&Alta(s, "I0", 80, 50), &Alta(s, "I1", 100), &Alta(s, "I2", 100)};
        derecha = {&Alta(s, "D0", 90, 7)};  // one button: stays
        for (auto* t : izquierda) b.fondo_botones_izquierda.push_back(H(*t));
        for (auto* t : derecha) b.fondo_botones_derecha.push_back(H(*t));
    });
    EXPECT_FLOAT_EQ(F->pixelInset.y, 100);
    // Centring in the background would give 100 + (500 - 200) / 2 = 250; the car is placed 20
    // higher.
    EXPECT_NEAR(coche->pixelInset.y, 270, 1e-3);
    EXPECT_NEAR(conf->separacion, 26, 1e-4);
    // The first bar is 1.7 steps of 26 above the background's lower edge, at 144.2. The fourth is
    // at 222.2 and ends at 232.2, clear of the car.
    for (int i = 0; i < 4; ++i) EXPECT_NEAR(barras[i]->pixelInset.y, 100 + 44.2f + 26 * i, 1e-3) << i;
    EXPECT_FLOAT_EQ(izquierda[0]->pixelInset.y, 50);
    // The step counts 100, the height of the upper buttons, and not the 80 of the lowest one; that
    // would give 150. The visible gap here is therefore 40, against 20 between the next two.
    EXPECT_NEAR(izquierda[1]->pixelInset.y, 50 + 100 + 20, 1e-3);
    EXPECT_NEAR(izquierda[2]->pixelInset.y, 170 + 100 + 20, 1e-3);
    EXPECT_FLOAT_EQ(derecha[0]->pixelInset.y, 7);
}

}  // namespace
