// The upgrade carousel's pages: vertical layout, page slots, the glide and the
// off-screen drawing switch.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "GuiFixture.h"
#include "engine/core/Time.h"
#include "gui/PosicionadorPanelCarrouselMejoraCoche.h"

using namespace gui_test;

namespace {

// The screen width set by the fixture, in pixels, and also the distance between two neighbouring
// pages.
constexpr float W = 1280;

struct Pagina {
    PosicionadorPanelCarrouselMejoraCoche* pos = nullptr;
    // Named pointers only for the elements that the tests read one by one. The rest are reached
    // through the list below.
    eng::ScreenTexture *fondo, *comprar, *completada, *fondo0, *fondo1, *icono0;
    eng::ScreenText *titulo, *subtitulo, *texto_comprar, *texto_completada, *valor1;
    std::vector<eng::Component*> elementos;  // all fifteen
};

// Builds one page with its fifteen elements and links them to the positioning component. The group
// number is added to each object name, so several pages can live in one scene.
Pagina CrearPagina(eng::Scene& s, int grupo) {
    Pagina p;
    const std::string g = std::to_string(grupo);
    // Each element goes into the list as it is made, so Dibujada() covers it without further work.
    auto tex = [&](const char* n, eng::Rect r) {
        auto& t = GuiTest::TexturaPublica(s, std::string(n) + g, r);
        p.elementos.push_back(&t);
        return &t;
    };
    auto txt = [&](const char* n, float x) {
        eng::Object& o = s.createObject(std::string(n) + g);
        auto& t = o.addComponent<eng::ScreenText>();
        // All texts start at y = 7. A text that still has 7 later was not touched by the vertical
        // layout.
        t.pixelOffset = {x, 7};
        p.elementos.push_back(&t);
        return &t;
    };
    p.fondo = tex("Fondo", {100, 0, 600, 400});
    p.comprar = tex("Comprar", {150, 0, 200, 60});
    p.icono0 = tex("Icono0", {160, 5, 40, 40});
    auto* icono1 = tex("Icono1", {160, 6, 40, 40});
    p.texto_comprar = txt("TextoComprar", 250);
    p.titulo = txt("Titulo", 120);
    p.subtitulo = txt("Subtitulo", 120);
    auto* texto0 = txt("TextoMejora0", 210);
    auto* texto1 = txt("TextoMejora1", 210);
    auto* valor0 = txt("Valor0", 500);
    p.valor1 = txt("Valor1", 500);
    p.fondo0 = tex("FondoMejora0", {150, 0, 500, 50});
    p.fondo1 = tex("FondoMejora1", {150, 0, 500, 50});
    p.completada = tex("Completada", {150, 0, 200, 80});
    p.texto_completada = txt("TextoCompletada", 250);

    p.pos = &s.createObject("Pagina" + g).addComponent<PosicionadorPanelCarrouselMejoraCoche>();
    auto& c = *p.pos;
    // The group decides how many screen widths to the right the page starts: group 2 starts 2560
    // pixels further on than group 0.
    c.grupo_panel = grupo;
    c.fondo_panel = H(*p.fondo);
    c.fondo_boton_comprar_mejora = H(*p.comprar);
    c.icono_mejora_0 = H(*p.icono0);
    c.icono_mejora_1 = H(*icono1);
    c.texto_boton_comprar_mejora = H(*p.texto_comprar);
    c.texto_titulo = H(*p.titulo);
    c.texto_subtitulo = H(*p.subtitulo);
    c.texto_mejora_0 = H(*texto0);
    c.texto_mejora_1 = H(*texto1);
    c.texto_valor_mejora_0 = H(*valor0);
    c.texto_valor_mejora_1 = H(*p.valor1);
    c.fondo_mejora_0 = H(*p.fondo0);
    c.fondo_mejora_1 = H(*p.fondo1);
    c.fondo_mejora_completada = H(*p.completada);
    c.texto_mejora_completada = H(*p.texto_completada);
    return p;
}

class CarruselTest : public GuiTest {
protected:
    std::vector<Pagina> paginas;
    // The screen has to be 1280 wide for the horizontal checks, which count in steps of W.
    CarruselTest() { Pantalla(1280, 720); }
    void Escena(int n = 5) {
        loadScene("Carrusel", [&](eng::Scene& s) {
            // The earlier pages point into the scene that is being replaced, so they go before new
            // ones are added.
            paginas.clear();
            for (int g = 0; g < n; ++g) paginas.push_back(CrearPagina(s, g));
        });
    }
    // Each page works out its own target from the counter, so all of them have to be told; a page
    // left out would stay where it is.
    void SetPagina(int c) {
        for (auto& p : paginas) p.pos->SetContador(c);
    }
    // One frame of `dt` s of game time, also beyond the engine's longest frame.
    void FotogramaDe(float dt) {
        // The frame stays at 0.25 s and the time scale makes up the rest: for dt = 0.5 the scale
        // is 2, and 0.25 s × 2 gives 0.5 s. The scale goes back to 1 afterwards.
        eng::Time::setTimeScale(dt / 0.25f);
        frames(1, 0.25f);
        eng::Time::setTimeScale(1);
    }
    // Returns the state of the background. An element that disagrees with it is reported as a
    // failure, since a page has to be switched as a whole.
    static bool Dibujada(const Pagina& p) {
        for (auto* e : p.elementos)
            if (e->enabled() != p.fondo->enabled()) ADD_FAILURE() << "elements switched apart";
        return p.fondo->enabled();
    }
};

TEST_F(CarruselTest, DisposicionVerticalEnVariasPantallas) {
    for (auto [w, h] : {std::pair{1280, 720}, std::pair{800, 480}, std::pair{2400, 1080}}) {
        SCOPED_TRACE(testing::Message() << w << "x" << h);
        Pantalla(w, h);
        // The scene is built after the screen size is set, because the layout is worked out from
        // the size at load.
        Escena(1);
        const Pagina& p = paginas[0];
        // For 1280x720 this is (720 - 400) × 0.4 = 128; for 800x480 it is 32, and for 2400x1080 it
        // is 272.
        const float y = (h - 400) * 0.4f;  // 40 % of the free height below
        EXPECT_NEAR(p.fondo->pixelInset.y, y, 1e-3);
        EXPECT_NEAR(p.comprar->pixelInset.y, y + 52, 1e-3);
        // The text sits in the middle of the button: 30 is half of its height of 60. On the 720
        // screen that is 128 + 52 + 30 = 210.
        EXPECT_NEAR(p.texto_comprar->pixelOffset.y, y + 52 + 30, 1e-3);
        EXPECT_NEAR(p.titulo->pixelOffset.y, y + 368, 1e-3);
        // The factor applies to the whole height from the bottom of the screen, not to the offset
        // within the panel: on the 720 screen, 0.95 × 496 = 471.2.
        EXPECT_NEAR(p.subtitulo->pixelOffset.y, 0.95f * (y + 368), 1e-3);  // 95 % of the title's height
        EXPECT_NEAR(p.fondo0->pixelInset.y, y + 240, 1e-3);
        // The second row lies 56 pixels below the first. With rows 50 high, 6 pixels stay free
        // between them.
        EXPECT_NEAR(p.fondo1->pixelInset.y, y + 184, 1e-3);
        EXPECT_NEAR(p.completada->pixelInset.y, y + 52, 1e-3);
        EXPECT_NEAR(p.texto_completada->pixelOffset.y, y + 52 + 40, 1e-3);
        EXPECT_FLOAT_EQ(p.icono0->pixelInset.y, 5);  // icons and row texts keep their y
        EXPECT_FLOAT_EQ(p.valor1->pixelOffset.y, 7);
    }
}

TEST_F(CarruselTest, CadaPaginaEmpiezaEnSuHuecoYLasLejanasNoSeDibujan) {
    Escena();
    frames(1);
    for (int g = 0; g < 5; ++g) {
        EXPECT_NEAR(paginas[g].fondo->pixelInset.x, 100 + W * g, 1e-2) << g;
        // Page 1 starts at x = 1380, already past the right edge at 1280, so only page 0 is drawn.
        EXPECT_EQ(Dibujada(paginas[g]), g == 0) << g;
    }
    // The second index is the counter. For counter 1 the stored x is -1180; page 2 adds 2 × 1280
    // and ends at 1380, one screen to the right of the page shown.
    EXPECT_NEAR(paginas[2].pos->matriz_posiciones_finales_x[0][1], 100 - W, 1e-3);  // before the group shift
}

TEST_F(CarruselTest, LaPaginaDosEntraYSeDibujaEnCuantoAsomaSuFondo) {
    Escena();
    frames(1);
    SetPagina(2);
    Pagina& p2 = paginas[2];
    bool visto = false;
    for (int i = 0; i < 200 && !visto; ++i) {
        frames(1);
        const float x = p2.fondo->pixelInset.x;
        // Checked on every frame of the glide, so being drawn too early fails just as being drawn
        // too late does.
        EXPECT_EQ(Dibujada(p2), x <= W) << "frame " << i << " x " << x;
        visto = Dibujada(p2);
    }
    EXPECT_TRUE(visto);
    FotogramaDe(0.5f);  // a frame of 0.5 s lands every element
    EXPECT_FLOAT_EQ(p2.fondo->pixelInset.x, 100);
    EXPECT_FLOAT_EQ(p2.titulo->pixelOffset.x, 120);
    // Two screens to the left: 100 - 2560 = -2460.
    EXPECT_NEAR(paginas[0].fondo->pixelInset.x, 100 - 2 * W, 1e-3);
    EXPECT_FALSE(Dibujada(paginas[0]));
    EXPECT_FALSE(Dibujada(paginas[3]));
}

TEST_F(CarruselTest, DeLaPaginaCeroALaUnoTodoSeCorreUnaPantalla) {
    Escena();
    frames(1);
    SetPagina(1);
    frames(1);  // 1/30 of the way at 60 frames per second
    // 1280 / 30 is 42.67, so the background goes from 100 to about 57.33. The share grows with the
    // time step, which is why a frame of 0.5 s covers the whole way.
    EXPECT_NEAR(paginas[0].fondo->pixelInset.x, 100 - W / 30, 1e-2);
    bool apagada = false;
    for (int i = 0; i < 300 && !apagada; ++i) {
        frames(1);
        const float x = paginas[0].fondo->pixelInset.x;
        apagada = !Dibujada(paginas[0]);
        // The panel is 600 wide, so below x = -600 its right edge has left the screen.
        EXPECT_EQ(apagada, x < -600) << x;
    }
    EXPECT_TRUE(apagada);
    FotogramaDe(0.5f);
    // Page 0 ends at -1180, page 1 at 100 and page 4 at 3940: the gaps between pages are the same
    // as before the move.
    for (int g = 0; g < 5; ++g) EXPECT_NEAR(paginas[g].fondo->pixelInset.x, 100 + W * (g - 1), 1e-2);
    EXPECT_TRUE(Dibujada(paginas[1]));
}

TEST_F(CarruselTest, PausadoNoSeMueve) {
    Escena();
    frames(1);
    SetPagina(3);
    // Five frames leave the glide under way, so there is movement for the pause to stop.
    frames(5);
    eng::Time::setTimeScale(0);
    const float x = paginas[3].fondo->pixelInset.x;
    frames(60);
    EXPECT_EQ(paginas[3].fondo->pixelInset.x, x);
}

TEST_F(CarruselTest, BordesExactosCuentanComoEnPantalla) {
    Escena(1);
    frames(1);
    Pagina& p = paginas[0];
    // At x = 1280 the left edge touches the right border of the screen, and at x = -600 the right
    // edge touches the left border. Both still count as visible.
    for (float x : {W, -600.0f}) {
        // Switched off first, so that a true result can only come from the page turning it on
        // again.
        p.fondo->setEnabled(false);
        p.pos->smooth = 0;  // hold the panel where it is put
        p.fondo->pixelInset.x = x;
        frames(1);
        EXPECT_TRUE(Dibujada(p)) << x;
    }
    p.fondo->pixelInset.x = W + 0.5f;
    frames(1);
    EXPECT_FALSE(Dibujada(p));
}

TEST_F(CarruselTest, SetContadorFueraDeRangoSeIgnora) {
    Escena(2);
    frames(1);
    eng::log::startCapture();
    SetPagina(5);
    SetPagina(-1);
    // Two pages and two refused calls give four log lines, one for each page and call.
    EXPECT_EQ(eng::log::stopCapture().size(), 4u);
    EXPECT_EQ(paginas[0].pos->contador, 0);
    SetPagina(0);  // the page already shown: nothing changes
    frames(10);
    EXPECT_FLOAT_EQ(paginas[0].fondo->pixelInset.x, 100);
    EXPECT_NEAR(paginas[1].fondo->pixelInset.x, 100 + W, 1e-3);
}

}  // namespace
