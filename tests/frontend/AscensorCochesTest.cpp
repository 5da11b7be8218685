// The garage's car lift: the old car sinks, then the new one rises into place.
#include <gtest/gtest.h>

#include <glm/glm.hpp>

#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "frontend/GestionadorAscensorCoches.h"
#include "gui/GuiFixture.h"
#include "state/VariablesGlobales.h"

using namespace gui_test;

namespace {

// Builds a lift with three bare car objects and two markers for its top and bottom, then steps
// frames and measures how far each car is from a marker. SetCambiarCoche starts a change and
// GetCambiarCoche stays true until it is over, so the tests advance time between the two calls.
const eng::Vec3 kArriba{0, 0, 0}, kAbajo{0, -2.5f, 0};

class AscensorTest : public GuiTest {
protected:
    AscensorTest() {
        // Chosen before the scene loads: the first test expects car 2 on the lift with no call
        // made to the lift.
        VariablesGlobales::SetCocheSeleccionado(2);
        loadScene("Ascensor", [this](eng::Scene& s) {
            eng::Object& arriba = s.createObject("PosicionSuperior");
            arriba.transform().setPosition(kArriba);
            eng::Object& abajo = s.createObject("PosicionInferior");
            abajo.transform().setPosition(kAbajo);
            for (int c = 0; c < 3; ++c) coches[c] = &s.createObject("Coche_" + std::to_string(c));
            ascensor = &s.createObject("Ascensor").addComponent<GestionadorAscensorCoches>();
            ascensor->posicion_superior = arriba.handle();
            ascensor->posicion_inferior = abajo.handle();
            for (int c = 0; c < 3; ++c) ascensor->coches[c] = coches[c]->handle();
        });
    }
    float A(int c, const eng::Vec3& p) { return glm::distance(coches[c]->transform().position(), p); }
    eng::Object* coches[3] = {};
    GestionadorAscensorCoches* ascensor = nullptr;
};

TEST_F(AscensorTest, TheSelectedCarStandsOnTheLiftAndTheNewOneRisesAfterTheOldOneSank) {
    EXPECT_TRUE(coches[2]->activeSelf());
    EXPECT_LT(A(2, kArriba), 1e-6f);
    for (int c : {0, 1}) {
        EXPECT_FALSE(coches[c]->activeSelf());
        EXPECT_LT(A(c, kAbajo), 1e-6f);
    }
    // The car to raise comes first and the one to sink second: here 0 replaces 2.
    ascensor->SetCambiarCoche(0, 2);
    int frames_hasta_abajo = 0, n = 0;
    // The cap of 600 frames, 10 s at 60 per second, makes a lift that never finishes fail the test
    // instead of hanging it.
    while (ascensor->GetCambiarCoche() && n < 600) {
        frames(1);
        ++n;
        // Zero doubles as "the old car is not down yet", so this block runs once, in the frame
        // where car 2 is hidden.
        if (!frames_hasta_abajo && !coches[2]->activeSelf()) {
            frames_hasta_abajo = n;
            EXPECT_TRUE(coches[0]->activeSelf());
            EXPECT_LT(A(2, kAbajo), GestionadorAscensorCoches::kDistanciaAbajo);
        }
        // Skipped from the frame of the exchange on, because the new car may then have left the
        // bottom.
        if (!frames_hasta_abajo) EXPECT_LT(A(0, kAbajo), 1e-6f) << "the new car waits below";
    }
    EXPECT_FALSE(ascensor->GetCambiarCoche());
    EXPECT_GT(frames_hasta_abajo, 1);
    EXPECT_LT(n, 200);  // a little over 2 s at 60 frames per second
    EXPECT_LT(A(0, kArriba), GestionadorAscensorCoches::kDistanciaArriba);
    EXPECT_FALSE(ascensor->subir_coche_siguiente);
}

TEST_F(AscensorTest, AtAFifthOfASecondPerFrameTheSinkingCarIsDownInOneStep) {
    ascensor->SetCambiarCoche(1, 2);
    // One long step must land on the bottom without overshooting it; the exchange of the cars is
    // checked a frame later.
    frames(1, 0.2f);
    EXPECT_LT(A(2, kAbajo), 1e-5f);
    frames(1, 0.2f);
    EXPECT_FALSE(coches[2]->activeSelf());
    EXPECT_TRUE(coches[1]->activeSelf());
    // 20 frames of 0.2 s give the rise 4 s of game time.
    frames(20, 0.2f);
    EXPECT_FALSE(ascensor->GetCambiarCoche());
    EXPECT_LT(A(1, kArriba), GestionadorAscensorCoches::kDistanciaArriba);
}

}  // namespace
