// One championship race on a real circuit, driven by the test pilot through
// the touch controls, from the strategy scene's start button to the GP
// summary: the seam between the menus and the race, with nothing stood in.
#include <memory>

#include "CampeonatoFixture.h"
#include "PilotoPruebas.h"
#include "frontend/EscenaResumenGP.h"
#include "gui/FormatoDinero.h"
#include "state/ClavesGuardado.h"

using namespace campeonato_test;

namespace {

class CarreraRealTest : public CampeonatoTest {};

TEST_F(CarreraRealTest, TheStartButtonRunsTheSavedCircuitAndItsEndOpensTheSummaryWithThePrize) {
    constexpr int kItalia = 11;  // the shortest lap of the season
    store().setInt(ClavesGuardado::circuito_siguiente_mundial, kItalia);
    store().setInt(ClavesGuardado::estado_mundial, 1);
    VariablesGlobales::numero_vueltas_seleccionadas = 1;  // one lap keeps the run short
    VariablesGlobales::modo_juego = std::string(VariablesGlobales::modo_campeonato_mundial);
    engine.input().addSource(std::make_unique<PilotoPruebas>());
    const int dinero = VariablesGlobales::GetDinero();

    Abrir("ESCENA_ESTRATEGIA_CARRERA");
    Tap("boton_continuar");
    Ir("boton_comenzar_carrera", "CIRCUITO_ITALIA");
    ASSERT_NE(engine.scene().findWithTag("Player"), nullptr);
    ASSERT_TRUE(HastaEscena("ESCENA_RESUMEN_GP", 240)) << "the race ends and hands over to the summary";
    Frames(30);

    const int puesto = VariablesGlobales::posicion_player_ultima_carrera;
    ASSERT_GE(puesto, 0);
    ASSERT_LE(puesto, 11);
    const int premio = puesto == 0 ? 100000 : puesto == 1 ? 50000 : puesto == 2 ? 25000 : 10000;
    EXPECT_EQ(VariablesGlobales::GetDinero(), dinero + premio);
    EXPECT_EQ(Texto("guitext_posicion")->text,
              TextoJuego::posicion + ": <color=#ffff00>" + std::to_string(puesto + 1) + "</color>");
    EXPECT_EQ(Texto("guitext_dinero")->text, gui::FormatearDinero(dinero + premio));
    EXPECT_EQ(store().getInt(ClavesGuardado::PuntuacionPlayer(0, kItalia), -1), EscenaResumenGP::PuntosPorPuesto(puesto));
    EXPECT_EQ(store().getInt(ClavesGuardado::circuito_siguiente_mundial, 0), kItalia + 1);
    Ir("boton_menu_principal", "MENU_PRINCIPAL");
}

}  // namespace
