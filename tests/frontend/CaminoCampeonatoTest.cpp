// The championship road end to end through the real menu scenes and the real
// race controller on the circuit stand-in: a whole season, and the qualifying
// road that leaves a grid slot for the next race.
#include "CampeonatoFixture.h"
#include "gui/FormatoDinero.h"
#include "state/ClavesGuardado.h"

using namespace campeonato_test;

namespace {

class CaminoCampeonatoTest : public CampeonatoTest {
protected:
    void SetUp() override { UsarCircuitoSimulado(); }

    // The main menu's championship button: the options of the next race.
    void AbrirOpciones() {
        // Loads the menu only when another scene is showing, so a menu reached by tapping is used
        // as it stands.
        if (Escena() != "MENU_PRINCIPAL") Abrir("MENU_PRINCIPAL");
        Ir("boton_continuar_mundial", "ESCENA_OPCIONES_CARRERA");
    }
    int Dinero() { return VariablesGlobales::GetDinero(); }
    int Mantenimiento(int i) { return VariablesGlobales::GetEstadoMantenimiento(i, 0); }
    // Counts by full name, so the prefix "icono_etapa_" does not also count the
    // "icono_etapa_completada_" icons.
    int Activos(const std::string& prefijo) {
        int n = 0;
        for (int i = 0; i < 18; ++i)
            if (eng::Object* o = Objeto(prefijo + std::to_string(i)); o && o->activeInHierarchy()) ++n;
        return n;
    }
    // From the strategy scene's start to the GP summary, in big steps.
    void CorrerHastaResumen() {
        Tap("boton_continuar");
        Frames(2);
        // A failed ASSERT leaves only this helper; the calling test carries on with its own
        // checks.
        ASSERT_TRUE(Activo("VideoRecompensa")) << "continue shows the offer and the start";
        Tap("boton_comenzar_carrera");
        // At most 400 steps of 0.1 s, so a race that never ends fails after 40 s of game time.
        for (int i = 0; i < 400 && Escena() != "ESCENA_RESUMEN_GP"; ++i) Frames(1, 0.1f);
        ASSERT_EQ(Escena(), "ESCENA_RESUMEN_GP");
        Frames(30);  // past the money display's pop
    }
};

TEST_F(CaminoCampeonatoTest, AWholeSeasonPaysEveryRaceAndCountsTheTitleAtTheEnd) {
    // Race r's place: wins, a fourth place and a retirement.
    auto Puesto = [](int r) { return r == 4 ? 3 : 0; };
    // The retirement overrides the place that Puesto gives for this race, which would otherwise be
    // a win.
    const int retirada = 9;
    for (int r = 0; r < 18; ++r) {
        SCOPED_TRACE("race " + std::to_string(r));
        AbrirOpciones();
        // Tapped for the first race only; the check below then shows in the other 17 that the
        // choice is kept.
        if (r == 0) Tap("boton_10_vuelta");
        EXPECT_TRUE(Visible("simbolo_activo_10_vuelta"));
        Ir("boton_continuar", "ESCENA_OPCIONES_POSICIONADO_PLAYER");
        Tap("boton_aleatorio_vuelta");
        Ir("boton_continuar", "ESCENA_ESTRATEGIA_CARRERA");
        EXPECT_EQ(Texto("guitext_proxima_carrera")->text, std::string(VariablesGlobales::tabla_circuitos[r].nombre));
        // Finished and coming stages always add up to 18: before race 4 there are 4 and 14.
        EXPECT_EQ(Activos("icono_etapa_completada_"), r);
        EXPECT_EQ(Activos("icono_etapa_"), 18 - r) << "the stages to come";

        guion.final = r == retirada ? GuionCarrera::Final::Abandono : GuionCarrera::Final::Puesto;
        // For place 3 over 10 laps the feeder gives opponents 1 to 3 a count of 105, the player
        // 101 and the others 95, so the player comes fourth.
        guion.puesto = Puesto(r);
        guion.segundos = 1;
        // Money and wear are read before the race, since the checks below compare differences.
        const int dinero = Dinero();
        const int motor = Mantenimiento(0);
        CorrerHastaResumen();
        ASSERT_EQ(guion.escena_vista, VariablesGlobales::tabla_circuitos[r].escena);

        // A win pays 100000, the fourth place in race 4 pays 10000 and the retirement in race 9
        // nothing.
        const int premio = r == retirada ? 0 : Puesto(r) == 0 ? 100000 : 10000;
        EXPECT_EQ(Dinero(), dinero + premio);
        EXPECT_NE(Texto("guitext_dinero_conseguido")->text.find(gui::FormatearDinero(premio) + "</color>"),
                  std::string::npos);
        // Places count from 0 in the script and from 1 on screen, so 3 shows as 4; a retirement
        // shows as 12, the last place.
        const int puesto_visto = r == retirada ? 12 : Puesto(r) + 1;
        // The enclosing > and < keep a 1 from matching inside a 12.
        EXPECT_NE(Texto("guitext_posicion")->text.find(">" + std::to_string(puesto_visto) + "<"), std::string::npos);
        const bool oro = r != retirada && Puesto(r) == 0;
        EXPECT_EQ(Textura("guitexture_fondo_copa")->texture,
                  engine.texture(oro ? "Frontend/CopaOro" : "Frontend/CopaVacia"));
        // The value before the race decides: a part at 51 still loses 5 to 7 and may end below 50,
        // while one at 50 or less stays as it was.
        if (motor > 50) {
            EXPECT_GE(motor - Mantenimiento(0), 5);
            EXPECT_LE(motor - Mantenimiento(0), 7);
        } else {
            EXPECT_EQ(Mantenimiento(0), motor) << "worn parts stop wearing at 50";
        }
        // After the last race the same button leads to the championship summary, so that tap is
        // made outside the loop.
        if (r < 17) {
            Ir("boton_menu_principal", "MENU_PRINCIPAL");
        }
    }
    Ir("boton_menu_principal", "ESCENA_RESUMEN_CAMPEONATO");
    EXPECT_EQ(store().getInt("CampeonatosGanados", 0), 1);
    // The state is 2 after the last race and 0 once the options of a new season open.
    EXPECT_EQ(store().getInt("Estado_Mundial", 0), 2);
    EXPECT_TRUE(Activo("trofeo_0"));
    EXPECT_FALSE(Activo("trofeo_1"));
    EXPECT_TRUE(Activo("Particulas"));
    EXPECT_EQ(Texto("guitext_mensaje_final_campeonato")->text, TextoJuego::mensaje_final_campeonato_ganado);
    EXPECT_EQ(store().getInt("CarrerasDisputadas", 0), 18);
    Ir("boton_menu_principal", "MENU_PRINCIPAL");
    Ir("boton_trofeos", "ESCENA_TROFEOS");
    EXPECT_TRUE(Activo("trofeo_0"));
    EXPECT_FALSE(Activo("trofeo_1"));

    // A new season: state, next circuit and points start over; money and titles stay.
    Ir("boton_menu_principal", "MENU_PRINCIPAL");
    const int dinero = Dinero();
    AbrirOpciones();
    // The default of -1 makes a missing key fail instead of passing for a 0.
    EXPECT_EQ(store().getInt("Estado_Mundial", -1), 0);
    EXPECT_EQ(store().getInt(ClavesGuardado::circuito_siguiente_mundial, -1), 0);
    EXPECT_EQ(store().getInt(ClavesGuardado::PuntuacionPlayer(0, 3), -1), 0);
    EXPECT_EQ(Dinero(), dinero);
    EXPECT_EQ(store().getInt("CampeonatosGanados", 0), 1);
}

TEST_F(CaminoCampeonatoTest, QualifyingLeavesAGridSlotThatTheNextRaceUsesAndClears) {
    store().setInt(ClavesGuardado::estado_mundial, 1);  // a season under way, at its fourth race
    store().setInt(ClavesGuardado::circuito_siguiente_mundial, 3);
    AbrirOpciones();
    Ir("boton_continuar", "ESCENA_OPCIONES_POSICIONADO_PLAYER");
    EXPECT_EQ(VariablesGlobales::modo_juego, VariablesGlobales::modo_campeonato_mundial)
        << "the scene's starting choice is the random slot";
    Tap("boton_carrera_clasificacion");
    EXPECT_EQ(VariablesGlobales::modo_juego, VariablesGlobales::modo_clasificacion);
    EXPECT_TRUE(Visible("simbolo_activo_carrera_clasificacion"));
    EXPECT_FALSE(Visible("simbolo_activo_aleatorio"));
    Ir("boton_continuar", "ESCENA_ESTRATEGIA_CARRERA");
    EXPECT_EQ(Texto("guitext_proxima_carrera")->text, "Canada\n(Classification)");
    EXPECT_EQ(VariablesGlobales::clima, Clima::soleado) << "qualifying is never wet";
    EXPECT_EQ(VariablesGlobales::neumaticos_seleccionados, 2);

    guion.final = GuionCarrera::Final::MejorVuelta;
    // 70 s of racing fit in the loop below, which allows 1200 steps of 0.1 s, or 120 s.
    guion.segundos = 70;
    Tap("boton_continuar");
    Tap("boton_comenzar_carrera");
    for (int i = 0; i < 1200 && Escena() != "MENU_PRINCIPAL"; ++i) Frames(1, 0.1f);
    ASSERT_EQ(Escena(), "MENU_PRINCIPAL") << "qualifying ends through the intermediate scene";
    EXPECT_EQ(guion.escena_vista, "CIRCUITO_CANADA");
    EXPECT_EQ(guion.modo_visto, VariablesGlobales::modo_clasificacion);
    const int hueco = VariablesGlobales::posicion_salida_player;
    // A held slot lies between 0 and 11 for the twelve cars; -1 means that none is held.
    ASSERT_GE(hueco, 0);
    ASSERT_LE(hueco, 11);
    EXPECT_EQ(store().getInt(ClavesGuardado::circuito_siguiente_mundial, 0), 3) << "qualifying saves no progress";

    // With the slot held, continue skips the starting position, and sets the
    // championship mode although qualifying was the last choice made.
    AbrirOpciones();
    // Written after the options have opened, so the championship mode seen next must be set on the
    // way to the strategy scene.
    VariablesGlobales::modo_juego = std::string(VariablesGlobales::modo_clasificacion);
    Ir("boton_continuar", "ESCENA_ESTRATEGIA_CARRERA");
    EXPECT_EQ(VariablesGlobales::modo_juego, VariablesGlobales::modo_campeonato_mundial);
    EXPECT_EQ(Texto("guitext_proxima_carrera")->text, "Canada");
    guion.final = GuionCarrera::Final::Puesto;
    guion.puesto = 1;
    guion.segundos = 1;
    CorrerHastaResumen();
    EXPECT_EQ(guion.hueco_visto, hueco) << "the race starts from the qualifying slot";
    EXPECT_EQ(VariablesGlobales::posicion_salida_player, -1);
    EXPECT_EQ(store().getInt(ClavesGuardado::circuito_siguiente_mundial, 0), 4);
}

TEST_F(CaminoCampeonatoTest, BackFromTheStrategySceneDependsOnTheGridSlot) {
    struct Caso {
        int hueco;
        const char* destino;
    };
    // With no slot held, back returns to the choice of starting position; with slot 4 held that
    // scene was skipped, so back goes to the race options.
    for (Caso c : {Caso{-1, "ESCENA_OPCIONES_POSICIONADO_PLAYER"}, Caso{4, "ESCENA_OPCIONES_CARRERA"}}) {
        VariablesGlobales::posicion_salida_player = c.hueco;
        Abrir("ESCENA_ESTRATEGIA_CARRERA");
        Ir("boton_atras", c.destino);
    }
}

}  // namespace
