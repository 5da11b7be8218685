// The pre-race strategy panel and the championship strategy scene's faces:
// the default compound against the rolled weather, choices written on the
// press, one choice group a frame, the summary lines on accept, the stages.
#include "CampeonatoFixture.h"
#include "engine/core/Random.h"
#include "gui/IluminacionPeriodicaGUITexture.h"
#include "state/ClavesGuardado.h"

using namespace campeonato_test;

namespace {

class EstrategiaPreviaTest : public CampeonatoTest {
protected:
    void AbrirEstrategia() { Abrir("ESCENA_ESTRATEGIA_CARRERA"); }
    void AbrirPanel() { Tap("boton_estrategia"); }
    // The panel counts as open when Objeto finds it by name; the tests likewise take a null result
    // to mean hidden for the scene's other faces.
    bool PanelAbierto() { return Objeto("MenuEstrategia") != nullptr; }
};

// The compound is chosen afresh on each visit, while the engine map and transmission must come
// through all the visits as set here, before the loop.
TEST_F(EstrategiaPreviaTest, TheDefaultCompoundFollowsTheRolledWeatherAndTheOtherChoicesCarryOver) {
    VariablesGlobales::conduccion_seleccionada = 2;
    VariablesGlobales::reglajes_transmision_seleccionados = 0;
    bool visto[3] = {false, false, false};  // dry, rain from the start, rain later
    // Seeding before each visit makes its weather repeatable. The loop tries seeds 1 to 79 and
    // stops early once all three cases have been seen.
    for (std::uint64_t semilla = 1; semilla < 80 && !(visto[0] && visto[1] && visto[2]); ++semilla) {
        VariablesGlobales::neumaticos_seleccionados = 0;  // an earlier visit's choice
        eng::Random::seed(semilla);
        AbrirEstrategia();
        const bool lluvia = VariablesGlobales::clima == Clima::lluvioso;
        // A rainy race splits in two: already raining at the start is case 1, rain still to come
        // is case 2. A dry race is case 0.
        const int caso = !lluvia ? 0 : VariablesGlobales::lloviendo ? 1 : 2;
        visto[caso] = true;
        // Rain to come still starts on compound 2; rain already falling selects 5. Neither equals
        // the 0 planted above, so a visit that left the old choice alone would fail.
        EXPECT_EQ(VariablesGlobales::neumaticos_seleccionados, caso == 1 ? 5 : 2) << "weather case " << caso;
        EXPECT_EQ(Texto("guitext_neumaticos")->text,
                  "<color=#ffff00>" + *TextoJuego::GetInfoNeumaticos(caso == 1 ? 5 : 2) + "</color>");
        EXPECT_EQ(VariablesGlobales::conduccion_seleccionada, 2);
        EXPECT_EQ(VariablesGlobales::reglajes_transmision_seleccionados, 0);
    }
    // Without this check the test could pass having met one kind of weather, because the loop also
    // ends when the seeds run out.
    EXPECT_TRUE(visto[0] && visto[1] && visto[2]) << "every weather case came up";
}

TEST_F(EstrategiaPreviaTest, AChoiceIsTakenOnThePressAndTheSummaryChangesOnAccept) {
    AbrirEstrategia();
    EXPECT_FALSE(PanelAbierto()) << "closed at the first frame";
    EXPECT_TRUE(Objeto("icono_mano"));
    AbrirPanel();
    ASSERT_TRUE(PanelAbierto());
    EXPECT_EQ(Objeto("GUIEscena"), nullptr) << "the panel replaces the scene's controls";

    Toque(eng::TouchPhase::Began, Centro("boton_neumaticos_duros"));
    Frames(1);
    EXPECT_EQ(VariablesGlobales::neumaticos_seleccionados, 3) << "on the press, before accept";
    // The finger lifts in a corner, away from the cards, and no touch is left held when the
    // two-finger step begins.
    Toque(eng::TouchPhase::Ended, {3, 3});
    Frames(1);
    // Two groups in one frame: the compound first, the engine map next frame.
    Toque(eng::TouchPhase::Began, Centro("boton_neumaticos_blandos"), 1);
    // A different touch id keeps both presses alive in the same frame.
    Toque(eng::TouchPhase::Began, Centro("boton_mapa_motor_agresivo"), 2);
    Frames(1);
    EXPECT_EQ(VariablesGlobales::neumaticos_seleccionados, 1);
    // The compound went from 3 to 1 in this frame, and the engine map still has its old value
    // because one group is handled per frame.
    EXPECT_EQ(VariablesGlobales::conduccion_seleccionada, 1);
    Toque(eng::TouchPhase::Ended, {3, 3}, 1);
    Toque(eng::TouchPhase::Ended, {3, 3}, 2);
    Frames(1);
    // Both fingers had already lifted off the cards by this frame, yet the second press is still
    // applied: it was held over, not lost.
    EXPECT_EQ(VariablesGlobales::conduccion_seleccionada, 2);
    const eng::Color seleccion = Textura("boton_neumaticos_blandos")->color;
    // Comparing the red channel is enough to tell the painted card from a plain one.
    EXPECT_NE(seleccion.r, Textura("boton_neumaticos_duros")->color.r) << "the chosen card alone is painted";

    Tap("boton_aceptar");
    EXPECT_FALSE(PanelAbierto());
    ASSERT_NE(Objeto("GUIEscena"), nullptr);
    EXPECT_EQ(Objeto("icono_mano"), nullptr) << "the hand is gone once the panel was opened";
    EXPECT_EQ(Texto("guitext_neumaticos")->text, "<color=#ffff00>" + *TextoJuego::GetInfoNeumaticos(1) + "</color>");
    EXPECT_NE(Texto("guitext_conduccion")->text.find(*TextoJuego::GetInfoMapaMotor(2)), std::string::npos);
    // The icon's texture name ends in the compound's index, here 1 for the soft one.
    EXPECT_EQ(Textura("guitexture_neumatico_seleccionado")->texture->name, "IconoNeumatico_1");
}

TEST_F(EstrategiaPreviaTest, StageIconsShowTheRacesRunAndPulseTheNextOne) {
    struct Caso {
        int siguiente;
        int completados;  // shown completed icons
        int pulsa;        // the glowing stage
    };
    // Valid indices run from 0 to 17. At 17 all the earlier stages are complete and the last one
    // pulses; 42 and -3 lie outside the range and fall back to 0 with nothing completed.
    for (Caso c : {Caso{0, 0, 0}, Caso{17, 17, 17}, Caso{42, 0, 0}, Caso{-3, 0, 0}}) {
        SCOPED_TRACE(c.siguiente);
        store().setInt(ClavesGuardado::circuito_siguiente_mundial, c.siguiente);
        AbrirEstrategia();
        int completados = 0, etapas = 0;
        for (int i = 0; i < 18; ++i) {
            if (Objeto("icono_etapa_completada_" + std::to_string(i))) ++completados;
            if (Objeto("icono_etapa_" + std::to_string(i))) ++etapas;
        }
        EXPECT_EQ(completados, c.completados);
        // A completed icon takes the place of the plain one, so the two counts add up to 18.
        EXPECT_EQ(etapas, 18 - c.completados);
        auto* brillo = Objeto("icono_etapa_" + std::to_string(c.pulsa))->getComponent<IluminacionPeriodicaGUITexture>();
        EXPECT_TRUE(brillo && brillo->enabled()) << "the next stage pulses";
        // Stage 17 has no successor, so the check on the following icon is skipped there.
        if (c.pulsa + 1 < 18)
            EXPECT_FALSE(Objeto("icono_etapa_" + std::to_string(c.pulsa + 1))
                             ->getComponent<IluminacionPeriodicaGUITexture>()
                             ->enabled());
        EXPECT_EQ(Texto("guitext_proxima_carrera")->text,
                  std::string(VariablesGlobales::tabla_circuitos[c.pulsa].nombre))
            << "a damaged saved index reads as the first circuit";
    }
}

TEST_F(EstrategiaPreviaTest, ContinueShowsTheOfferFaceAndAContinueReleasedOffLeavesTheFirstFace) {
    AbrirEstrategia();
    EXPECT_EQ(Objeto("VideoRecompensa"), nullptr) << "hidden at the first frame";
    Toque(eng::TouchPhase::Began, Centro("boton_continuar"));
    Frames(1);
    // The button dims to 0.3 while held and returns to 0.5 when released elsewhere, without
    // changing the face.
    EXPECT_FLOAT_EQ(Textura("boton_continuar")->color.a, 0.3f);
    Toque(eng::TouchPhase::Ended, {3, 3});
    Frames(1);
    EXPECT_FLOAT_EQ(Textura("boton_continuar")->color.a, 0.5f);
    EXPECT_NE(Objeto("GUIEscena"), nullptr);
    Tap("boton_continuar");
    // The three faces exclude one another: the offer is up, so the scene's controls and the
    // strategy panel must both be gone.
    EXPECT_EQ(Objeto("GUIEscena"), nullptr);
    EXPECT_EQ(Objeto("MenuEstrategia"), nullptr);
    EXPECT_NE(Objeto("VideoRecompensa"), nullptr);
    EXPECT_NE(Objeto("GestionadorRecompensaVideo"), nullptr) << "the offer's object is found by name";
    EXPECT_NE(Objeto("boton_comenzar_carrera"), nullptr);
}

}  // namespace
