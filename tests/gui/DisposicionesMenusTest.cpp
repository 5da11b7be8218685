// The per-screen layouts of the menu and result screens.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "GuiFixture.h"
#include "gui/PosicionadorHUDEscenaIntroducirNombre.h"
#include "gui/PosicionadorHUDEscenaResumenGP.h"
#include "gui/PosicionadorMenuEscenaPrecarga.h"
#include "gui/PosicionadorPanelConfiguracionParrilla.h"
#include "gui/PosicionadorPanelEstadisticas.h"
#include "gui/PosicionadorPanelesMenuPrincipal.h"

using namespace gui_test;

namespace {

using Texturas = std::vector<eng::Handle<eng::ScreenTexture>>;

// Each test places its elements with a known rectangle, lets the layouts run while the scene loads
// and then reads the rectangles through the stored pointers. This relies on components keeping
// their address while more objects are created. Pantalla comes before loadScene, because gaps and
// centring depend on the screen height.
class DisposicionesMenusTest : public GuiTest {};

TEST_F(DisposicionesMenusTest, ConfiguracionParrillaOnceFilasConElPasoDeLaMuestraCero) {
    Pantalla(1280, 720);
    eng::ScreenTexture* panel = nullptr;
    // The eleven rows exist from the start because the callback appends to them by index.
    std::vector<std::vector<eng::ScreenTexture*>> filas(11);
    std::vector<eng::ScreenTexture*> etiquetas;
    loadScene("Parrilla", [&](eng::Scene& s) {
        panel = &Textura(s, "Panel", {100, 0, 900, 600});
        auto& p = s.createObject("Disposicion").addComponent<PosicionadorPanelConfiguracionParrilla>();
        p.fondo_panel = H(*panel);
        // The component has one separate field per row; this table lets the loops reach them by
        // number.
        Texturas* arrays[11] = {&p.array_guitextures_colores_player_ia_0, &p.array_guitextures_colores_player_ia_1,
                                &p.array_guitextures_colores_player_ia_2, &p.array_guitextures_colores_player_ia_3,
                                &p.array_guitextures_colores_player_ia_4, &p.array_guitextures_colores_player_ia_5,
                                &p.array_guitextures_colores_player_ia_6, &p.array_guitextures_colores_player_ia_7,
                                &p.array_guitextures_colores_player_ia_8, &p.array_guitextures_colores_player_ia_9,
                                &p.array_guitextures_colores_player_ia_10};
        for (int k = 0; k < 11; ++k) {
            for (int i = 0; i < 9; ++i) {  // a ninth swatch that the layout leaves alone
                // Swatch 0 of row 0 sets the pitch; another height elsewhere does not.
                const float h = (k == 0 && i == 0) ? 40.0f : (k == 4 && i == 3 ? 70.0f : 30.0f);
                // Swatches start at 5 and text plates at 7, far below the lowest expected place of
                // 83.04, so an element that was not placed cannot pass by chance.
                auto& m = Textura(s, "M" + std::to_string(k) + "_" + std::to_string(i), {50.0f * i, 5, 30, h});
                filas[k].push_back(&m);
                arrays[k]->push_back(H(m));
            }
            auto& e = Textura(s, "Etiqueta" + std::to_string(k), {600, 7, 80, 30});
            etiquetas.push_back(&e);
            p.array_fondos_cuadros_texto.push_back(H(e));
        }
    });
    EXPECT_FLOAT_EQ(panel->pixelInset.y, 60);
    const float e = 0.016f * 720, paso = 40 + e;  // 11.52 and 51.52
    for (int k = 0; k < 11; ++k) {
        // Row 10 is the lowest and row 0 the highest. The first row starts two gaps above the
        // panel's lower edge, and each row up adds one step.
        const float y = 60 + 2 * e + (10 - k) * paso;
        for (int i = 0; i < 8; ++i) EXPECT_NEAR(filas[k][i]->pixelInset.y, y, 1e-3) << k << "," << i;
        EXPECT_FLOAT_EQ(filas[k][8]->pixelInset.y, 5);
        EXPECT_NEAR(etiquetas[k]->pixelInset.y, y, 1e-3);
    }
    // Plain figures guard against an error in the formula used by the loop above: 60 + 23.04 =
    // 83.04, then 51.52 more for row 9, and ten steps for row 0.
    EXPECT_NEAR(filas[10][0]->pixelInset.y, 83.04f, 1e-3);
    EXPECT_NEAR(filas[9][0]->pixelInset.y, 134.56f, 1e-3);
    EXPECT_NEAR(filas[0][0]->pixelInset.y, 598.24f, 1e-3);
    EXPECT_EQ(filas[3][5]->pixelInset.x, 250);  // x, width and height untouched
    EXPECT_EQ(filas[4][3]->pixelInset.h, 70);
}

TEST_F(DisposicionesMenusTest, ResumenGP) {
    Pantalla(1280, 720);
    eng::ScreenTexture *panel, *copa, *podio;
    eng::ScreenTexture* filas[4];
    eng::ScreenTexture* iconos[3];
    eng::ScreenText* nombres[3];
    loadScene("ResumenGP", [&](eng::Scene& s) {
        panel = &Textura(s, "Panel", {0, 0, 800, 500});
        copa = &Textura(s, "Copa", {0, 0, 80, 80});
        podio = &Textura(s, "Podio", {0, 0, 300, 100});
        auto& p = s.createObject("Disposicion").addComponent<PosicionadorHUDEscenaResumenGP>();
        p.fondo_panel = H(*panel);
        p.copa = H(*copa);
        p.podio = H(*podio);
        // Different heights show which element a distance is taken from; with equal ones several
        // formulas would give the same result.
        const float altos[4] = {30, 35, 40, 45};
        for (int i = 0; i < 4; ++i) {
            // The starting height matters for the cup: it goes on top of row 0 where that row was
            // created, 400 + 30 = 430. If the rows were moved first, the cup would land at 275 +
            // 30 = 305, so the layout must place it before them.
            filas[i] = &Textura(s, "Fila" + std::to_string(i), {0, 400.0f + i, 500, altos[i]});
            p.array_fondos_texto.push_back(H(*filas[i]));
        }
        const float iconos_alto[3] = {50, 60, 70};
        for (int i = 0; i < 3; ++i) {
            iconos[i] = &Textura(s, "Icono" + std::to_string(i), {0, 0, 50, iconos_alto[i]});
            p.array_fondos_iconos.push_back(H(*iconos[i]));
            nombres[i] = &Texto(s, "Nombre" + std::to_string(i), {77, 0});
            p.array_textos_iconos.push_back(H(*nombres[i]));
        }
    });
    // u = 5
    const float esperado[] = {110, 170, 430, 140, 185, 230, 275};
    const float real[] = {panel->pixelInset.y,    podio->pixelInset.y,    copa->pixelInset.y,   filas[3]->pixelInset.y,
                          filas[2]->pixelInset.y, filas[1]->pixelInset.y, filas[0]->pixelInset.y};
    for (int i = 0; i < 7; ++i) EXPECT_NEAR(real[i], esperado[i], 1e-3) << i;  // the cup above row 0's old place
    // The podium's top is 170 + 100 = 270, and the three icons are set against it at +8u, -2u and
    // -6u.
    EXPECT_NEAR(iconos[0]->pixelInset.y, 270 + 40, 1e-3);  // 8u above the podium's top
    EXPECT_NEAR(iconos[1]->pixelInset.y, 270 - 10, 1e-3);  // below it
    EXPECT_NEAR(iconos[2]->pixelInset.y, 270 - 30, 1e-3);
    for (int i = 0; i < 3; ++i) {
        // Each name is 4u above its icon, but with icon 0's height of 50 for all three. Name 1 is
        // thus at 260 + 50 + 20 = 330; its own icon's height of 60 would give 340.
        EXPECT_NEAR(nombres[i]->pixelOffset.y, iconos[i]->pixelInset.y + 50 + 20, 1e-3);  // icon 0's height
        EXPECT_EQ(nombres[i]->pixelOffset.x, 77);
    }
}

// Three unrelated layouts share one scene. Each works only on the elements in its own fields, so
// one loading step covers them all.
TEST_F(DisposicionesMenusTest, IntroducirNombreMenuPrincipalEstadisticasYPrecarga) {
    Pantalla(1280, 720);
    eng::ScreenTexture *campo, *iconos, *fondo[3], *boton[3], *texto[3], *g[4];
    eng::ScreenText* nombre;
    loadScene("Menus", [&](eng::Scene& s) {
        campo = &Textura(s, "Campo", {1, 2, 300, 60});
        iconos = &Textura(s, "Iconos", {3, 4, 300, 100});
        nombre = &Texto(s, "Nombre", {5, 6});
        auto& n = s.createObject("N").addComponent<PosicionadorHUDEscenaIntroducirNombre>();
        n.fondo_textfield = H(*campo);
        n.guitext_nombre_grande = H(*nombre);
        n.fondo_iconos_players = H(*iconos);

        auto& m = s.createObject("M").addComponent<PosicionadorPanelesMenuPrincipal>();
        eng::Handle<eng::ScreenTexture>* campos[3][3] = {{&m.fondo_0, &m.boton_0, &m.fondo_texto_0},
                                                         {&m.fondo_1, &m.boton_1, &m.fondo_texto_1},
                                                         {&m.fondo_2, &m.boton_2, &m.fondo_texto_2}};
        for (int k = 0; k < 3; ++k) {
            // The panels start one pixel apart in height, so a button or text placed against the
            // wrong panel misses its expected value.
            fondo[k] = &Textura(s, "F" + std::to_string(k), {100.0f * k, 200.0f + k, 90, 150});
            boton[k] = &Textura(s, "B" + std::to_string(k), {100.0f * k, 0, 50, 50});
            texto[k] = &Textura(s, "T" + std::to_string(k), {100.0f * k, 0, 80, 40});
            *campos[k][0] = H(*fondo[k]);
            *campos[k][1] = H(*boton[k]);
            *campos[k][2] = H(*texto[k]);
        }

        auto& e = s.createObject("E").addComponent<PosicionadorPanelEstadisticas>();
        eng::Handle<eng::ScreenTexture>* gs[4] = {&e.fondo_generico_0, &e.fondo_generico_1, &e.fondo_generico_2,
                                                  &e.fondo_generico_3};
        for (int i = 0; i < 4; ++i) {
            g[i] = &Textura(s, "G" + std::to_string(i), {0, 0, 500, 100});
            *gs[i] = H(*g[i]);
        }
    });
    // The field is at 115.2, or 0.16 of the screen height. The name and the icons follow at steps
    // of 72, a tenth of that height: 115.2 + 60 + 72 = 247.2 and 247.2 + 72 = 319.2.
    EXPECT_NEAR(campo->pixelInset.y, 115.2f, 1e-3);
    EXPECT_NEAR(nombre->pixelOffset.y, 247.2f, 1e-3);
    EXPECT_NEAR(iconos->pixelInset.y, 319.2f, 1e-3);
    EXPECT_EQ(nombre->pixelOffset.x, 5);
    for (int k = 0; k < 3; ++k) {
        // The button is 7.2 above its panel's lower edge, and the text plate's top is level with
        // the panel's top: 200 + 150 - 40 = 310.
        EXPECT_NEAR(boton[k]->pixelInset.y, 207.2f + k, 1e-3);
        EXPECT_NEAR(texto[k]->pixelInset.y, 310.0f + k, 1e-3);
        EXPECT_FLOAT_EQ(fondo[k]->pixelInset.y, 200.0f + k);  // the panels stay
    }
    // The second block has its lower edge at half the screen height. The others are spaced from it
    // by 107.2, their height of 100 plus 7.2: one above and two below.
    const float estadisticas[] = {467.2f, 360, 252.8f, 145.6f};
    for (int i = 0; i < 4; ++i) EXPECT_NEAR(g[i]->pixelInset.y, estadisticas[i], 1e-3);
}

TEST_F(DisposicionesMenusTest, PrecargaTresPaneles) {
    Pantalla(1280, 800);
    eng::ScreenTexture *g0, *g1, *g2;
    loadScene("Precarga", [&](eng::Scene& s) {
        g0 = &Textura(s, "G0", {0, 0, 500, 200});
        g1 = &Textura(s, "G1", {0, 0, 500, 150});
        g2 = &Textura(s, "G2", {0, 0, 500, 150});
        auto& p = s.createObject("P").addComponent<PosicionadorMenuEscenaPrecarga>();
        p.fondo_generico_0 = H(*g0);
        p.fondo_generico_1 = H(*g1);
        p.fondo_generico_2 = H(*g2);
    });
    // The centre panel is at (800 - 200) / 2 = 300. The outer ones are 150 + 16 = 166 above and
    // below that y, counting their own height and not the centre panel's 200. That leaves a gap of
    // 16 below it but an overlap above.
    EXPECT_NEAR(g0->pixelInset.y, 300, 1e-3);
    EXPECT_NEAR(g1->pixelInset.y, 466, 1e-3);  // overlaps the centre panel's top by 34 px
    EXPECT_NEAR(g2->pixelInset.y, 134, 1e-3);
}

// A missing handle or a short array must give a warning and let the rest of the layout go on. The
// last two components have no references at all, so they also cover the fully empty case.
TEST_F(DisposicionesMenusTest, ReferenciasQueFaltanSeSaltanConUnAviso) {
    eng::ScreenTexture* panel = nullptr;
    // The warnings appear while the scene loads, so the capture encloses the whole call.
    eng::log::startCapture();
    loadScene("Incompleta", [&](eng::Scene& s) {
        panel = &Textura(s, "Panel", {0, 0, 800, 500});
        auto& p = s.createObject("GP").addComponent<PosicionadorHUDEscenaResumenGP>();
        p.fondo_panel = H(*panel);  // everything else missing or short
        p.array_fondos_texto.push_back(H(Textura(s, "Fila0", {0, 0, 10, 10})));
        s.createObject("Parrilla").addComponent<PosicionadorPanelConfiguracionParrilla>();
        s.createObject("Estadisticas").addComponent<PosicionadorPanelEstadisticas>();
    });
    const auto lineas = eng::log::stopCapture();
    EXPECT_GT(AvisosDeReferencia(lineas), 0);
    // This counts on a screen 720 pixels high without calling Pantalla: (720 - 500) / 2 = 110.
    EXPECT_FLOAT_EQ(panel->pixelInset.y, 110);  // what can be placed is placed
}

}  // namespace
