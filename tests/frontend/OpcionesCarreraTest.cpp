// The championship race options' toggles: one acts per frame, each with its
// own click, saved at once, also while a scene switch is under way.
#include "CampeonatoFixture.h"

using namespace campeonato_test;

namespace {

// Opens the race options scene, injects touches and compares the settings with the ticks on screen
// or with the store. The number of frames run between touches is part of what is tested, because
// one toggle is handled per frame and toggles go on working after continue has been tapped.
class OpcionesCarreraTest : public CampeonatoTest {};

TEST_F(OpcionesCarreraTest, TwoTogglesPressedTogetherActInTwoFrames) {
    VariablesGlobales::numero_vueltas_seleccionadas = 20;
    VariablesGlobales::SetDificultad(0);
    Abrir("ESCENA_OPCIONES_CARRERA");
    EXPECT_TRUE(Visible("simbolo_activo_20_vuelta"));
    EXPECT_TRUE(Visible("simbolo_activo_dificultad_normal"));
    // Both presses are queued before any frame runs, under different touch ids, so the first frame
    // sees them together.
    Toque(eng::TouchPhase::Began, Centro("boton_10_vuelta"), 1);
    Toque(eng::TouchPhase::Began, Centro("boton_dificultad_dificil"), 2);
    Frames(1);
    EXPECT_EQ(VariablesGlobales::numero_vueltas_seleccionadas, 10);
    EXPECT_FLOAT_EQ(VariablesGlobales::multiplicador_vueltas, 1.0f);
    EXPECT_EQ(VariablesGlobales::GetDificultad(), 0) << "the second toggle waits a frame";
    EXPECT_TRUE(Visible("simbolo_activo_10_vuelta"));
    EXPECT_FALSE(Visible("simbolo_activo_20_vuelta"));
    Frames(1);
    EXPECT_EQ(VariablesGlobales::GetDificultad(), 1);
    EXPECT_TRUE(Visible("simbolo_activo_dificultad_dificil"));
    EXPECT_FALSE(Visible("simbolo_activo_dificultad_normal"));
}

TEST_F(OpcionesCarreraTest, AToggleStillSavesDuringTheSwitchAndContinueReleasedOffStaysPut) {
    Abrir("ESCENA_OPCIONES_CARRERA");
    Toque(eng::TouchPhase::Began, Centro("boton_continuar"));
    Frames(1);
    Toque(eng::TouchPhase::Ended, {2, 2});
    Frames(20);
    EXPECT_EQ(Escena(), "ESCENA_OPCIONES_CARRERA");
    EXPECT_FLOAT_EQ(Textura("boton_continuar")->color.a, 0.5f);

    Tap("boton_continuar");  // the click plays; the switch waits for it
    // Tapped after continue but before the scene changes; the point is that the pending switch
    // does not block it.
    Tap("boton_activar_derrapes_fuera_pista");
    EXPECT_TRUE(VariablesGlobales::GetDerrapeFueraPista());
    ASSERT_TRUE(HastaEscena("ESCENA_OPCIONES_POSICIONADO_PLAYER"));
    // Read in the next scene with a default of 0, so a 1 can only have come from the store.
    EXPECT_EQ(engine.store().getInt("DerrapeFueraPista", 0), 1);
}

}  // namespace
