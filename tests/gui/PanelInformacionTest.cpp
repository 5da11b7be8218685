// The information button and panel: opening, the glide, closing, and the
// panel's vertical layout.
#include <gtest/gtest.h>

#include <array>
#include <string>

#include "GuiFixture.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Time.h"
#include "gui/LogicaBotonInformacion.h"
#include "gui/LogicaPanelInformacion.h"
#include "gui/PosicionadorPanelInformacion.h"

using namespace gui_test;

namespace {

// Opens and closes the information panel with scripted touches and checks its place, its message
// and what is hidden meanwhile. The button logic opens the panel, the panel logic picks the
// message and switches the scene's GUI, and the positioner slides twelve elements between three
// columns one screen width apart. Opening runs from left to centre; closing runs from centre to
// right, gives the GUI back at about 0.3 s of game time and hides the panel at 0.32 s. Expected
// places derive from the constructor's positions, and W has to match the screen width set there.
constexpr float W = 1280;
const eng::Vec2 kSobreBoton{1230, 680};
const eng::Vec2 kFuera{10, 10};

// The pointers are set while the constructor's scene is built and stay usable because these tests
// load no other scene.
class PanelInformacionTest : public GuiTest {
protected:
    eng::Object *panel = nullptr, *gui_escena = nullptr, *boton_obj = nullptr;
    eng::ScreenTexture* boton = nullptr;
    std::array<eng::ScreenTexture*, 6> texturas{};
    std::array<eng::ScreenText*, 6> textos{};
    // Starting x of the six textures, then of the six texts; X and EsperarColumna use the same
    // numbering, 0 to 11.
    std::array<float, 12> x_colocada{};
    LogicaBotonInformacion* logica_boton = nullptr;
    LogicaPanelInformacion* logica = nullptr;
    PosicionadorPanelInformacion* pos = nullptr;
    eng::AudioSource *click = nullptr, *desliza = nullptr;

    PanelInformacionTest() {
        Pantalla(1280, 720);
        loadScene("Info", [this](eng::Scene& s) {
            gui_escena = &s.createObject("GUIEscena");
            Textura(s, "BotonEscena", {0, 0, 50, 50}, gui_escena);
            boton = &Textura(s, "BotonInformacion", {1200, 650, 60, 60});
            boton_obj = &boton->object();
            click = &s.createObject("Click").addComponent<eng::AudioSource>();
            click->clip = eng::AudioClip::tone(0.1f);
            click->playOnAwake = false;
            desliza = &s.createObject("Desliza").addComponent<eng::AudioSource>();
            desliza->clip = eng::AudioClip::tone(0.2f);
            desliza->playOnAwake = false;

            panel = &s.createObject("PanelInformacion");
            // The y values are all 0, so the heights checked later come from the positioner and
            // not from this table.
            const eng::Rect rects[6] = {{240, 0, 800, 600}, {300, 0, 200, 50}, {310, 0, 600, 40},
                                        {320, 0, 700, 300}, {330, 0, 700, 100}, {900, 0, 80, 80}};
            const char* nombres[6] = {"FondoPanel", "FondoBotonCerrar", "FondoTitulo", "FondoInformacion",
                                      "FondoExperto", "IconoCara"};
            for (int i = 0; i < 6; ++i) {
                texturas[i] = &Textura(s, nombres[i], rects[i], panel);
                x_colocada[i] = rects[i].x;
            }
            for (int i = 0; i < 6; ++i) {
                textos[i] = &Texto(s, "Texto" + std::to_string(i), {400.0f + 10 * i, 33}, 20, panel);
                x_colocada[6 + i] = 400.0f + 10 * i;
            }
            pos = &panel->addComponent<PosicionadorPanelInformacion>();
            eng::Handle<eng::ScreenTexture>* ht[6] = {&pos->fondo_panel, &pos->fondo_boton_cerrar,
                                                      &pos->fondo_texto_titulo, &pos->fondo_texto_informacion,
                                                      &pos->fondo_texto_experto, &pos->icono_cara};
            // Order matters: slot i receives textos[i], and entries 2 to 4 must remain the three
            // messages, which MensajesVisibles counts.
            eng::Handle<eng::ScreenText>* hx[6] = {&pos->texto_boton_cerrar, &pos->texto_titulo,
                                                   &pos->texto_informacion_escena,
                                                   &pos->texto_informacion_dinero_insuficiente,
                                                   &pos->texto_informacion_i_mas_d_insuficiente, &pos->texto_experto};
            for (int i = 0; i < 6; ++i) {
                *ht[i] = H(*texturas[i]);
                *hx[i] = H(*textos[i]);
            }
            logica = &panel->addComponent<LogicaPanelInformacion>();
            logica->boton_cerrar_panel = H(*texturas[1]);
            logica->boton_informacion = boton_obj->handle();
            logica->sonido_boton = H(*click);
            logica->script_posicionador_panel_informacion = H(*pos);
            logica->texto_informacion_escena = H(*textos[2]);
            logica->texto_informacion_dinero_insuficiente = H(*textos[3]);
            logica->texto_informacion_i_mas_d_insuficiente = H(*textos[4]);
            logica->gui_escena = gui_escena->handle();
            // The two panel components refer to each other, so this link has to wait until logica
            // exists.
            pos->script_logica_panel_informacion = H(*logica);

            // Sits on an object of its own, so hiding the panel or the button does not switch this
            // logic off.
            logica_boton = &s.createObject("LogicaBotonInformacion").addComponent<LogicaBotonInformacion>();
            logica_boton->panel_informacion = panel->handle();
            logica_boton->boton_informacion = H(*boton);
            logica_boton->sonido_boton = H(*click);
            logica_boton->sonido_desplazamiento_botones = H(*desliza);
            logica_boton->script_logica_panel_informacion = H(*logica);
        });
        frames(1);
    }

