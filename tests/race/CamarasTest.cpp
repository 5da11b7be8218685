// The six camera views behind the camera button, the sound muted at each
// switch, the cockpit rig on its anchors, the chase rig's smoothing frame by
// frame, and the chase camera's roll under each control scheme.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "car/ControlCochePlayer.h"
#include "content/circuits/CamarasCarrera.h"
#include "engine/audio/AudioDevice.h"
#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/screen/ScreenElements.h"
#include "race/CamaraCabina.h"
#include "race/CambioCamara.h"
#include "race/CarSmoothFollow.h"
#include "race/ControlCamaraAcelerometro.h"
#include "state/VariablesGlobales.h"
#include "support/EngineFixture.h"

namespace {

using eng::Vec3;

// "GameLogic" with the race cameras as the circuits build them, and a car
// standing at (0, 0, 50) looking along +z with the parts the cameras use.
class CamarasTest : public testsupport::EngineTest {
protected:
    void SetUp() override {
        loadScene("camaras", [this](eng::Scene& s) {
            eng::Object& logica = s.createObject("GameLogic");
            content::circuitos::ConstruirCamarasCarrera(s, logica, Vec3(0, 2, 0), eng::Quat(1, 0, 0, 0));
            coche = &s.createObject("Formula1_Player");
            coche->setTag("Player");
            coche->transform().setPosition(Vec3(0, 0, 50));
            s.createObject("ObjetivoCamaraExterior", coche).transform().setLocalPosition(Vec3(0, 0.9f, 0));
            for (int k = 0; k < 3; ++k)
                s.createObject("ObjetivoCamaraCabina_" + std::to_string(k), coche)
                    .transform()
                    .setLocalPosition(Vec3(0, 0.8f + 0.1f * k, 0.3f * k));
            volante = &s.createObject("VolanteMonoplazaPlayer", coche);
        });
        cambio = scene().find("GameLogic")->getComponent<CambioCamara>();
        exterior = scene().find("CamaraExterior");
        cabina = scene().find("CamaraCabina");
        ASSERT_TRUE(cambio && exterior && cabina);
        boton = cambio->boton_cambio_camara;
        ASSERT_NE(boton, nullptr);
        frames(1, 0.02f);
    }
    void Toque(int dedo, eng::TouchPhase fase, eng::Vec2 p) {
        eng::InputEvent e;
        e.kind = eng::InputEvent::Kind::Touch;
        e.id = dedo;
        e.phase = fase;
        e.position = p;
        engine.input().push(e);
    }
    eng::Vec2 CentroBoton() const {
        const eng::Rect r = boton->screenRect();
        return {r.x + r.w / 2, r.y + r.h / 2};
    }
    // A finger down on the button for one frame, then lifted.
    void Pulsar() {
        Toque(1, eng::TouchPhase::Began, CentroBoton());
        frames(1, 0.02f);
        Toque(1, eng::TouchPhase::Ended, CentroBoton());
        frames(1, 0.02f);
    }
    eng::Vec3 Anclaje(int k) {
        return scene().find("ObjetivoCamaraCabina_" + std::to_string(k))->transform().position();
    }

