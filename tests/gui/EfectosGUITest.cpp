// The GUI effects: glows, the flip-book, growing and slamming texts and the
// trophy point.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "GuiFixture.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "gui/EfectoAnimacionGUITexture.h"
#include "gui/EfectoTextoProgresivoAsc.h"
#include "gui/EfectoTextoProgresivoDesc.h"
#include "gui/IluminacionPeriodicaGUIText.h"
#include "gui/IluminacionPeriodicaGUITexture.h"
#include "gui/PosicionadorPuntoTrofeo.h"

using namespace gui_test;

namespace {

// Checks effects that change a picture, a text or a position as time passes: alpha glows, a
// picture sequence, growing and slamming texts, and a point held in front of the camera. Each test
// builds a small scene, advances it by a fixed number of frames and compares the result with a
// value worked out from the elapsed time. Setting the time scale to 0 shows that the timed effects
// stop with the game clock. Switching objects or components off and on shows which effects restart
// and which carry on.
constexpr float kDt = 1.0f / 64;  // exact in binary, so the worked figures come out exactly

class EfectosTest : public GuiTest {};

TEST_F(EfectosTest, BrilloOscilaAlrededorDeSuAlphaInicialConElRelojDelJuego) {
    eng::ScreenTexture* t = nullptr;
    eng::ScreenText* txt = nullptr;
    loadScene("Brillo", [&](eng::Scene& s) {
        t = &Textura(s, "Icono", {0, 0, 10, 10});
        // This alpha, set before the first frame, becomes the centre of the swing.
        t->color.a = 0.5f;
        auto& g = t->object().addComponent<IluminacionPeriodicaGUITexture>();
        g.rango = 0.2f;
        g.velocidad = 2;
        txt = &Texto(s, "Texto", {0, 0});
        txt->color = {0.1f, 0.2f, 0.3f, 0.8f};
        auto& gt = txt->object().addComponent<IluminacionPeriodicaGUIText>();
        gt.rango = 0.1f;
        gt.velocidad = 2;
    });
    float minimo = 1, maximo = 0;
    // 220 frames last 3.44 s against a period of 3.14 s, so both extremes are passed.
    for (int i = 0; i < 220; ++i) {  // a little over one period of pi s
        frames(1, kDt);
        const float reloj = eng::Time::time();
        // The alpha is a direct function of the clock, centre + range * sin(time * speed), with no
        // sum that could drift. Reading the clock after the frame gives the time which that frame
        // used.
        ASSERT_NEAR(t->color.a, 0.5f + 0.2f * std::sin(reloj * 2), 1e-5);
        ASSERT_NEAR(txt->color.a, 0.8f + 0.1f * std::sin(reloj * 2), 1e-5);
        minimo = std::min(minimo, t->color.a);
        maximo = std::max(maximo, t->color.a);
    }
    // Samples are 1/32 rad apart in phase, so the nearest one misses the peak by less than 0.0001,
    // well inside the tolerance.
    EXPECT_NEAR(minimo, 0.3f, 1e-3);
    EXPECT_NEAR(maximo, 0.7f, 1e-3);
    EXPECT_EQ(t->color.r, 0.5f);  // only the alpha swings
    EXPECT_EQ(txt->color.g, 0.2f);

    const float alpha = t->color.a;  // paused: frozen
    eng::Time::setTimeScale(0);
    frames(20, kDt);
    EXPECT_EQ(t->color.a, alpha);
    eng::Time::setTimeScale(1);

    // It is the picture that is switched off here, not the glow; the glow stops writing while its
    // picture is disabled.
    t->setEnabled(false);  // switched off: keeps its last alpha
    frames(30, kDt);
    EXPECT_EQ(t->color.a, alpha);
    t->setEnabled(true);  // resumes on the clock's phase
    frames(1, kDt);
    EXPECT_NEAR(t->color.a, 0.5f + 0.2f * std::sin(eng::Time::time() * 2), 1e-5);
}

TEST_F(EfectosTest, DosBrillosConLaMismaVelocidadVanJuntos) {
    eng::ScreenTexture *a = nullptr, *b = nullptr;
    loadScene("Brillos", [&](eng::Scene& s) {
        a = &Textura(s, "A", {0, 0, 1, 1});
        a->color.a = 0.5f;
        a->object().addComponent<IluminacionPeriodicaGUITexture>();
        b = &Textura(s, "B", {0, 0, 1, 1});
        b->color.a = 0.5f;
        b->object().addComponent<IluminacionPeriodicaGUITexture>().setEnabled(false);
    });
    frames(37, kDt);
    // The second glow starts 37 frames late, yet the two match after a few frames because both
    // read the same clock. With a timer of its own it would lag by 0.58 s.
    b->object().getComponent<IluminacionPeriodicaGUITexture>()->setEnabled(true);  // starts later
    frames(5, kDt);
    EXPECT_FLOAT_EQ(a->color.a, b->color.a);
}

class LibroAnimadoTest : public GuiTest {
protected:
    std::vector<eng::TexturePtr> imagenes;
    eng::ScreenTexture* t = nullptr;
    EfectoAnimacionGUITexture* anim = nullptr;

