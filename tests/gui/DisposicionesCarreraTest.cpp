// The layouts of the race display and the strategy screens.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "GuiFixture.h"
#include "gui/PosicionadorHUDEstadoCoche.h"
#include "gui/PosicionadorHUDPlayer.h"
#include "gui/PosicionadorHUDSuperiorEscenasJugables.h"
#include "gui/PosicionadorLetrerosVersiones.h"
#include "gui/PosicionadorListadoLateralPlayers.h"
#include "gui/PosicionadorPanelEscenaPreviaPartida.h"
#include "gui/PosicionadorPanelMenuEstrategia.h"

using namespace gui_test;

namespace {

// Checks the heights at which the layout components place the pictures and texts of the race
// display and the strategy screens. Each test creates its elements inside the loadScene callback,
// hands them to a component by handle and compares the resulting y with figures worked out for the
// 720-pixel-high screen set in the constructor. The y is an element's lower edge and grows
// upwards. Some components place their elements during loading and others on the first frame, so
// several checks come in pairs around frames(1).
class DisposicionesCarreraTest : public GuiTest {
protected:
    DisposicionesCarreraTest() { Pantalla(1280, 720); }
};

TEST_F(DisposicionesCarreraTest, PanelDeEstrategiaYCartelEncima) {
    // These pointers stay unset until the callback fills them, so loadScene must run it before
    // returning.
    eng::ScreenTexture *G, *T, *B, *M, *R, *BM, *BR, *cartel;
    std::vector<eng::ScreenTexture*> K, Q, X;
    PosicionadorPanelMenuEstrategia* p = nullptr;
    loadScene("Estrategia", [&](eng::Scene& s) {
        G = &Alta(s, "G", 600);
        T = &Alta(s, "T", 30);
        B = &Alta(s, "B", 120);
        M = &Alta(s, "M", 30);
        R = &Alta(s, "R", 30);
        BM = &Alta(s, "BM", 100);
        BR = &Alta(s, "BR", 100);
        p = &s.createObject("Disposicion").addComponent<PosicionadorPanelMenuEstrategia>();
        p->fondo_general = H(*G);
        p->fondo_titulo_seleccion_neumaticos = H(*T);
        p->fondo_base_neumaticos = H(*B);
        p->fondo_titulo_seleccion_mapa_motor = H(*M);
        p->fondo_titulo_seleccion_reglajes_transmision = H(*R);
        p->fondo_botones_mapa_motor = H(*BM);
        p->fondo_botones_reglajes_transmision = H(*BR);
        p->separacion = 99;  // overwritten
        for (int i = 0; i < 7; ++i) {  // six tyres; the button and text arrays are longer
            if (i < 6) {
                // Tyres, buttons and text plates start at y = 1, which differs from every expected
                // place, so an element the loops skip can be told from a placed one.
                K.push_back(&Alta(s, "K" + std::to_string(i), 60, 1));
                p->array_neumaticos.push_back(H(*K.back()));
            }
            Q.push_back(&Alta(s, "Q" + std::to_string(i), 80, 1));
            p->array_botones_neumaticos.push_back(H(*Q.back()));
            X.push_back(&Alta(s, "X" + std::to_string(i), 80, 1));
            p->array_fondos_texto_neumaticos.push_back(H(*X.back()));
        }
        cartel = &Alta(s, "Cartel", 20);
        cartel->object().addComponent<PosicionadorLetrerosVersiones>().fondo_panel_estrategia = H(*G);
    });
    EXPECT_FLOAT_EQ(p->separacion, 10);
    // The 600-pixel panel is centred at (720 - 600) / 2 = 60 and the gap is 10. From its top at
    // 660 the stack goes down: title 660 - 10 - 30 = 620, tyre base 620 - 10 - 120 = 490, both
    // lower titles 490 - 10 - 30 = 450, their button plates 450 - 10 - 100 = 340.
    const std::pair<eng::ScreenTexture*, float> esperado[] = {{G, 60},   {T, 620}, {B, 490}, {M, 450},
                                                              {R, 450},  {BM, 340}, {BR, 340}};
    for (auto [t, y] : esperado) EXPECT_NEAR(t->pixelInset.y, y, 1e-3) << t->object().name();
    for (int i = 0; i < 6; ++i) {
        // Buttons and text plates are centred on the base: 490 + (120 - 80) / 2 = 510. The tyre
        // sits 31 higher and ends at 601, still under the base's top at 610.
        EXPECT_NEAR(Q[i]->pixelInset.y, 510, 1e-3);
        EXPECT_NEAR(X[i]->pixelInset.y, 510, 1e-3);
        EXPECT_NEAR(K[i]->pixelInset.y, 541, 1e-3);
    }
    EXPECT_FLOAT_EQ(Q[6]->pixelInset.y, 1);  // the loops run once per tyre picture
    EXPECT_FLOAT_EQ(X[6]->pixelInset.y, 1);
    EXPECT_FLOAT_EQ(cartel->pixelInset.y, 0);  // the sign waits for the first frame
    frames(1);
    // 7.2 pixels, a hundredth of the screen height, above the panel's top edge at 660. The sign
    // needs the panel already in place, which holds by the first frame.
    EXPECT_NEAR(cartel->pixelInset.y, 667.2f, 1e-3);
}

TEST_F(DisposicionesCarreraTest, PantallaPreviaALaCarrera) {
    std::vector<std::pair<eng::ScreenTexture*, float>> esperado;
    PosicionadorPanelEscenaPreviaPartida* p = nullptr;
    loadScene("Previa", [&](eng::Scene& s) {
        p = &s.createObject("Disposicion").addComponent<PosicionadorPanelEscenaPreviaPartida>();
        // One row both builds a picture and records where it must end up. The pointer leads to a
        // handle field of the component, which is filled once the picture exists.
        struct Elemento {
            eng::Handle<eng::ScreenTexture>* campo;
            const char* nombre;
            float alto, y;
        };
        // Two gaps are at work: 6, the component's separation, and 7.2, a hundredth of the screen
        // height. With the panel's top at 660, S is at 660 - 6 - 100 = 554, M0 at 554 - 6 - 150 =
        // 398 and TP at 398 - 6 - 40 = 352. Below that the larger gap applies: C at 352 - 7.2 - 40
        // = 304.8 and D at 304.8 - 7.2 - 60 = 237.6. M1 and RG are less tall than their neighbours
        // but share their lower edge.
        const Elemento elementos[] = {
            {&p->fondo_panel, "P", 600, 60},
            {&p->fondo_superior, "S", 100, 554},
            {&p->fondo_medio_0, "M0", 150, 398},
            {&p->fondo_medio_1, "M1", 120, 398},
            {&p->fondo_temperatura_pista, "TP", 40, 352},
            {&p->objetivo_icono, "O", 50, 596.8f},
            {&p->fondo_titulo_configuracion, "C", 40, 304.8f},
            {&p->fondo_texto_conduccion, "D", 60, 237.6f},
            {&p->fondo_texto_neumaticos, "N", 60, 237.6f},
            {&p->fondo_texto_reglajes, "RG", 30, 237.6f},
            {&p->boton_estrategia, "B", 50, 66},
            {&p->boton_info, "I", 50, 584},
            {&p->fondo_mapa, "A", 200, 66},
        };
        for (const auto& e : elementos) {
            auto& t = Alta(s, e.nombre, e.alto);
            *e.campo = H(t);
            esperado.push_back({&t, e.y});
        }
    });
    EXPECT_FLOAT_EQ(p->separacion, 6);
    for (auto [t, y] : esperado) EXPECT_NEAR(t->pixelInset.y, y, 1e-3) << t->object().name();
}

TEST_F(DisposicionesCarreraTest, FranjaSuperiorPantallaDelJugadorYEstadoDelCoche) {
    eng::ScreenTexture *U, *M, *CB, *IE, *F, *RB, *RR, *L, *BB, *X;
    eng::ScreenText *NP, *NS;
    loadScene("HUD", [&](eng::Scene& s) {
        U = &Alta(s, "U", 100);
        M = &Alta(s, "M", 40);
        CB = &Alta(s, "CB", 70);
        IE = &Alta(s, "IE", 20);
        NP = &Texto(s, "NP", {33, 0});
        NS = &Texto(s, "NS", {44, 0});
        auto& top = s.createObject("Top").addComponent<PosicionadorHUDSuperiorEscenasJugables>();
        top.fondo_panel_superior = H(*U);
        top.fondo_panel_mensajes = H(*M);
        top.texto_nombre_piloto_ia = H(*NP);
        top.texto_numero_paradas_ia = H(*NS);
        top.boton_cambio_camara = H(*CB);
        top.icono_informacion_estado_pista = H(*IE);

        F = &Alta(s, "F", 100, 10);
        RB = &Alta(s, "RB", 20);
        RR = &Alta(s, "RR", 10);
        L = &Alta(s, "L", 30);
        auto& pl = s.createObject("Player").addComponent<PosicionadorHUDPlayer>();
        pl.fondo_hud_player = H(*F);
        pl.fondo_barra_rpm = H(*RB);
        pl.barra_rpm = H(*RR);
        pl.hud_low_grip = H(*L);

        BB = &Alta(s, "BB", 50);
        X = &Alta(s, "X", 25);
        auto& e = s.createObject("Estado").addComponent<PosicionadorHUDEstadoCoche>();
        e.fondo_barras = H(*BB);
        e.fondo_texto = H(*X);
    });
    // The upper strip touches the screen's top (620 + 100 = 720), and the car's text plate rests
    // on its bars (520 + 50 = 570). RB and L are still at 0 because their component has not run
    // yet.
    const std::pair<eng::ScreenTexture*, float> antes[] = {{U, 620}, {M, 520}, {CB, 579}, {IE, 510},
                                                           {BB, 520}, {X, 570}, {RB, 0},  {L, 0}};
    for (auto [t, y] : antes) EXPECT_NEAR(t->pixelInset.y, y, 1e-3) << t->object().name();
    EXPECT_NEAR(NP->pixelOffset.y, 543, 1e-3);
    EXPECT_NEAR(NS->pixelOffset.y, 513, 1e-3);
    // Only the height of a text may change; its x stays as placed.
    EXPECT_EQ(NS->pixelOffset.x, 44);
    frames(1);  // the player's display is laid out before the first frame
    // Everything here is measured from F, which stays at 10 with its top at 110. The bar's plate
    // ends 6 below that top (84 + 20 = 104), L stands on it, and the bar is centred in its plate:
    // 84 + (20 - 10) / 2 = 89.
    EXPECT_NEAR(RB->pixelInset.y, 84, 1e-3);
    EXPECT_NEAR(L->pixelInset.y, 110, 1e-3);
    EXPECT_NEAR(RR->pixelInset.y, 89, 1e-3);
    EXPECT_FLOAT_EQ(F->pixelInset.y, 10);
}

TEST_F(DisposicionesCarreraTest, ListadoLateral) {
    // A single row checks that the first place does not need a second row to work out a step.
    for (int filas : {1, 5}) {
        std::vector<eng::ScreenTexture*> L;
        eng::ScreenText* T = nullptr;
        loadScene("Listado", [&](eng::Scene& s) {
            T = &Texto(s, "VueltaRapida", {0, 500});
            auto& p = s.createObject("Listado").addComponent<PosicionadorListadoLateralPlayers>();
            p.guitext_hud_vuelta_rapida = H(*T);
            for (int i = 0; i < filas; ++i) {
                L.push_back(&Alta(s, "L" + std::to_string(i), 30));
                p.array_fondos_listado.push_back(H(*L.back()));
            }
        });
        // Row 0 lies 60 below the text's y of 500. Each further row goes down by 33, its height of
        // 30 plus 3, so the fifth is at 440 - 132 = 308.
        for (int i = 0; i < filas; ++i) EXPECT_NEAR(L[i]->pixelInset.y, 440 - 33 * i, 1e-3) << i;
        EXPECT_EQ(T->pixelOffset.y, 500);
    }
}

}  // namespace
