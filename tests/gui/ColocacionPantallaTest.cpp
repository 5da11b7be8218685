// Placement of screen-space textures and texts from fractions of the screen.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "GuiFixture.h"
#include "engine/core/Log.h"
#include "gui/ParametrosGUIText.h"
#include "gui/ParametrosGUITexture.h"

using namespace gui_test;

namespace {

// The position and size are fractions as a scene would store them; `esperado` is the resulting
// rectangle in pixels.
struct CasoTextura {
    int W, H;
    float x, y, ancho, alto;
    eng::Rect esperado;
};

class ColocacionTest : public GuiTest {};

TEST_F(ColocacionTest, TexturaDesdeFraccionesEnVariasPantallas) {
    // x and both sizes are fractions of the width, while y is a fraction of the height. On
    // 1280x720, 0.5 and 0.5 give (640, 360), and a size of 0.1 by 0.1 gives a square of 128. That
    // is also why 0.5625 of 1024 gives a height of 576.
    const CasoTextura casos[] = {
        {1280, 720, 0.5f, 0.5f, 0.1f, 0.1f, {640, 360, 128, 128}},
        {800, 480, 0.5f, 0.5f, 0.1f, 0.1f, {400, 240, 80, 80}},
        {1024, 768, 0, 0, 1, 0.5625f, {0, 0, 1024, 576}},  // does not cover the height
        {2400, 1080, 0.25f, 0.1f, 0.2f, 0.05f, {600, 108, 480, 120}},
        {1280, 720, 0, 0, 0, 0, {0, 0, 0, 0}},
        {1280, 720, -0.5f, 1.5f, 0.1f, 0.1f, {-640, 1080, 128, 128}},  // not validated: off the screen
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(testing::Message() << c.W << "x" << c.H << " x=" << c.x << " y=" << c.y);
        Pantalla(c.W, c.H);
        eng::ScreenTexture* tex = nullptr;
        loadScene("Colocacion", [&](eng::Scene& s) {
            eng::Object& o = s.createObject("T");
            // Position and scale start at values the placement has to replace, so the checks below
            // cannot pass by default.
            o.transform().setLocalPosition({3, 4, 9});
            o.transform().setLocalScale({1, 1, 1});
            tex = &o.addComponent<eng::ScreenTexture>();
            auto& p = o.addComponent<ParametrosGUITexture>();
            p.posicion_x = c.x;
            p.posicion_y = c.y;
            p.escala_x = c.ancho;
            p.escala_y = c.alto;
            // The layer comes from this parameter and not from the z of 9 that the object had
            // before.
            p.posicion_z = 7;
        });
        // No frame has run yet: the placement is complete when loadScene() returns.
        EXPECT_FLOAT_EQ(tex->pixelInset.x, c.esperado.x);
        EXPECT_FLOAT_EQ(tex->pixelInset.y, c.esperado.y);
        EXPECT_FLOAT_EQ(tex->pixelInset.w, c.esperado.w);
        EXPECT_FLOAT_EQ(tex->pixelInset.h, c.esperado.h);
        // The pixel values alone decide: the object sits at (0, 0, layer) with no scale.
        EXPECT_EQ(tex->transform().localPosition(), eng::Vec3(0, 0, 7));
        EXPECT_EQ(tex->transform().localScale(), eng::Vec3(0, 0, 0));
        EXPECT_EQ(tex->layer(), 7);
        EXPECT_EQ(tex->screenRect(), tex->pixelInset);
    }
}

struct CasoTexto {
    int W, H;
    float x, y, fuente;
    eng::Vec2 offset;
    int tamano;
};

TEST_F(ColocacionTest, TextoDesdeFraccionesTruncaElTamano) {
    // The font size is a fraction of the width, cut to an integer: 854 × 0.04 = 34.16 gives 34,
    // and 1280 × 0.0005 = 0.64 gives 0. The offset takes x from the width and y from the height,
    // so 0.25 of 720 is 180.
    const CasoTexto casos[] = {
        {1280, 720, 0.5f, 0.25f, 0.05f, {640, 180}, 64},
        {854, 480, 0.1f, 0.5f, 0.05f, {85.4f, 240}, 42},  // 42.7 truncated
        {854, 480, 0, 0, 0.04f, {0, 0}, 34},
        {1280, 720, 0, 0, 0.0005f, {0, 0}, 0},  // below one pixel
        {2400, 1080, 1, 1, 0.02f, {2400, 1080}, 48},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(testing::Message() << c.W << "x" << c.H << " fuente=" << c.fuente);
        Pantalla(c.W, c.H);
        eng::ScreenText* txt = nullptr;
        loadScene("Colocacion", [&](eng::Scene& s) {
            eng::Object& o = s.createObject("T");
            o.transform().setLocalPosition({0, 0, 6});  // the layer the scene saved
            txt = &o.addComponent<eng::ScreenText>();
            // An offset that has to be overwritten, even in the rows where the result is (0, 0).
            txt->pixelOffset = {11, 22};
            auto& p = o.addComponent<ParametrosGUIText>();
            p.posicion_x = c.x;
            p.posicion_y = c.y;
            p.size_fuente = c.fuente;
        });
        EXPECT_FLOAT_EQ(txt->pixelOffset.x, c.offset.x);
        EXPECT_FLOAT_EQ(txt->pixelOffset.y, c.offset.y);
        EXPECT_EQ(txt->fontSize, c.tamano);
        EXPECT_EQ(txt->transform().localPosition(), eng::Vec3(0, 0, 6));
        EXPECT_EQ(txt->transform().localScale(), eng::Vec3(0, 0, 0));
        EXPECT_EQ(txt->layer(), 6);
    }
}

// Converting a float outside the range of int is undefined in C++, so the limits have to be
// applied before the cast. Inside the range the fraction is dropped towards zero, so -3.9 gives -3
// and not -4. NaN gives 0.
TEST(TamanoFuenteTest, FueraDelRangoDeIntNoDesborda) {
    EXPECT_EQ(gui::TruncarTamanoFuente(42.7f), 42);
    EXPECT_EQ(gui::TruncarTamanoFuente(-3.9f), -3);
    EXPECT_EQ(gui::TruncarTamanoFuente(1e20f), std::numeric_limits<int>::max());
    EXPECT_EQ(gui::TruncarTamanoFuente(-1e20f), std::numeric_limits<int>::min());
    EXPECT_EQ(gui::TruncarTamanoFuente(std::nanf("")), 0);
}

// Reads the placed values of an element in its own creation step.
class LectorEnCreacion : public eng::Component {
public:
    eng::Handle<eng::ScreenTexture> textura;
    eng::Handle<eng::ScreenText> texto;
    // -1 means that nothing was read. The placements in this test give no negative values, so the
    // mark cannot be mistaken for a result.
    eng::Rect rect_leido{-1, -1, -1, -1};
    int fuente_leida = -1;
    // Copies the values at that very moment, so a test can tell later whether the placement had
    // already been done.
    void onCreate() override {
        if (auto* t = textura.get()) rect_leido = t->pixelInset;
        if (auto* t = texto.get()) fuente_leida = t->fontSize;
    }
};

TEST_F(ColocacionTest, LaColocacionPrecedeATodoPasoDeCreacionQueLaLee) {
    Pantalla(1280, 720);
    LectorEnCreacion* antes = nullptr;  // an earlier object
    LectorEnCreacion* mismo = nullptr;  // an earlier component of the same object
    LectorEnCreacion* tarde = nullptr;  // an object inactive at load, created at its activation
    eng::Object* inactivo = nullptr;
    loadScene("Orden", [&](eng::Scene& s) {
        // If creation simply followed the order of objects and components, this reader and the
        // next would see the element before it is placed.
        antes = &s.createObject("Lector").addComponent<LectorEnCreacion>();
        eng::Object& o = s.createObject("Elemento");
        mismo = &o.addComponent<LectorEnCreacion>();
        auto& tex = o.addComponent<eng::ScreenTexture>();
        auto& p = o.addComponent<ParametrosGUITexture>();
        p.posicion_x = 0.5f;
        p.escala_x = p.escala_y = 0.1f;
        auto& txt = o.addComponent<eng::ScreenText>();
        auto& pt = o.addComponent<ParametrosGUIText>();
        pt.size_fuente = 0.05f;
        // The handles can be filled in this late because the creation steps run after the whole
        // scene has been built.
        antes->textura = mismo->textura = H(tex);
        antes->texto = mismo->texto = H(txt);

        inactivo = &s.createObject("Inactivo");
        // Made inactive before its components are added, so none of them goes through its creation
        // step during the load.
        inactivo->setActive(false);
        tarde = &inactivo->addComponent<LectorEnCreacion>();
        auto& tex2 = inactivo->addComponent<eng::ScreenTexture>();
        auto& p2 = inactivo->addComponent<ParametrosGUITexture>();
        p2.escala_x = 0.5f;
        tarde->textura = H(tex2);
    });
    // From 1280x720: x is 0.5 × 1280 = 640, the size is 0.1 × 1280 = 128 both ways, and y keeps
    // its default of 0. The font size below is 0.05 × 1280 = 64.
    const eng::Rect colocado{640, 0, 128, 128};
    EXPECT_EQ(antes->rect_leido, colocado);
    EXPECT_EQ(mismo->rect_leido, colocado);
    EXPECT_EQ(antes->fuente_leida, 64);
    EXPECT_EQ(mismo->fuente_leida, 64);
    EXPECT_EQ(tarde->rect_leido, (eng::Rect{-1, -1, -1, -1}));

    Pantalla(800, 480);  // an object first activated later is placed then, with the screen of that moment
    inactivo->setActive(true);
    // Half of the new width of 800 is 400; with the screen of the load it would have been 640. The
    // height is 0 because escala_y was left at its default.
    EXPECT_EQ(tarde->rect_leido, (eng::Rect{0, 0, 400, 0}));
}

TEST_F(ColocacionTest, SeAplicaUnaSolaVez) {
    Pantalla(1280, 720);
    ParametrosGUITexture* p = nullptr;
    eng::ScreenTexture* tex = nullptr;
    loadScene("UnaVez", [&](eng::Scene& s) {
        eng::Object& o = s.createObject("T");
        tex = &o.addComponent<eng::ScreenTexture>();
        p = &o.addComponent<ParametrosGUITexture>();
        p->escala_x = p->escala_y = 0.1f;
    });
    tex->pixelInset.y = 300;  // a layout moved it
    p->SetPosicion_X(0.9f);   // stored, not applied
    p->SetEscala_X(0.5f);
    Pantalla(800, 480);
    frames(3);
    // The values from creation remain, along with the y set by hand. Applying the parameters again
    // would give x = 720 and a width of 400 on the 800x480 screen, and would lose the 300.
    EXPECT_EQ(tex->pixelInset, (eng::Rect{0, 300, 128, 128}));
    EXPECT_FLOAT_EQ(p->posicion_x, 0.9f);
    tex->object().setActive(false);  // a second activation is not a second creation
    tex->object().setActive(true);
    EXPECT_EQ(tex->pixelInset, (eng::Rect{0, 300, 128, 128}));
}

TEST_F(ColocacionTest, SinElementoSeAvisaYNoFalla) {
    // The capture has to start before the load, because the warnings come out while the components
    // are created.
    eng::log::startCapture();
    loadScene("SinElemento", [](eng::Scene& s) {
        s.createObject("SoloParametros").addComponent<ParametrosGUITexture>();
        s.createObject("SoloParametrosTexto").addComponent<ParametrosGUIText>();
    });
    const auto lineas = eng::log::stopCapture();
    // One warning for the texture parameters and one for the text parameters. The load itself goes
    // through to the end.
    EXPECT_EQ(AvisosDeReferencia(lineas), 2);
}

}  // namespace
