// The smooth movers: texts and textures easing toward a target element.
#include <gtest/gtest.h>

#include <cmath>

#include "GuiFixture.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Time.h"
#include "gui/PosicionadorSmoothGUIText.h"
#include "gui/PosicionadorSmoothGUITexture.h"
#include "gui/Suavizado.h"

using namespace gui_test;

namespace {

// Builds a small scene with one mover and its target, runs frames of chosen length and compares
// positions, alpha and labels with values worked out by hand. A frame covers a share of the
// remaining distance, smooth times the frame's time held between 0 and 1, so movement slows near
// the target. The text mover starts at once and can fade in; the texture mover first waits 0.3 s
// of game time and shows its labels later. The pointers are filled while the scene is built, so
// EscenaTexto or Escena must run before they are used.
class MovimientoSuaveTest : public GuiTest {
protected:
    eng::ScreenText* texto = nullptr;
    eng::ScreenText* objetivo = nullptr;
    PosicionadorSmoothGUIText* mover = nullptr;
    eng::AudioSource* sonido = nullptr;

    // The two texts are 500 px apart in x and level in y, so x has simple expected values and y
    // must hold still. playOnAwake is off, so that a playing sound was started by the mover.
    void EscenaTexto(float smooth, float alpha = 1, bool volver = false) {
        loadScene("Texto", [=, this](eng::Scene& s) {
            objetivo = &Texto(s, "Objetivo", {600, 100});
            texto = &Texto(s, "Texto", {100, 100});
            texto->color.a = alpha;
            sonido = &s.createObject("Sonido").addComponent<eng::AudioSource>();
            sonido->clip = eng::AudioClip::tone(0.1f);
            sonido->playOnAwake = false;
            mover = &texto->object().addComponent<PosicionadorSmoothGUIText>();
            mover->objetivo_guitext_smooth = H(*objetivo);
            mover->smooth = smooth;
            mover->volver_inicio_al_desactivar = volver;
            mover->activar_sonido_movimiento_individual = true;
            mover->sonido_desplazamiento_botones = H(*sonido);
        });
    }
};

TEST(SuavizadoTest, FactorRecortadoEntreCeroYUno) {
    struct Caso {
        float smooth, dt, t;
    };
    // Products and their limits: 5/60 is 1/12, 100/30 is cut to 1, 2 x 0.5 reaches 1 exactly, and
    // -0.3 is raised to 0, so a negative rate does not push away from the target.
    const Caso casos[] = {{5, 1.0f / 60, 1.0f / 12}, {100, 1.0f / 30, 1}, {5, 0, 0}, {2, 0.5f, 1}, {-3, 0.1f, 0}};
    for (const auto& c : casos) EXPECT_FLOAT_EQ(gui::FactorSuavizado(c.smooth, c.dt), c.t) << c.smooth << " " << c.dt;
    EXPECT_FLOAT_EQ(gui::Suavizar(100, 600, 1.0f / 12), 100 + 500.0f / 12);
}

TEST_F(MovimientoSuaveTest, TextoCubreUnDoceavoPorFotogramaYLlegaEnUnos72) {
    EscenaTexto(5);
    frames(1);
    EXPECT_NEAR(texto->pixelOffset.x, 100 + 500.0 / 12, 1e-3);  // about 42 px on the first frame
    EXPECT_FLOAT_EQ(texto->pixelOffset.y, 100);
    EXPECT_EQ(mover->vector_objetivo, texto->pixelOffset);
    // After n frames 500 x (11/12)^n px remain: about 1.04 at 71 and 0.95 at 72.
    frames(70);
    EXPECT_GT(600 - texto->pixelOffset.x, 1.0f);  // 71 frames
    frames(1);
    EXPECT_LT(600 - texto->pixelOffset.x, 1.0f);  // 72 frames, 1.2 s
    EXPECT_TRUE(mover->posicionar_guitext);       // it never stops: it follows a moving target
    objetivo->pixelOffset = {0, 0};
    frames(200);
    EXPECT_NEAR(texto->pixelOffset.x, 0, 1e-2);
    EXPECT_NEAR(texto->pixelOffset.y, 0, 1e-2);
}

TEST_F(MovimientoSuaveTest, RitmoAltoLlegaEnElPrimerFotograma) {
    EscenaTexto(100);
    // 100/30 is over 1 and gets cut to it, so a single frame lands on the target and the
    // comparison needs no tolerance.
    frames(1, 1.0f / 30);
    EXPECT_EQ(texto->pixelOffset, eng::Vec2(600, 100));
}

TEST_F(MovimientoSuaveTest, AparicionSubeUnaDecimaCincuentaPorPasoYPasaDeUnoEnEl51) {
    EscenaTexto(5, 0.0f);
    frames(50, 0.02f);  // one physics step per frame
    EXPECT_LT(texto->color.a, 1.0f);
    EXPECT_TRUE(mover->aumentar_alpha);
    // Fifty float steps of 0.02 end just under 1, so it takes one more to cross; the flag is
    // checked a frame after the crossing.
    frames(1, 0.02f);
    EXPECT_GE(texto->color.a, 1.0f);
    frames(1, 0.02f);
    EXPECT_FALSE(mover->aumentar_alpha);
    const float alpha = texto->color.a;
    frames(10, 0.02f);
    EXPECT_EQ(texto->color.a, alpha);  // never lowered, never clamped
}

TEST_F(MovimientoSuaveTest, AlDesactivarVuelveAlInicioYAlActivarEntraDeNuevoSinSonido) {
    EscenaTexto(5, 1.0f, true);
    frames(1);
    EXPECT_TRUE(sonido->isPlaying());  // the move sound at the first start
    frames(30);
    // Silenced by hand so that the last check can tell a replay from the first sound still
    // running.
    sonido->stop();
    mover->setEnabled(false);
    // No frame runs in between: disabling puts the start offset back at once.
    EXPECT_EQ(texto->pixelOffset, eng::Vec2(100, 100));
    mover->setEnabled(true);
    frames(1);
    EXPECT_NEAR(texto->pixelOffset.x, 100 + 500.0 / 12, 1e-3);  // slides in again
    EXPECT_FALSE(sonido->isPlaying());
}

TEST_F(MovimientoSuaveTest, EscalaDeTiempoCeroCongelaElTexto) {
    // Alpha starts at 0 so that both the glide and the fade are under way when time stops.
    EscenaTexto(5, 0.0f);
    frames(1, 0.02f);
    const eng::Vec2 p = texto->pixelOffset;
    const float a = texto->color.a;
    eng::Time::setTimeScale(0);
    frames(30, 0.02f);
    EXPECT_EQ(texto->pixelOffset, p);
    EXPECT_EQ(texto->color.a, a);
}

// Textures wait before moving and reveal their labels afterwards. The default smooth of 100 covers
// the whole distance in one frame of 1/60 s, which suits tests that look at the final place alone.
class MovimientoTexturaTest : public GuiTest {
protected:
    eng::ScreenTexture* textura = nullptr;
    eng::ScreenTexture* objetivo = nullptr;
    eng::Object* etiqueta = nullptr;
    PosicionadorSmoothGUITexture* mover = nullptr;

