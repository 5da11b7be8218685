// The race cameras in the real scenes with the real player car: the race opens
// on its first frame with the cockpit camera at the driver's eyes, a press of
// the camera button steps through the views, and the first chase view starts
// behind the car at its own height.
#include <gtest/gtest.h>

#include <string>

#include "content/cars/CochesJugador.h"
#include "content/circuits/Circuitos.h"
#include "content/opponents/CochesIA.h"
#include "content/scenes/EscenaCarreraPrueba.h"
#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/screen/ScreenElements.h"
#include "engine/store/Store.h"
#include "race/CambioCamara.h"
#include "state/VariablesGlobales.h"
#include "support/EngineFixture.h"

namespace {

// Runs with the scene's name as parameter. The helpers look objects up afresh on each call,
// because the car moves and the shown camera changes between frames.
class CamarasCircuitoTest : public testsupport::EngineTest, public ::testing::WithParamInterface<const char*> {
protected:
    CamarasCircuitoTest() {
        engine.setStore(eng::Store::inMemory());
        VariablesGlobales::Inicializar();
        content::registrarCochesJugador(engine);
        content::registrarCochesIA(engine);
        content::registrarCircuitos(engine);
        EscenaCarreraPrueba::Registrar(engine);
    }
    ~CamarasCircuitoTest() override { VariablesGlobales::Inicializar(); }
    // World position of a named part of the player's car. The scene must be loaded and the part
    // must exist, as neither lookup is checked.
    eng::Vec3 Parte(const char* nombre) { return scene().findWithTag("Player")->find(nombre)->transform().position(); }
    // Gives the camera only when exactly one of the two camera objects is found. None or both give
    // null, so the callers' null check also catches two views shown at once.
    eng::Camera* Mostrada() {
        eng::Camera* mostrada = nullptr;
        int n = 0;
        for (const char* nombre : {"ObjetoCamaraExterior", "ObjetoCamaraCabina"})
            if (eng::Object* o = scene().find(nombre)) {
                mostrada = o->getComponent<eng::Camera>();
                ++n;
            }
        return n == 1 ? mostrada : nullptr;
    }
    void Pulsar(eng::ScreenTexture& boton) {
        const eng::Rect r = boton.screenRect();
        // Each phase gets its own frame, so the press is processed before the release arrives. The
        // shared id makes both events one finger.
        for (eng::TouchPhase fase : {eng::TouchPhase::Began, eng::TouchPhase::Ended}) {
            eng::InputEvent e;
            e.kind = eng::InputEvent::Kind::Touch;
            e.id = 1;
            e.phase = fase;
            // The middle of the button: x 100 with width 40 gives 120.
            e.position = {r.x + r.w / 2, r.y + r.h / 2};
            engine.input().push(e);
            frames(1, 0.02f);
        }
    }
};

TEST_P(CamarasCircuitoTest, OpensInTheCockpitAndTheButtonStepsToTheChaseViews) {
    ASSERT_TRUE(engine.loadSceneNow(GetParam()));
    // A single frame, so a camera that needs time to reach the driver's eyes fails the 1 cm check
    // below.
    frames(1, 0.02f);
    eng::Camera* camara = Mostrada();
    ASSERT_NE(camara, nullptr);
    EXPECT_EQ(camara->object().name(), "ObjetoCamaraCabina");
    EXPECT_LT(glm::length(camara->transform().position() - Parte("ObjetivoCamaraCabina_0")), 0.01f);
    EXPECT_TRUE(scene().find("VolanteMonoplazaPlayer"));

    auto* cambio = scene().find("GameLogic")->getComponent<CambioCamara>();
    ASSERT_TRUE(cambio && cambio->boton_cambio_camara);
    // Three presses from the opening cockpit view bring the state round to 0, the first chase
    // view.
    for (int k = 0; k < 3; ++k) Pulsar(*cambio->boton_cambio_camara);
    ASSERT_EQ(cambio->GetEstadoCamara(), 0);
    camara = Mostrada();
    ASSERT_NE(camara, nullptr);
    EXPECT_EQ(camara->object().name(), "ObjetoCamaraExterior");
    EXPECT_FALSE(scene().find("VolanteMonoplazaPlayer"));
    // Behind the car at view 0's height, looking at it.
    const eng::Vec3 objetivo = Parte("ObjetivoCamaraExterior");
    const eng::Vec3 p = camara->transform().position();
    EXPECT_NEAR(p.y - objetivo.y, 0.9f, 0.05f);
    // The heading is flattened and normalised so that the car's pitch does not alter the measured
    // distance.
    const eng::Vec3 adelante = scene().findWithTag("Player")->transform().forward();
    // Distance along the heading from camera to target, positive only when the camera is behind: a
    // target at z 10 seen from z 5, heading along +z, gives 5.
    EXPECT_NEAR(glm::dot(objetivo - p, glm::normalize(eng::Vec3(adelante.x, 0, adelante.z))), 5.0f, 0.1f);
}

INSTANTIATE_TEST_SUITE_P(Escenas, CamarasCircuitoTest,
                         ::testing::Values("CIRCUITO_AUSTRALIA", "CIRCUITO_MONACO", EscenaCarreraPrueba::kEscena));

}  // namespace