    void Escena(int n) {
        // Needed because a test may call Escena twice; leftover pictures would shift the indices.
        imagenes.clear();
        for (int i = 0; i < n; ++i) imagenes.push_back(std::make_shared<eng::Texture>());
        loadScene("Libro", [&](eng::Scene& s) {
            t = &Textura(s, "Libro", {0, 0, 10, 10});
            anim = &t->object().addComponent<EfectoAnimacionGUITexture>();
            // The list is copied, but both copies point to the same textures, which lets Indice
            // recognise a picture by its pointer.
            anim->array_texturas = imagenes;
            anim->retardo_animacion = 0.25f;
        });
    }
    // Gives the position of the picture on show, or -1 when the texture is not one of the scene's
    // pictures.
    int Indice() const {
        auto it = std::find(imagenes.begin(), imagenes.end(), t->texture);
        return it == imagenes.end() ? -1 : static_cast<int>(it - imagenes.begin());
    }
};

TEST_F(LibroAnimadoTest, RecorreLasImagenesEnBucleCadaUnaAlMenosElRetardo) {
    Escena(4);
    std::vector<int> mostradas;
    for (int i = 0; i < 100; ++i) {
        frames(1, kDt);
        mostradas.push_back(Indice());
    }
    EXPECT_EQ(mostradas.front(), 0);  // the first picture on the first frame
    // Runs of one picture: in order 0, 1, 2, 3, 0, ... each at least 0.25 s and
    // changing on the first frame after it is due.
    std::vector<std::pair<int, int>> tramos;
    // Collapses the frame-by-frame list into pairs of picture and number of frames shown.
    for (int m : mostradas) {
        if (tramos.empty() || tramos.back().first != m) tramos.push_back({m, 0});
        ++tramos.back().second;
    }
    // Five runs are the least that include the return from picture 3 to picture 0.
    ASSERT_GE(tramos.size(), 5u);
    // The last run is left out because the test's end cuts it short.
    for (std::size_t i = 0; i + 1 < tramos.size(); ++i) {
        EXPECT_EQ(tramos[i].first, static_cast<int>(i % 4));
        // 16 frames are exactly 0.25 s, so a run may last 16 or 17 frames.
        EXPECT_GE(tramos[i].second * kDt, 0.25f);
        EXPECT_LE(tramos[i].second * kDt, 0.25f + kDt);
    }
}

TEST_F(LibroAnimadoTest, SinImagenesNoCambiaNadaYDesactivadoSigueDondeIba) {
    // With an empty list there is nothing to show, and the picture's own texture must survive.
    Escena(0);
    auto propia = std::make_shared<eng::Texture>();
    t->texture = propia;
    frames(30, kDt);
    EXPECT_EQ(t->texture, propia);

    Escena(4);
    frames(20, kDt);  // 0.31 s: picture 1
    ASSERT_EQ(Indice(), 1);
    anim->setEnabled(false);
    frames(64, kDt);
    EXPECT_EQ(Indice(), 1);
    anim->setEnabled(true);  // due long ago: the next picture at once
    frames(1, kDt);
    // Four delays fit in the second spent disabled, but the sequence moves on by one picture only
    // and does not catch up.
    EXPECT_EQ(Indice(), 2);

    eng::Time::setTimeScale(0);
    frames(64, kDt);
    EXPECT_EQ(Indice(), 2);
}

// Serves both text effects. Escena adds one of them to the text, so only crece or only golpe is
// set and the other stays null.
class TextoProgresivoTest : public GuiTest {
protected:
    eng::ScreenText* txt = nullptr;
    eng::AudioSource* impacto = nullptr;
    EfectoTextoProgresivoAsc* crece = nullptr;
    EfectoTextoProgresivoDesc* golpe = nullptr;

