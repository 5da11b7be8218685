// The cameras' feel: the anchors' shake and the camera's jitter at speed, the
// cockpit sway, the lens water (shown only in the rain) and the 16:9 boxes.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "car/ControlCochePlayer.h"
#include "engine/core/Engine.h"
#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "race/AguaCamaraConLluvia.h"
#include "race/ProporcionCamara.h"
#include "race/ProporcionCamaraJS.h"
#include "race/ClimaCarrera.h"
#include "race/EfectoAguaCamara.h"
#include "race/EfectoMovimientoOnboard.h"
#include "race/EfectoTemblorCamara.h"
#include "race/EfectoVibracionCamara.h"
#include "support/EngineFixture.h"

namespace {

using eng::Vec3;

// The player's car (its speed set by hand) with four points to shake, a
// jittering camera and the two cockpit parts that sway.
class EfectosCamaraTest : public testsupport::EngineTest {
protected:
    void SetUp() override {
        loadScene("efectos", [this](eng::Scene& s) {
            eng::Object& coche = s.createObject("Coche");
            coche.setTag("Player");
            control = &coche.addComponent<ControlCochePlayer>();
            // Left enabled, its own update could overwrite the speed that the tests assign.
            control->setEnabled(false);  // only its speed is read here
            temblor = &coche.addComponent<EfectoTemblorCamara>();
            temblor->script_coche_player = control;
            for (int k = 0; k < 4; ++k) {
                eng::Object& p = s.createObject("Punto", &coche);
                // The points differ in x and share a height of 1, so a shake is measured as the
                // distance from 1 and a sideways move would show in x.
                p.transform().setLocalPosition(Vec3(0.1f * k, 1, 0.5f));
                temblor->array_puntos_objetivos_camara.push_back(&p);
            }
            vibracion = &s.createObject("Camara").addComponent<EfectoVibracionCamara>();
            // Limit and step of the jitter. The step is smaller than the limit but two steps
            // exceed it, which fixes the pattern expected in the jitter test.
            vibracion->rango = 0.004f;
            vibracion->velocidad_vibracion = 0.003f;
            vaiven = &coche.addComponent<EfectoMovimientoOnboard>();
            vaiven->casco = &s.createObject("Casco", &coche);
            vaiven->volante = &s.createObject("Volante", &coche);
        });
    }
    float Altura(int k) const { return temblor->array_puntos_objetivos_camara[static_cast<std::size_t>(k)]->transform().localPosition().y; }
    // Brings the angle into -180 to 180: a turn of -0.5 degrees read back as 359.5 becomes -0.5
    // again, so that sizes and ratios can be compared.
    float Giro(eng::Object* o) const { return std::remainder(eng::toEulerDegrees(o->transform().localRotation()).z, 360.0f); }