    void Escena(float ancho_propio, bool diferencia_escala, float smooth = 100) {
        loadScene("Textura", [=, this](eng::Scene& s) {
            objetivo = &Textura(s, "Objetivo", {500, 300, 100, 100});
            textura = &Textura(s, "Textura", {0, 0, ancho_propio, ancho_propio});
            etiqueta = &s.createObject("Etiqueta");
            mover = &textura->object().addComponent<PosicionadorSmoothGUITexture>();
            mover->objetivo_guitexture_smooth = H(*objetivo);
            mover->smooth = smooth;
            mover->diferencia_escala = diferencia_escala;
            mover->aparecer_texto_despues_movimiento = true;
            mover->textos = {etiqueta->handle()};
        });
    }
};

TEST_F(MovimientoTexturaTest, CentraUnaTexturaMayorSobreSuObjetivo) {
    struct Caso {
        float ancho;
        bool diferencia;
        eng::Vec2 final;
    };
    // Half the size difference shifts the corner: 500 + (100 - 200) / 2 = 450 and 300 - 50 = 250.
    // Without diferencia_escala the corners meet, and equal sizes give no shift.
    const Caso casos[] = {{200, true, {450, 250}}, {200, false, {500, 300}}, {100, true, {500, 300}}};
    for (const auto& c : casos) {
        SCOPED_TRACE(testing::Message() << c.ancho << " " << c.diferencia);
        Escena(c.ancho, c.diferencia);
        frames(40);
        EXPECT_FLOAT_EQ(textura->pixelInset.x, c.final.x);
        EXPECT_FLOAT_EQ(textura->pixelInset.y, c.final.y);
        EXPECT_FLOAT_EQ(textura->pixelInset.w, c.ancho);  // size untouched
    }
}

TEST_F(MovimientoTexturaTest, EsperaTresDecimasYMuestraLasEtiquetasALos15) {
    const float dt = 1.0f / 32;  // exact in binary
    Escena(100, false, 5);
    frames(1, dt);  // the start sequence runs
    EXPECT_FALSE(etiqueta->activeSelf());
    // The frame counts bracket each moment: 8/32 and 11/32 s lie on either side of 0.3, 45/32 and
    // 51/32 s on either side of 1.5.
    frames(8, dt);  // 0.25 s of game time since the start
    EXPECT_EQ(textura->pixelInset.x, 0);
    EXPECT_FALSE(mover->posicionar_guitexture);
    frames(3, dt);  // 0.34 s
    EXPECT_TRUE(mover->posicionar_guitexture);
    EXPECT_GT(textura->pixelInset.x, 0);
    frames(34, dt);  // 1.41 s
    EXPECT_FALSE(etiqueta->activeSelf());
    frames(6, dt);  // 1.59 s
    EXPECT_TRUE(etiqueta->activeSelf());
}

TEST_F(MovimientoTexturaTest, EscalaDeTiempoCeroDetieneLaEspera) {
    Escena(100, false, 5);
    frames(1);
    eng::Time::setTimeScale(0);
    // These frames would add up to 2 s, longer than both waits, yet no game time passes.
    frames(120);
    EXPECT_FALSE(mover->posicionar_guitexture);
    EXPECT_FALSE(etiqueta->activeSelf());
    eng::Time::setTimeScale(1);
    frames(30);
    EXPECT_TRUE(mover->posicionar_guitexture);
    eng::Time::setTimeScale(0);
    // The glide has had roughly 0.2 s and is still well short of the target, so a step taken while
    // frozen would show.
    const eng::Rect r = textura->pixelInset;
    frames(30);
    EXPECT_EQ(textura->pixelInset, r);
}

}  // namespace