    void Escena(bool descendente, float smooth, float alpha = 1) {
        loadScene("Progresivo", [=, this](eng::Scene& s) {
            txt = &Texto(s, "Texto", {0, 0}, 40);  // the placed size
            // The starting alpha is set before the effect is added, since it decides whether the
            // slam also fades the text in.
            txt->color.a = alpha;
            if (descendente) {
                impacto = &s.createObject("Impacto").addComponent<eng::AudioSource>();
                impacto->clip = eng::AudioClip::tone(0.3f);
                impacto->playOnAwake = false;
                golpe = &txt->object().addComponent<EfectoTextoProgresivoDesc>();
                golpe->smooth = smooth;
                golpe->sonido_texto_impacto_final = H(*impacto);
            } else {
                crece = &txt->object().addComponent<EfectoTextoProgresivoAsc>();
                crece->smooth = smooth;
            }
        });
    }
};

TEST_F(TextoProgresivoTest, CreceDeCeroASuTamanoEnDosDecimas) {
    Escena(false, 200);
    // The size drops to 0 during loading, before any frame, so the placed 40 must already have
    // been stored as the target.
    EXPECT_EQ(txt->fontSize, 0);
    EXPECT_FLOAT_EQ(crece->size_fuente_definitiva, 40);
    frames(12, kDt);  // 0.1875 s: 37.5
    EXPECT_EQ(txt->fontSize, 37);
    frames(1, kDt);  // 0.203 s
    // 13 frames would give 40.6; the size is held at the target and the effect ends.
    EXPECT_EQ(txt->fontSize, 40);
    EXPECT_FALSE(crece->iniciar_progresion);
    frames(10, kDt);
    EXPECT_EQ(txt->fontSize, 40);
}

TEST_F(TextoProgresivoTest, CrecerSeReiniciaAlReactivar) {
    Escena(false, 200);
    frames(6, kDt);
    ASSERT_EQ(txt->fontSize, 18);
    // Switching the object off and on restarts the growth at once, without waiting for a frame.
    txt->object().setActive(false);
    txt->object().setActive(true);
    EXPECT_EQ(txt->fontSize, 0);
    frames(6, kDt);
    // Six frames give 0.09375 * 200 = 18.75, cut to 18. If the time had not been reset, twelve
    // frames would have given 37.
    EXPECT_EQ(txt->fontSize, 18);
    eng::Time::setTimeScale(0);
    frames(30, kDt);
    EXPECT_EQ(txt->fontSize, 18);
}

TEST_F(TextoProgresivoTest, GolpeEmpiezaAlTripleYSuenaUnaVezAlLlegar) {
    Escena(true, 400);
    EXPECT_EQ(txt->fontSize, 120);
    frames(12, kDt);  // 45
    // 120 - 400 * 0.1875 = 45. The next frame passes below 40, which is why the size is set to the
    // target and not to the computed value.
    EXPECT_EQ(txt->fontSize, 45);
    EXPECT_FALSE(impacto->isPlaying());
    frames(1, kDt);  // 38.75 reaches the size: exactly 40
    EXPECT_EQ(txt->fontSize, 40);
    EXPECT_FALSE(golpe->iniciar_progresion);
    EXPECT_TRUE(impacto->isPlaying());
    // Stopping the sound by hand shows that later frames do not start it again.
    impacto->stop();
    frames(10, kDt);
    EXPECT_FALSE(impacto->isPlaying());
    EXPECT_EQ(txt->fontSize, 40);
}

TEST_F(TextoProgresivoTest, GolpeSinSonidoTerminaEnSilencio) {
    Escena(true, 400);
    golpe->sonido_texto_impacto_final = {};
    frames(20, kDt);
    EXPECT_EQ(txt->fontSize, 40);
}

TEST_F(TextoProgresivoTest, GolpeApareceSoloLaPrimeraVezYPasaDeUnoEnElPaso101) {
    Escena(true, 400, 0.0f);
    frames(100, 0.02f);  // one physics step per frame
    // The alpha grows once per physics step, and a hundred steps from 0 still leave it just short
    // of 1. Frames of another length would break the count.
    EXPECT_LT(txt->color.a, 1.0f);
    frames(1, 0.02f);
    EXPECT_GE(txt->color.a, 1.0f);
    frames(1, 0.02f);
    EXPECT_FALSE(golpe->aumentar_alpha);
    // The last step may carry the alpha past 1, so the later check compares with this value and
    // not with 1.
    const float alpha = txt->color.a;
    txt->object().setActive(false);
    txt->object().setActive(true);  // slams again, at full alpha
    // The slam repeats on each activation, but the fade-in does not: its flag stays off and the
    // alpha keeps its value.
    EXPECT_EQ(txt->fontSize, 120);
    frames(5, 0.02f);
    EXPECT_EQ(txt->color.a, alpha);
    EXPECT_FALSE(golpe->aumentar_alpha);
}

TEST_F(EfectosTest, PuntoTrofeoDelanteDeLaCamaraPrincipal) {
    eng::Camera* cam = nullptr;
    eng::Object* punto = nullptr;
    loadScene("Trofeo", [&](eng::Scene& s) {
        eng::Object& c = s.createObject("Camara");
        // The point is given no camera reference, so this tag is what marks the camera to follow.
        c.setTag("MainCamera");
        cam = &c.addComponent<eng::Camera>();
        punto = &s.createObject("PuntoTrofeo");
        punto->addComponent<PosicionadorPuntoTrofeo>().distancia = 10;
    });
    struct Caso {
        eng::Vec3 posicion, giro, esperado;
    };
    // A turn of 90 degrees about y looks along +x, so 1 + 10 = 11. A turn of 90 about x looks
    // straight down, so 5 - 10 = -5.
    const Caso casos[] = {{{0, 0, 0}, {0, 0, 0}, {0, 0, 10}}, {{1, 2, 3}, {0, 90, 0}, {11, 2, 3}},
                          {{0, 5, 0}, {90, 0, 0}, {0, -5, 0}}};
    for (const auto& c : casos) {
        cam->transform().setPosition(c.posicion);
        cam->transform().setEulerAngles(c.giro);
        // The point moves on the next frame after the camera does, and the same scene serves all
        // the cases.
        frames(1);
        const eng::Vec3 p = punto->transform().position();
        EXPECT_NEAR(p.x, c.esperado.x, 1e-4);
        EXPECT_NEAR(p.y, c.esperado.y, 1e-4);
        EXPECT_NEAR(p.z, c.esperado.z, 1e-4);
        const eng::Quat q = punto->transform().rotation(), r = cam->transform().rotation();
        // A quaternion and its negative describe the same rotation, so the absolute value of the
        // dot product is what must be 1.
        EXPECT_NEAR(std::fabs(glm::dot(q, r)), 1.0f, 1e-5);
    }
}

}  // namespace