    ControlCochePlayer* control = nullptr;
    EfectoTemblorCamara* temblor = nullptr;
    EfectoVibracionCamara* vibracion = nullptr;
    EfectoMovimientoOnboard* vaiven = nullptr;
};

TEST_F(EfectosCamaraTest, TheAnchorsShakeAbove40MetresASecondAndHarderFrom70) {
    struct Caso {
        float v;
        bool tiembla;
        float rango;
    };
    // 40 itself is still calm, while 70 already has the stronger range: the first limit is
    // exclusive and the second inclusive.
    for (const Caso& c : {Caso{30, false, 0}, Caso{40, false, 0}, Caso{55, true, 0.004f}, Caso{70, true, 0.008f}}) {
        SCOPED_TRACE(c.v);
        // Needed between cases because the points stay where the last shake left them; the next
        // case would otherwise start away from 1.
        for (int k = 0; k < 4; ++k)
            temblor->array_puntos_objetivos_camara[static_cast<std::size_t>(k)]->transform().setLocalPosition(Vec3(0.1f * k, 1, 0.5f));
        control->velocidad_rigidbody = c.v;
        // The largest deviation is kept, as the height in a single frame may lie anywhere within
        // the range. 40 frames of 0.013 s give 0.52 s of shaking.
        float mayor = 0, mayor_punto3 = 0;
        for (int i = 0; i < 40; ++i) {
            frames(1, 0.013f);
            mayor = std::max(mayor, std::fabs(Altura(0) - 1));
            mayor_punto3 = std::max(mayor_punto3, std::fabs(Altura(3) - 1));
            // The shake is vertical, so point 1 must keep its x of 0.1.
            EXPECT_FLOAT_EQ(temblor->array_puntos_objetivos_camara[1]->transform().localPosition().x, 0.1f);
        }
        if (!c.tiembla) {
            EXPECT_EQ(mayor_punto3, 0);
            continue;
        }
        EXPECT_FLOAT_EQ(temblor->rango, c.rango);
        // The last point swings through the full range and the first through 15 % of it: at 70 m/s
        // that is 0.008 against 0.0012. The tolerance allows for frames that just miss the peak.
        EXPECT_NEAR(mayor_punto3, c.rango, c.rango * 0.05f);
        EXPECT_NEAR(mayor, c.rango * 0.15f, c.rango * 0.01f);
    }
    // Slowing down leaves the points where the last shake put them.
    const float antes = Altura(3);
    control->velocidad_rigidbody = 20;
    frames(5, 0.013f);
    EXPECT_EQ(Altura(3), antes);
}

TEST_F(EfectosCamaraTest, TheCameraJittersOneStepAFrameAbove40AndDropsBackBelow) {
    // Exactly at the limit the camera must stay still, which separates "above 40" from "from 40
    // on".
    control->velocidad_rigidbody = 40;
    frames(3);
    EXPECT_EQ(vibracion->transform().localPosition().y, 0);
    control->velocidad_rigidbody = 41;
    std::vector<float> alturas;
    for (int i = 0; i < 5; ++i) {
        frames(1);
        alturas.push_back(vibracion->transform().localPosition().y);
    }
    // Up 0.003 a frame until past 0.004, then down and up about it.
    const float esperadas[] = {0.003f, 0.006f, 0.003f, 0.006f, 0.003f};
    // The direction turns after the limit is passed, not at it: 0.003 is below 0.004, so the next
    // step still goes up to 0.006; from there it goes down to 0.003, which is below the limit and
    // sends it up again.
    for (int i = 0; i < 5; ++i) EXPECT_NEAR(alturas[static_cast<std::size_t>(i)], esperadas[i], 1e-6f) << i;
    control->velocidad_rigidbody = 10;
    // One frame is enough to return to 0, unlike the anchors, which keep their last height when
    // the car slows down.
    frames(1);
    EXPECT_EQ(vibracion->transform().localPosition().y, 0);
}

TEST_F(EfectosCamaraTest, HelmetAndWheelSwayOnlyWhileTheCarMoves) {
    control->velocidad_rigidbody = 20;
    float mayor_casco = 0;
    for (int i = 0; i < 60; ++i) {
        frames(1);
        const float casco = Giro(vaiven->casco), volante = Giro(vaiven->volante);
        // The two checks below would also hold for a helmet that never turns, so the largest angle
        // is kept to prove afterwards that it moved.
        mayor_casco = std::max(mayor_casco, std::fabs(casco));
        EXPECT_NEAR(volante, casco * 5, 1e-3f);
        EXPECT_LE(std::fabs(casco), vaiven->angulo_max + 1e-4f);
    }
    EXPECT_GT(mayor_casco, 0);
    // A speed of 1 already counts as standing. The helmet holds the angle it had and does not
    // swing back to the centre.
    control->velocidad_rigidbody = 1;
    const float quieto = Giro(vaiven->casco);
    frames(20);
    EXPECT_EQ(Giro(vaiven->casco), quieto);
}

// ---- lens water ----

class AguaLenteTest : public testsupport::EngineTest {};

TEST_F(AguaLenteTest, TheDropsShowOnlyWhileItRainsAndSlideApartFromTheCentre) {
    ClimaCarrera* clima = nullptr;
    EfectoAguaCamara* efecto = nullptr;
    eng::Object* agua = nullptr;
    loadScene("agua", [&](eng::Scene& s) {
        clima = &s.createObject("GameLogic").addComponent<ClimaCarrera>();
        // Disabled so that its own update cannot change lloviendo between the frames of the test.
        clima->setEnabled(false);  // the weather is set by hand here
        eng::Object& camara = s.createObject("Camara");
        agua = &s.createObject("Agua", &camara);
        efecto = &agua->addComponent<EfectoAguaCamara>();
        eng::Object& centro = s.createObject("Centro", agua);
        centro.transform().setLocalPosition(Vec3(0, 0, 1));
        efecto->centro = &centro;
        efecto->gota_derecha = &s.createObject("GotaDerecha", agua);
        efecto->gota_izquierda = &s.createObject("GotaIzquierda", agua);
        efecto->speed = 0.1f;
        // The switch sits on the camera, which stays active while the water object is turned off,
        // and not on the object that it has to turn on again.
        camara.addComponent<AguaCamaraConLluvia>().objetos_agua = {agua};
    });
    frames(2);
    EXPECT_FALSE(agua->activeSelf());
    clima->lloviendo = true;
    // Turns the water on in a frame of its own; the starting positions are read after it, so the
    // distances below cover exactly two frames.
    frames(1, 0.25f);
    EXPECT_TRUE(agua->activeSelf());
    auto x = [](eng::Object* o) { return o->transform().position().x; };
    const float d0 = x(efecto->gota_derecha), i0 = x(efecto->gota_izquierda);
    frames(2, 0.25f);
    // 0.1 units a second over two frames of 0.25 s make 0.05, to the right for one drop and to the
    // left for the other.
    EXPECT_NEAR(x(efecto->gota_derecha) - d0, 0.05f, 1e-4f);
    EXPECT_NEAR(x(efecto->gota_izquierda) - i0, -0.05f, 1e-4f);
    // Within the next 2 s both are put back to the centre once.
    int vueltas = 0;
    for (int i = 0; i < 8; ++i) {
        const float antes = x(efecto->gota_derecha);
        frames(1, 0.25f);
        // The right drop otherwise moves towards larger x, so a smaller value means that it was
        // put back. Both drops must return in that same frame, at equal distances either side of
        // the centre at x = 0.
        if (x(efecto->gota_derecha) < antes) {
            ++vueltas;
            EXPECT_NEAR(x(efecto->gota_izquierda), -x(efecto->gota_derecha), 1e-5f);
        }
    }
    // Eight frames of 0.25 s span 2 s, in which exactly one return is due.
    EXPECT_EQ(vueltas, 1);
    clima->lloviendo = false;
    frames(1);
    EXPECT_FALSE(agua->activeSelf());
}

// ---- the 16:9 boxes ----

TEST(Caja16a9, BarsAboveAndBelowOnNarrowScreensAtTheSidesOnWideOnes) {
    struct Caso {
        float ancho, alto;
        eng::Rect caja;
    };
    // Boxes are fractions of the screen. At 1024x768 a 16:9 picture is 576 high, 576 / 768 = 0.75,
    // and the remaining 0.25 is split into two bars of 0.125. At 2000x1000 it is 1777.8 wide, or
    // 0.889, leaving 0.0556 at either side.
    const Caso casos[] = {
        {1024, 768, {0, 0.125f, 1, 0.75f}},            // 4:3
        {1280, 720, {0, 0, 1, 1}},                     // 16:9
        {2000, 1000, {0.0555556f, 0, 0.8888889f, 1}},  // 2:1
    };
    for (const Caso& c : casos) {
        const eng::Rect r = Aspecto16a9::Caja(c.ancho, c.alto);
        EXPECT_NEAR(r.x, c.caja.x, 1e-5f) << c.ancho;
        EXPECT_NEAR(r.y, c.caja.y, 1e-5f) << c.ancho;
        EXPECT_NEAR(r.w, c.caja.w, 1e-5f) << c.ancho;
        EXPECT_NEAR(r.h, c.caja.h, 1e-5f) << c.ancho;
    }
}

TEST(CajaCamaraPantallas, EachComponentSetsItsCameraForTheScreen) {
    struct Caso {
        int ancho, alto;
        bool franjas_pedidas;
        eng::Rect caja, caja_js;
    };
    // On a wide screen both components agree. They differ at 4:3, where the JS one adds no bars
    // above and below and keeps the whole screen.
    const Caso casos[] = {
        {1024, 768, false, {0, 0.125f, 1, 0.75f}, {0, 0, 1, 1}},  // the side-bar variant leaves 4:3 full
        {2000, 1000, false, {0.0555556f, 0, 0.8888889f, 1}, {0.0555556f, 0, 0.8888889f, 1}},
        {1280, 720, true, {0, 0, 1, 1}, {0, 0, 1, 1}},  // asked for: bars of zero width at 16:9
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.ancho);
        eng::EngineConfig cfg;
        cfg.seed = 1;
        cfg.width = c.ancho;
        cfg.height = c.alto;
        // The screen size comes from the configuration, so each case builds its own engine; the
        // camera pointers are valid just within that pass.
        eng::Engine engine(cfg);
        eng::Camera* camara = nullptr;
        eng::Camera* camara_js = nullptr;
        engine.registerScene("caja", [&](eng::Scene& s) {
            eng::Object& a = s.createObject("A");
            camara = &a.addComponent<eng::Camera>();
            a.addComponent<AspectRatioCamara>();
            eng::Object& b = s.createObject("B");
            camara_js = &b.addComponent<eng::Camera>();
            b.addComponent<AspectRatioCamaraJS>().colocar_franjas_laterales = c.franjas_pedidas;
        });
        ASSERT_TRUE(engine.loadSceneNow("caja"));
        // No frame has been run at this point, so both boxes must already be set when loadSceneNow
        // returns.
        for (auto [cam, esperada] : {std::pair{camara, c.caja}, std::pair{camara_js, c.caja_js}}) {
            EXPECT_NEAR(cam->rect.x, esperada.x, 1e-5f);
            EXPECT_NEAR(cam->rect.y, esperada.y, 1e-5f);
            EXPECT_NEAR(cam->rect.w, esperada.w, 1e-5f);
            EXPECT_NEAR(cam->rect.h, esperada.h, 1e-5f);
        }
    }
}

}  // namespace