    float X(int k) const { return k < 6 ? texturas[k]->pixelInset.x : textos[k - 6]->pixelOffset.x; }
    // Every element at column c (0 left, 1 in place, 2 right).
    void EsperarColumna(int c, float tolerancia = 1e-3f) {
        // Texture 0, placed at 240, belongs at -1040, 240 or 1520 for columns 0, 1 and 2.
        for (int k = 0; k < 12; ++k) EXPECT_NEAR(X(k), x_colocada[k] + W * (c - 1), tolerancia) << "element " << k;
    }
    eng::Vec2 SobreCerrar() const {
        // Read at the moment of use, because the close button travels with the panel.
        const eng::Rect& r = texturas[1]->pixelInset;
        return {r.x + 5, r.y + 5};
    }
    // The tap runs two frames, so the glide may have begun when this returns. Tests that need the
    // panel at rest add a frame of 0.2 s, which covers 5 x 0.2 = 1, the whole distance.
    void Abrir() {
        Tap(kSobreBoton.x, kSobreBoton.y);
        ASSERT_TRUE(panel->activeSelf());
    }
    // dt is the length of both frames. With 0 the closing clock has not advanced on return, so the
    // caller's next frames supply all of its time.
    void Cerrar(float dt) {  // press, then release over the close button
        const eng::Vec2 p = SobreCerrar();
        Toque(2, eng::TouchPhase::Began, p.x, p.y);
        frames(1, dt);
        Toque(2, eng::TouchPhase::Ended, p.x, p.y);
        frames(1, dt);
    }
    int MensajesVisibles() const {
        int n = 0;
        for (int i = 2; i <= 4; ++i) n += textos[i]->object().activeSelf() ? 1 : 0;
        return n;
    }
};

TEST_F(PanelInformacionTest, ALaCargaElPanelEstaOcultoALaIzquierdaYColocadoEnVertical) {
    EXPECT_FALSE(panel->activeSelf());
    EsperarColumna(0);
    // The panel is centred, (720 - 600) / 2 = 60, with its top at 660. The face hangs 0.05 of its
    // own height below that top: 660 - 4 - 80 = 576.
    const float y[6] = {60, 72, 582, 134, 458, 576};  // panel, close, title, message, expert, face
    for (int i = 0; i < 6; ++i) EXPECT_NEAR(texturas[i]->pixelInset.y, y[i], 1e-3) << i;
    EXPECT_FLOAT_EQ(textos[0]->pixelOffset.y, 33);  // texts are not moved in y
    EXPECT_NEAR(pos->matriz_posiciones_finales_x[0][2], 240 + 1280, 1e-3);
}

TEST_F(PanelInformacionTest, ElBotonAbreElPanelConElMensajeDeLaEscena) {
    Toque(1, eng::TouchPhase::Began, kSobreBoton.x, kSobreBoton.y);
    frames(1);
    EXPECT_TRUE(logica_boton->boton_informacion_pulsado);
    EXPECT_FLOAT_EQ(boton->color.a, 0.3f);
    Toque(1, eng::TouchPhase::Ended, kSobreBoton.x, kSobreBoton.y);
    frames(1, 0.0f);  // a frame of no time: the panel has not moved yet
    EXPECT_FALSE(logica_boton->boton_informacion_pulsado);
    EXPECT_FLOAT_EQ(boton->color.a, 0.5f);
    EXPECT_TRUE(panel->activeSelf());
    EXPECT_FALSE(gui_escena->activeSelf());
    EXPECT_FALSE(boton_obj->activeSelf());
    EXPECT_EQ(MensajesVisibles(), 1);
    EXPECT_TRUE(textos[2]->object().activeSelf());
    EXPECT_TRUE(click->isPlaying());
    EXPECT_TRUE(desliza->isPlaying());
    EsperarColumna(0);
    // Each frame covers 5 x dt of what remains.
    frames(1, 0.05f);
    // A share of 5 x 0.05 = 0.25 of 1280 px is 320, so the background goes from -1040 to -720;
    // textures and texts move alike.
    for (int k = 0; k < 12; ++k) EXPECT_NEAR(X(k), x_colocada[k] - W + W * 0.25f, 1e-2);
    frames(1, 0.2f);  // a frame of 0.2 s lands it at once
    EsperarColumna(1);
}

TEST_F(PanelInformacionTest, SeCierraHaciaLaDerechaYLaGUIVuelveAntesDeOcultarse) {
    const float dt = 0.01f;
    Abrir();
    frames(1, 0.2f);
    Cerrar(dt);  // released: the close starts in this frame
    EXPECT_TRUE(pos->desaparecer_por_derecha);
    EXPECT_TRUE(click->isPlaying());
    // Steps of 0.01 s allow a stop on each side of both moments, the GUI's return and the hiding.
    frames(29, dt);  // 0.29 s
    EXPECT_FALSE(gui_escena->activeSelf());
    EXPECT_GT(X(0), x_colocada[0]);  // leaving to the right
    frames(2, dt);  // 0.31 s: the scene's GUI is back, the panel still leaving
    EXPECT_TRUE(gui_escena->activeSelf());
    EXPECT_TRUE(boton_obj->activeSelf());
    EXPECT_TRUE(panel->activeSelf());
    frames(2, dt);  // 0.33 s
    EXPECT_FALSE(panel->activeSelf());
    EXPECT_FALSE(pos->desaparecer_por_derecha);
    EsperarColumna(0);
    // Opened again, it starts from the left whatever its place when it closed.
    Abrir();
    // At most one frame of glide has passed: 5/60 of 1280 is about 107 px, so the background is at
    // about -933 or further left.
    EXPECT_LE(X(0), x_colocada[0] - W + W * 5 * (1.0f / 60) + 1e-2f);
}

TEST_F(PanelInformacionTest, UnFotogramaLargoMuestraLaGUIYOcultaElPanel) {
    Abrir();
    frames(1, 0.2f);
    Cerrar(0.0f);
    // One step beyond both times has to carry out both actions; the GUI's return must not be
    // skipped because the panel hides in the same frame.
    frames(1, 0.33f);  // passes both moments
    EXPECT_TRUE(gui_escena->activeSelf());
    EXPECT_TRUE(boton_obj->activeSelf());
    EXPECT_FALSE(panel->activeSelf());
}

TEST_F(PanelInformacionTest, ReabrirEnLaVentanaDeCierreCancelaElCierre) {
    const float dt = 0.005f;
    Abrir();
    frames(1, 0.2f);
    Cerrar(0.0f);
    // The window is narrow: 61 x 0.005 = 0.305 s falls after the GUI's return and before the
    // hiding. The press frame brings the clock to 0.31 s and the release frame adds nothing.
    frames(61, dt);  // 0.305 s: the GUI and the information button are back
    ASSERT_TRUE(boton_obj->activeSelf());
    ASSERT_TRUE(panel->activeSelf());
    Toque(1, eng::TouchPhase::Began, kSobreBoton.x, kSobreBoton.y);
    frames(1, dt);
    Toque(1, eng::TouchPhase::Ended, kSobreBoton.x, kSobreBoton.y);
    frames(1, 0.0f);  // reopened at 0.31 s, before the 0.32 s hide
    EXPECT_FALSE(pos->desaparecer_por_derecha);
    EsperarColumna(0);
    // Another 0.1 s carries the old closing time past 0.32 s, so a close still pending would hide
    // the panel here.
    frames(20, dt);
    EXPECT_TRUE(panel->activeSelf());  // not hidden by the old close
    EXPECT_FALSE(gui_escena->activeSelf());
    EXPECT_FALSE(boton_obj->activeSelf());
    frames(1, 0.2f);
    EsperarColumna(1);
}

TEST_F(PanelInformacionTest, PulsacionesDelBoton) {
    // Released elsewhere: nothing opens.
    Toque(1, eng::TouchPhase::Began, kSobreBoton.x, kSobreBoton.y);
    frames(1);
    Toque(1, eng::TouchPhase::Ended, kFuera.x, kFuera.y);
    frames(1);
    EXPECT_FALSE(logica_boton->boton_informacion_pulsado);
    EXPECT_FLOAT_EQ(boton->color.a, 0.5f);
    EXPECT_FALSE(panel->activeSelf());

    // Slid off and back: 0.5 while off, yet released over the button it opens.
    Toque(1, eng::TouchPhase::Began, kSobreBoton.x, kSobreBoton.y);
    frames(1);
    Toque(1, eng::TouchPhase::Moved, kFuera.x, kFuera.y);
    frames(1);
    EXPECT_FLOAT_EQ(boton->color.a, 0.5f);
    // Leaving the button restores its alpha but keeps the press; where the finger lifts decides
    // the outcome.
    EXPECT_TRUE(logica_boton->boton_informacion_pulsado);
    Toque(1, eng::TouchPhase::Ended, kSobreBoton.x, kSobreBoton.y);
    frames(1);
    EXPECT_TRUE(panel->activeSelf());
}

// The logic's own object stays active, so it is the button's state that has to stop the press.
TEST_F(PanelInformacionTest, ElBotonInactivoNoSePulsa) {
    boton_obj->setActive(false);
    Tap(kSobreBoton.x, kSobreBoton.y);
    EXPECT_FALSE(logica_boton->boton_informacion_pulsado);
    EXPECT_FALSE(panel->activeSelf());
}

TEST_F(PanelInformacionTest, LaTiendaAbreConElMensajeDeDineroYUnMensajeFueraDeRangoNoCambiaNada) {
    // Chosen while the panel is hidden, and the choice must survive activation instead of falling
    // back to the scene's message.
    logica->SetMensaje(LogicaPanelInformacion::kMensajeDineroInsuficiente);
    panel->setActive(true);
    logica->DesactivarGUI();
    EXPECT_EQ(MensajesVisibles(), 1);
    EXPECT_TRUE(textos[3]->object().activeSelf());
    eng::log::startCapture();
    // 3 and -1 lie just outside the range. Each refused number writes one log line, hence the two
    // expected, and the visible message stays.
    logica->SetMensaje(3);
    logica->SetMensaje(-1);
    EXPECT_EQ(eng::log::stopCapture().size(), 2u);
    EXPECT_TRUE(textos[3]->object().activeSelf());
    // Replaces the scene message's text even while the money message is the one showing.
    logica->SetMensajeInformacion("Ayuda");
    EXPECT_EQ(textos[2]->text, "Ayuda");
}

TEST_F(PanelInformacionTest, PausadoNadaSeMueveNiSeCierra) {
    Abrir();
    frames(1, 0.2f);
    Cerrar(0.01f);
    // Time stops in the middle of a close, with the glide and both timed actions pending; the 100
    // frames would otherwise add 1 s, far beyond them.
    eng::Time::setTimeScale(0);
    const float x = X(0);
    frames(100, 0.01f);
    EXPECT_EQ(X(0), x);
    EXPECT_TRUE(panel->activeSelf());
    EXPECT_FALSE(gui_escena->activeSelf());
}

TEST(PanelInformacionVerticalTest, CentradoEnCualquierAltura) {
    // Each screen size gets its own engine, and just the two handles these checks need are
    // assigned. The lambda can capture locals by reference because the scene is loaded within the
    // same pass.
    for (auto [w, h] : {std::pair{800, 480}, std::pair{2400, 1080}}) {
        eng::EngineConfig cfg;
        eng::Engine engine(cfg);
        engine.setScreenSize(w, h);
        eng::ScreenTexture *fondo = nullptr, *cara = nullptr;
        engine.registerScene("V", [&](eng::Scene& s) {
            eng::Object& p = s.createObject("Panel");
            fondo = &p.addComponent<eng::ScreenTexture>();
            fondo->pixelInset = {0, 0, 400, 300};
            eng::Object& c = s.createObject("Cara", &p);
            cara = &c.addComponent<eng::ScreenTexture>();
            cara->pixelInset = {0, 0, 40, 40};
            auto& pos = p.addComponent<PosicionadorPanelInformacion>();
            pos.fondo_panel = H(*fondo);
            pos.icono_cara = H(*cara);
        });
        ASSERT_TRUE(engine.loadSceneNow("V"));
        // No frame has run, so the load alone must lay the panel out. On a screen 480 high it sits
        // at 90 with its top at 390, and the face's top is 0.05 x 40 = 2 px lower, at 388.
        EXPECT_FLOAT_EQ(fondo->pixelInset.y, (h - 300) * 0.5f);
        EXPECT_NEAR(fondo->pixelInset.y + 300 - (cara->pixelInset.y + 40), 0.05f * 40, 1e-3);
        EXPECT_NEAR(fondo->pixelInset.x, -w, 1e-3);  // column 0
    }
}

}  // namespace