    eng::Object* coche = nullptr;
    eng::Object* volante = nullptr;
    CambioCamara* cambio = nullptr;
    eng::Object* exterior = nullptr;
    eng::Object* cabina = nullptr;
    eng::ScreenTexture* boton = nullptr;
};

TEST_F(CamarasTest, TheRaceOpensInTheCockpitOnItsFirstFrame) {
    EXPECT_EQ(cambio->GetEstadoCamara(), 3);
    EXPECT_FALSE(exterior->activeSelf());
    EXPECT_TRUE(cabina->activeSelf());
    EXPECT_TRUE(volante->activeSelf());
    EXPECT_LT(glm::length(cabina->transform().position() - Anclaje(0)), 1e-5f);
}

TEST_F(CamarasTest, EachPressStepsToTheNextViewAndSixComeBackToTheFirst) {
    struct Vista {
        int estado;
        bool cabina;
        int anclaje;  // cockpit views
        float altura, distancia;  // chase views
    };
    const Vista ciclo[] = {{4, true, 1, 0, 0},        {5, true, 2, 0, 0},        {0, false, -1, 0.9f, 5.0f},
                           {1, false, -1, 0.8f, 4.5f}, {2, false, -1, 0.6f, 4.5f}, {3, true, 0, 0, 0}};
    auto* seguimiento = exterior->getComponent<CarSmoothFollow>();
    for (const Vista& v : ciclo) {
        SCOPED_TRACE(v.estado);
        Pulsar();
        EXPECT_EQ(cambio->GetEstadoCamara(), v.estado);
        EXPECT_EQ(cabina->activeSelf(), v.cabina);
        EXPECT_EQ(exterior->activeSelf(), !v.cabina);
        EXPECT_EQ(volante->activeSelf(), v.cabina);
        if (v.cabina) {
            EXPECT_LT(glm::length(cabina->transform().position() - Anclaje(v.anclaje)), 1e-5f);
        } else {
            EXPECT_FLOAT_EQ(seguimiento->altura, v.altura);
            EXPECT_FLOAT_EQ(seguimiento->distancia, v.distancia);
        }
    }
}

TEST_F(CamarasTest, TheFirstChaseViewShowsItsOwnHeightAtOnce) {
    for (int k = 0; k < 3; ++k) Pulsar();
    ASSERT_EQ(cambio->GetEstadoCamara(), 0);
    // Behind the target at view 0's height and distance from its first frame on,
    // not inside the car nor at the rig's start-up values.
    const Vec3 objetivo = scene().find("ObjetivoCamaraExterior")->transform().position();
    const Vec3 p = exterior->transform().position();
    EXPECT_NEAR(p.y, objetivo.y + 0.9f, 1e-3f);
    EXPECT_NEAR(objetivo.z - p.z, 5.0f, 1e-3f);
    EXPECT_NEAR(p.x, objetivo.x, 1e-3f);
}

TEST_F(CamarasTest, ASwitchMutesTheSoundForThreeTenthsOfASecondOfGameTime) {
    // Frames of 0.02 s; the sound comes back in the first frame past 0.3 s.
    ASSERT_EQ(eng::Audio::masterVolume(), 1.0f);
    Pulsar();
    EXPECT_EQ(eng::Audio::masterVolume(), 0.0f);
    frames(12, 0.02f);  // 0.26 s after the press
    EXPECT_EQ(eng::Audio::masterVolume(), 0.0f);
    frames(4, 0.02f);   // 0.34 s
    EXPECT_EQ(eng::Audio::masterVolume(), 1.0f);

    // A second switch within the first one's silence: the sound comes back
    // 0.3 s after the first, and stays.
    Pulsar();          // t = 0
    frames(8, 0.02f);
    Pulsar();          // t = 0.2
    frames(2, 0.02f);  // t = 0.26
    EXPECT_EQ(eng::Audio::masterVolume(), 0.0f);
    frames(4, 0.02f);  // t = 0.34
    EXPECT_EQ(eng::Audio::masterVolume(), 1.0f);
    frames(12, 0.02f);  // past the second switch's 0.3 s
    EXPECT_EQ(eng::Audio::masterVolume(), 1.0f);

    // Paused, the silence waits.
    Pulsar();
    eng::Time::setTimeScale(0);
    frames(30, 0.02f);
    EXPECT_EQ(eng::Audio::masterVolume(), 0.0f);
    eng::Time::setTimeScale(1);
    frames(16, 0.02f);
    EXPECT_EQ(eng::Audio::masterVolume(), 1.0f);
}

TEST_F(CamarasTest, OnlyAPressOnTheShownButtonSwitchesAndOnlyOnce) {
    // Three fingers on the button in one frame: one step.
    for (int dedo = 1; dedo <= 3; ++dedo) Toque(dedo, eng::TouchPhase::Began, CentroBoton());
    frames(1, 0.02f);
    EXPECT_EQ(cambio->GetEstadoCamara(), 4);
    // A finger held there, or lifted, steps nothing.
    frames(5, 0.02f);
    for (int dedo = 1; dedo <= 3; ++dedo) Toque(dedo, eng::TouchPhase::Ended, CentroBoton());
    frames(1, 0.02f);
    EXPECT_EQ(cambio->GetEstadoCamara(), 4);
    // Beside the button, or on it while it is hidden (the pause menu is open).
    const eng::Rect r = boton->screenRect();
    Toque(1, eng::TouchPhase::Began, {r.x - 5, r.y + r.h / 2});
    frames(1, 0.02f);
    Toque(1, eng::TouchPhase::Ended, {r.x - 5, r.y + r.h / 2});
    frames(1, 0.02f);
    boton->object().setActive(false);
    Pulsar();
    EXPECT_EQ(cambio->GetEstadoCamara(), 4);
    boton->object().setActive(true);
    Pulsar();
    EXPECT_EQ(cambio->GetEstadoCamara(), 5);
}

TEST_F(CamarasTest, TheCockpitRigFollowsItsAnchorAndIgnoresAnAnchorThatIsNotThere) {
    auto* rig = cabina->getComponent<CamaraCabina>();
    coche->transform().setPositionAndRotation(Vec3(12, 0, -3), eng::eulerDegrees(0, 70, 0));
    frames(1, 0.02f);
    const eng::Transform& a0 = scene().find("ObjetivoCamaraCabina_0")->transform();
    EXPECT_LT(glm::length(cabina->transform().position() - a0.position()), 1e-5f);
    EXPECT_GT(std::fabs(glm::dot(cabina->transform().rotation(), a0.rotation())), 0.99999f);
    rig->CambiarPosicion(7);
    frames(1, 0.02f);
    EXPECT_LT(glm::length(cabina->transform().position() - a0.position()), 1e-5f);
}

// ---- the chase rig's smoothing, frame by frame ----

class SuavizadoExteriorTest : public testsupport::EngineTest {};

TEST_F(SuavizadoExteriorTest, HeadingHeightAndDistanceFollowTheirSmoothingFrameByFrame) {
    eng::Object* objetivo = nullptr;
    CarSmoothFollow* rig = nullptr;
    loadScene("seguimiento", [&](eng::Scene& s) {
        objetivo = &s.createObject("ObjetivoCamaraExterior");
        objetivo->transform().setPosition(Vec3(0, 1, 0));
        rig = &s.createObject("CamaraExterior").addComponent<CarSmoothFollow>();
        rig->smooth_rotacion = 0.25f;
        rig->smooth_altura = 4;
        rig->smooth_distancia = 0.6f;
    });
    frames(1, 0.02f);  // at rest: heading 0, height 1 + 1.5, distance 5
    ASSERT_NEAR(rig->transform().position().y, 2.5f, 1e-5f);
    objetivo->transform().setRotation(eng::eulerDegrees(0, 30, 0));
    rig->SetAltura(1.0f);
    rig->SetDistancia(6.0f);
    // Worked out by hand from the smoothing's formula with dt = 0.02 s.
    struct Fotograma {
        float rumbo, altura, distancia;
    };
    const Fotograma esperados[] = {{0.33882f, 2.46f, 5.002061f}, {1.23174f, 2.4232f, 5.008008f},
                                   {2.50773f, 2.38934f, 5.017332f}};
    for (const Fotograma& f : esperados) {
        frames(1, 0.02f);
        EXPECT_NEAR(rig->angulo_actual, f.rumbo, 2e-4f);
        EXPECT_NEAR(rig->altura_actual, f.altura, 1e-4f);
        EXPECT_NEAR(rig->distancia_modificable_por_velocidad, f.distancia, 1e-5f);
        const float a = f.rumbo * eng::kDeg2Rad;
        const Vec3 p = rig->transform().position();
        EXPECT_NEAR(p.x, -std::sin(a) * f.distancia, 1e-3f);
        EXPECT_NEAR(p.z, -std::cos(a) * f.distancia, 1e-3f);
        EXPECT_NEAR(p.y, f.altura, 1e-4f);
    }
}

// ---- the chase camera's roll ----

class GiroCamaraTest : public testsupport::EngineTest {
protected:
    void SetUp() override {
        loadScene("giro", [this](eng::Scene& s) {
            eng::Object& coche = s.createObject("Coche");
            coche.setTag("Player");
            control = &coche.addComponent<ControlCochePlayer>();
            control->setEnabled(false);  // only its steering input is read here
            giro = &s.createObject("ObjetoCamaraExterior").addComponent<ControlCamaraAcelerometro>();
            giro->maxima_inclinacion_acelerometro = 12;
            giro->maxima_inclinacion_botones = 8;
            giro->smooth = 1000;  // reaches its target in one frame
        });
    }
    void TearDown() override { VariablesGlobales::control_seleccionado = 0; }
    // Degrees about the camera's forward, -180..180.
    float Balanceo() {
        const float z = eng::toEulerDegrees(giro->transform().localRotation()).z;
        return std::remainder(z, 360.0f);
    }
    void Inclinar(float a) {
        eng::InputEvent e;
        e.kind = eng::InputEvent::Kind::Tilt;
        e.tilt = a;
        engine.input().push(e);
    }
    ControlCochePlayer* control = nullptr;
    ControlCamaraAcelerometro* giro = nullptr;
};

TEST_F(GiroCamaraTest, RollsAgainstTheSteeringOrTheTiltByScheme) {
    struct Caso {
        int esquema;
        float giro, inclinacion;
        float balanceo;
    };
    const Caso casos[] = {
        {0, 1, 0.7f, -4},  {0, -0.5f, 0, 2}, {1, -1, 0, 4}, {3, 1, -1, -4},  // half the buttons' limit
        {2, 1, 0, 0},      {2, 0, 1, -6},    {2, 1, -0.5f, 3},                // tilt only, half the tilt limit
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(testing::Message() << "scheme " << c.esquema << " steering " << c.giro << " tilt " << c.inclinacion);
        VariablesGlobales::control_seleccionado = c.esquema;
        giro->ActualizarEfectoGiroAcelerometro();
        control->input_giro = c.giro;
        Inclinar(c.inclinacion);
        frames(1, 0.02f);
        EXPECT_NEAR(Balanceo(), c.balanceo, 1e-3f);
        EXPECT_NEAR(std::remainder(eng::toEulerDegrees(giro->transform().localRotation()).x, 360.0f), 0, 1e-3f);
    }
}

TEST_F(GiroCamaraTest, TheLimitFollowsAChangeOfSchemeAtOnce) {
    frames(1, 0.02f);
    EXPECT_FLOAT_EQ(giro->maxima_inclinacion, 8);
    VariablesGlobales::control_seleccionado = 2;
    giro->ActualizarEfectoGiroAcelerometro();
    EXPECT_FLOAT_EQ(giro->maxima_inclinacion, 12);
    VariablesGlobales::control_seleccionado = 3;
    giro->ActualizarEfectoGiroAcelerometro();
    EXPECT_FLOAT_EQ(giro->maxima_inclinacion, 8);
}

}  // namespace
