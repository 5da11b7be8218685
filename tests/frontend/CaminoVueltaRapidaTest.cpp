// The quick-lap road: circuit choice, practice options, practice strategy and
// the circuit; and the championship's multiplier after a quick-lap run.
#include "CampeonatoFixture.h"

using namespace campeonato_test;

namespace {

class CaminoVueltaRapidaTest : public CampeonatoTest {
protected:
    void SetUp() override { UsarCircuitoSimulado(); }
    // The main menu's quick-lap button.
    void AbrirCircuitos() {
        Abrir("MENU_PRINCIPAL");
        Ir("boton_consigue_vuelta_rapida", "MENU_CIRCUITOS");
        EXPECT_EQ(VariablesGlobales::modo_juego, VariablesGlobales::modo_vuelta_rapida);
    }
};

TEST_F(CaminoVueltaRapidaTest, AChosenCircuitIsPractisedAloneAndTheNextChampionshipRaceWearsAtFullRate) {
    AbrirCircuitos();
    // Begins on Monaco, ends far away: Monaco all the same.
    Toque(eng::TouchPhase::Began, Centro("boton_monaco"));
    Frames(1);
    // The point lies off the Monaco button, so the choice has to come from where the touch began.
    Toque(eng::TouchPhase::Ended, {5, 5});
    Frames(1);
    EXPECT_TRUE(Activo("gui_loading")) << "the loading label shows once the switch begins";
    ASSERT_TRUE(HastaEscena("ESCENA_OPCIONES_ENTRENAMIENTO"));
    Frames(1);
    EXPECT_EQ(VariablesGlobales::indice_circuito_entrenamiento, 5);
    Ir("boton_continuar", "ESCENA_ESTRATEGIA_ENTRENAMIENTO");
    EXPECT_EQ(Texto("guitext_circuito_entrenamiento")->text, "Monaco\n(Training)");
    for (int i = 0; i < 18; ++i)
        EXPECT_EQ(Objeto("icono_circuito_" + std::to_string(i)) != nullptr, i == 5) << "only the chosen circuit's icon";
    Tap("boton_continuar");
    Ir("boton_comenzar_carrera", "CIRCUITO_MONACO");
    EXPECT_EQ(guion.modo_visto, VariablesGlobales::modo_vuelta_rapida);
    // This 0.5 is what the championship race further down must not inherit.
    EXPECT_FLOAT_EQ(guion.multiplicador_visto, 0.5f);

    // The device's Back key, then the championship with the 10-lap mark as it stands.
    eng::InputEvent atras;
    atras.kind = eng::InputEvent::Kind::Key;
    atras.key = eng::DeviceKey::Back;
    engine.input().push(atras);
    ASSERT_TRUE(HastaEscena("MENU_PRINCIPAL"));
    Frames(1);
    Ir("boton_continuar_mundial", "ESCENA_OPCIONES_CARRERA");
    EXPECT_TRUE(Visible("simbolo_activo_10_vuelta"));
    // The 10-lap button is not tapped on this visit, so the multiplier has to be put right without
    // a new choice of laps.
    Ir("boton_continuar", "ESCENA_OPCIONES_POSICIONADO_PLAYER");
    Ir("boton_continuar", "ESCENA_ESTRATEGIA_CARRERA");
    Tap("boton_continuar");
    Ir("boton_comenzar_carrera", "CIRCUITO_AUSTRALIA");
    EXPECT_FLOAT_EQ(guion.multiplicador_visto, 1.0f) << "10 laps wear at the 10-lap rate after quick-lap practice";
    EXPECT_EQ(guion.modo_visto, VariablesGlobales::modo_campeonato_mundial);
}

TEST_F(CaminoVueltaRapidaTest, TheRaceOptionsSetTheMultiplierOfTheLapsShown) {
    struct Caso {
        int vueltas;
        float antes, despues;
    };
    // The third case tells setting from halving: 20 laps starting at 0.5 must stay at 0.5, where a
    // repeated halving would give 0.25.
    for (Caso c : {Caso{10, 0.5f, 1.0f}, Caso{20, 1.0f, 0.5f}, Caso{20, 0.5f, 0.5f}}) {
        // Both values are written before the scene opens, since no button is tapped and opening it
        // must do the work.
        VariablesGlobales::numero_vueltas_seleccionadas = c.vueltas;
        VariablesGlobales::multiplicador_vueltas = c.antes;
        Abrir("ESCENA_OPCIONES_CARRERA");
        EXPECT_FLOAT_EQ(VariablesGlobales::multiplicador_vueltas, c.despues) << c.vueltas << " laps";
        EXPECT_EQ(VariablesGlobales::numero_vueltas_seleccionadas, c.vueltas) << "the lap count is not rewritten";
    }
}

TEST_F(CaminoVueltaRapidaTest, TwoMarkedCircuitsChooseTheFirstInCircuitOrder) {
    AbrirCircuitos();
    Toque(eng::TouchPhase::Began, Centro("boton_brasil"), 1);
    Toque(eng::TouchPhase::Began, Centro("boton_australia"), 2);
    Frames(1);
    // Brazil was touched first and its finger is the one that lifts, yet Australia wins with index
    // 0; the finger on Australia stays down throughout.
    Toque(eng::TouchPhase::Ended, Centro("boton_brasil"), 1);
    Frames(1);
    EXPECT_EQ(VariablesGlobales::indice_circuito_entrenamiento, 0);
    EXPECT_EQ(VariablesGlobales::nombre_circuito_entrenamiento, "Australia");
}

TEST_F(CaminoVueltaRapidaTest, BackFromThePracticeOptionsReturnsToTheChoiceWithNothingMarked) {
    AbrirCircuitos();
    Tap("boton_italia");
    ASSERT_TRUE(HastaEscena("ESCENA_OPCIONES_ENTRENAMIENTO"));
    Frames(1);
    Tap("boton_activar_derrapes_fuera_pista");
    EXPECT_TRUE(VariablesGlobales::GetDerrapeFueraPista());
    EXPECT_TRUE(Visible("simbolo_activo_activar_derrapes_fuera_pista"));
    Ir("boton_atras", "MENU_CIRCUITOS");
    // Ten frames give a mark left over from the Italy tap time to start a switch, which a check
    // right on arrival would miss.
    Frames(10);
    EXPECT_EQ(Escena(), "MENU_CIRCUITOS") << "no circuit is marked on arrival";
}

}  // namespace
