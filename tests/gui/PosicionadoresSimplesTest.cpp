// The simple placers: one or two coordinates of placed elements lined up with
// the screen's edge or centre or with another element.
#include <gtest/gtest.h>

#include "GuiFixture.h"
#include "gui/ParametrosGUITexture.h"
#include "gui/PosicionadorBarraSuperiorMenus.h"
#include "gui/PosicionadorFondoPresentacion.h"
#include "gui/PosicionadorFondoTextoBoton.h"
#include "gui/PosicionadorGUITextLoading.h"
#include "gui/PosicionadorGUITextRelativoFondo.h"
#include "gui/PosicionadorGUITextRelativoFondoUpdate.h"
#include "gui/PosicionadorGUITextureCentrado.h"
#include "gui/PosicionadorGUITextureRelativoFondo.h"

using namespace gui_test;

namespace {

// Builds small scenes in which placers move a screen texture or text, then compares the resulting
// pixelInset or pixelOffset with coordinates worked out by hand. The elements get their starting
// positions inside the loadScene callback, and the pointers kept there are read back either right
// after loading or after some frames, because some placers have acted by the end of the load and
// others only once a frame has run. Coordinates a placer leaves alone start at distinct values
// such as 123 or 333, so a stray write shows. The y axis grows upwards: a 72 px bar at y 648
// touches the top of a 720 px screen.
class PosicionadoresSimplesTest : public GuiTest {};

TEST_F(PosicionadoresSimplesTest, BarraSuperiorYTextoDeCargaSegunLaPantalla) {
    struct Caso {
        int W, H;
        float barra_y, carga_y;
    };
    // The bar is 0.05625 of W high: 72 px at 1280, 45 px at 800.
    const Caso casos[] = {{1280, 720, 648, 108}, {800, 480, 435, 72}, {1024, 768, 710.4f, 115.2f}};
    // The bar's y is H less its own height and the loading text's y is 0.15 of H. At 1024x768 the
    // bar is 0.05625 * 1024 = 57.6 high, which gives 768 - 57.6 = 710.4, and the text lands at
    // 0.15 * 768 = 115.2.
    for (const auto& c : casos) {
        SCOPED_TRACE(testing::Message() << c.W << "x" << c.H);
        Pantalla(c.W, c.H);
        eng::ScreenTexture* barra = nullptr;
        eng::ScreenText* carga = nullptr;
        loadScene("Barra", [&](eng::Scene& s) {
            eng::Object& o = s.createObject("Barra");
            barra = &o.addComponent<eng::ScreenTexture>();
            auto& p = o.addComponent<ParametrosGUITexture>();
            p.escala_x = 1;
            p.escala_y = 0.05625f;
            // Has no part in the expected result: 0.2 of 720 would be 144, not 648.
            p.posicion_y = 0.2f;
            s.createObject("Placer").addComponent<PosicionadorBarraSuperiorMenus>().fondo_barra = H(*barra);
            carga = &Texto(s, "Cargando", {123, 5});
            carga->object().addComponent<PosicionadorGUITextLoading>();
        });
        EXPECT_NEAR(barra->pixelInset.y, c.barra_y, 1e-3);
        EXPECT_FLOAT_EQ(barra->pixelInset.x, 0);
        EXPECT_NEAR(carga->pixelOffset.y, c.carga_y, 1e-3);
        EXPECT_FLOAT_EQ(carga->pixelOffset.x, 123);  // x stays where it was
    }
}

TEST_F(PosicionadoresSimplesTest, CentradosVerticales) {
    Pantalla(1280, 720);
    eng::ScreenTexture *presentacion = nullptr, *centrada = nullptr, *fondo = nullptr, *relativa = nullptr;
    loadScene("Centrados", [&](eng::Scene& s) {
        // Taller than the screen, so centring gives a negative y: (720 - 800) / 2 = -40.
        presentacion = &Textura(s, "Presentacion", {5, 0, 1280, 800});
        s.createObject("P").addComponent<PosicionadorFondoPresentacion>().fondo = H(*presentacion);
        centrada = &Textura(s, "Centrada", {7, 0, 50, 100});
        // Centred on the screen's height: (720 - 100) / 2 = 310.
        centrada->object().addComponent<PosicionadorGUITextureCentrado>();
        fondo = &Textura(s, "Fondo", {0, 100, 400, 200});
        relativa = &Textura(s, "Relativa", {9, 0, 50, 60});
        // Centred on the other texture, not on the screen: its middle is at 100 + 200 / 2 = 200,
        // and half of the own height less gives 170.
        relativa->object().addComponent<PosicionadorGUITextureRelativoFondo>().fondo_guitexture = H(*fondo);
    });
    EXPECT_FLOAT_EQ(presentacion->pixelInset.y, 0);  // before the first frame
    EXPECT_FLOAT_EQ(centrada->pixelInset.y, 310);
    EXPECT_FLOAT_EQ(relativa->pixelInset.y, 170);
    frames(1);
    EXPECT_FLOAT_EQ(presentacion->pixelInset.y, -40);  // overhangs both edges equally
    EXPECT_EQ(centrada->pixelInset, (eng::Rect{7, 310, 50, 100}));
    EXPECT_EQ(relativa->pixelInset, (eng::Rect{9, 170, 50, 60}));
}

TEST_F(PosicionadoresSimplesTest, FondoDeEtiquetaNiveladoConSuBoton) {
    eng::ScreenTexture *propio = nullptr;
    eng::ScreenText* etiqueta = nullptr;
    loadScene("FondoTexto", [&](eng::Scene& s) {
        auto& boton = Textura(s, "Boton", {10, 200, 80, 80});
        etiqueta = &Texto(s, "Etiqueta", {333, 0});
        propio = &Textura(s, "FondoEtiqueta", {100, 5, 200, 60});
        auto& p = propio->object().addComponent<PosicionadorFondoTextoBoton>();
        p.boton = H(boton);
        p.texto = H(*etiqueta);
    });
    // The background takes the button's y, 200, and keeps its x and size. The label goes to the
    // middle of the background, 200 + 60 / 2 = 230; the middle of the taller button would be 240.
    EXPECT_EQ(propio->pixelInset, (eng::Rect{100, 200, 200, 60}));
    EXPECT_EQ(etiqueta->pixelOffset, eng::Vec2(333, 230));
}

TEST_F(PosicionadoresSimplesTest, SoloLaEtiquetaConUpdateSigueAUnFondoQueSeMueve) {
    eng::ScreenTexture* fondo = nullptr;
    eng::ScreenText *fija = nullptr, *sigue = nullptr;
    loadScene("Sigue", [&](eng::Scene& s) {
        fondo = &Textura(s, "Fondo", {100, 100, 200, 50});
        fija = &Texto(s, "Fija", {40, 0});
        // Takes only y from the background, 100 + 50 / 2 = 125, and leaves x at 40.
        fija->object().addComponent<PosicionadorGUITextRelativoFondo>().fondo_guitexture = H(*fondo);
        sigue = &Texto(s, "Sigue", {40, 0});
        // Takes both coordinates of the background's centre: 100 + 200 / 2 = 200 and 125.
        sigue->object().addComponent<PosicionadorGUITextRelativoFondoUpdate>().fondo = H(*fondo);
    });
    EXPECT_EQ(fija->pixelOffset, eng::Vec2(40, 125));
    frames(1);
    EXPECT_EQ(sigue->pixelOffset, eng::Vec2(200, 125));
    // The move separates the two labels: one goes to 500 + 200 / 2 = 600 and 300 + 50 / 2 = 325 in
    // the next frame, the other keeps what it got at load.
    fondo->pixelInset.x = 500;
    fondo->pixelInset.y = 300;
    frames(1);
    EXPECT_EQ(sigue->pixelOffset, eng::Vec2(600, 325));
    EXPECT_EQ(fija->pixelOffset, eng::Vec2(40, 125));
}

TEST_F(PosicionadoresSimplesTest, SinReferenciasSeAvisaYNoSeMueveNada) {
    eng::ScreenText* etiqueta = nullptr;
    // Capture starts before the load so that warnings given while the scene is built count too.
    eng::log::startCapture();
    loadScene("SinReferencias", [&](eng::Scene& s) {
        s.createObject("Barra").addComponent<PosicionadorBarraSuperiorMenus>();
        s.createObject("Presentacion").addComponent<PosicionadorFondoPresentacion>();
        etiqueta = &Texto(s, "Etiqueta", {1, 2});
        etiqueta->object().addComponent<PosicionadorGUITextRelativoFondoUpdate>();
    });
    // Several frames, so that a warning repeated in each of them would push the total above one
    // for each of the three placers.
    frames(3);
    const auto lineas = eng::log::stopCapture();
    EXPECT_EQ(AvisosDeReferencia(lineas), 3);  // the per-frame one only once
    EXPECT_EQ(etiqueta->pixelOffset, eng::Vec2(1, 2));
}

}  // namespace
