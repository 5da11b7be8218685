// The GP summary opened as the race controller leaves it: prize money, place,
// points and cup by result, the wear of one Grand Prix, the podium, and after
// the season's last race the title and its trophies.
#include "CampeonatoFixture.h"
#include "frontend/Dinero.h"
#include "frontend/GestionadorTrofeosCampeonatoGanado.h"
#include "gui/FormatoDinero.h"
#include "state/ClavesGuardado.h"

using namespace campeonato_test;

namespace {

// Puts the globals and saved data in the state a finished race leaves, opens the summary and
// compares money, texts, wear, podium and title. Opening the scene is what pays the prize, wears
// the car and counts the title, so everything has to be set before AbrirResumen, and each opening
// pays again. The later tests follow the button to the championship summary or open it and the
// trophy cabinet directly, with the number of titles taken from the store.
class ResumenGPTest : public CampeonatoTest {
protected:
    // puesto counts from 0, so a win is 0 and is shown on screen as 1.
    void Resultado(int puesto, bool abandono) {
        VariablesGlobales::posicion_player_ultima_carrera = puesto;
        VariablesGlobales::abandonar_carrera = abandono;
    }
    void AbrirResumen() {
        Abrir("ESCENA_RESUMEN_GP");
        Frames(30);
    }
    // Only the value stands inside the colour tag, so comparing with this line checks the markup
    // as well as the number.
    std::string Linea(const std::string& titulo, const std::string& valor) {
        return titulo + ": <color=#ffff00>" + valor + "</color>";
    }
    // Saved points of a season at its last race: each car's total on circuit 0.
    void Temporada(int player, int mejor_rival) {
        // State 2 makes the summary treat the race as the season's last; with state 1 no title is
        // decided.
        store().setInt("Estado_Mundial", 2);
        store().setInt(ClavesGuardado::PuntuacionPlayer(0, 0), player);
        store().setInt(ClavesGuardado::PuntuacionPlayer(7, 0), mejor_rival);
        // Car 3 stays one point behind car 7, so the rival to beat is always the value passed in.
        // Its points lie under another circuit, 17.
        store().setInt(ClavesGuardado::PuntuacionPlayer(3, 17), mejor_rival - 1);
    }
};

TEST_F(ResumenGPTest, PrizeMoneyPlacePointsAndCupFollowTheResult) {
    struct Caso {
        const char* nombre;
        int puesto;
        bool abandono;
        int dinero, puesto_visto, puntos;
        const char* copa;
    };
    // The last two cases share place 11 and differ only in the retirement flag: giving up pays
    // nothing, a crash still pays 10000. Tenth place shows that prize money does not depend on
    // scoring points.
    const Caso casos[] = {
        {"win", 0, false, 100000, 1, 25, "Frontend/CopaOro"},
        {"second", 1, false, 50000, 2, 18, "Frontend/CopaPlata"},
        {"third", 2, false, 25000, 3, 15, "Frontend/CopaBronce"},
        {"fourth", 3, false, 10000, 4, 10, "Frontend/CopaVacia"},
        {"tenth", 9, false, 10000, 10, 0, "Frontend/CopaVacia"},
        {"retirement", 11, true, 0, 12, 0, "Frontend/CopaVacia"},
        {"fatal crash", 11, false, 10000, 12, 0, "Frontend/CopaVacia"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        // The prize is added to the balance, so each case starts again from 50000; a win then ends
        // at 150000.
        VariablesGlobales::SetDinero(50000);
        Resultado(c.puesto, c.abandono);
        AbrirResumen();
        EXPECT_EQ(VariablesGlobales::GetDinero(), 50000 + c.dinero);
        EXPECT_EQ(Texto("guitext_dinero_conseguido")->text,
                  Linea(TextoJuego::dinero_ganado, gui::FormatearDinero(c.dinero)));
        EXPECT_EQ(Texto("guitext_dinero_total")->text,
                  Linea(TextoJuego::dinero_total, gui::FormatearDinero(50000 + c.dinero)));
        EXPECT_EQ(Texto("guitext_posicion")->text, Linea(TextoJuego::posicion, std::to_string(c.puesto_visto)));
        EXPECT_EQ(Texto("guitext_puntos")->text, Linea(TextoJuego::puntos_conseguidos, std::to_string(c.puntos)));
        EXPECT_EQ(Textura("guitexture_fondo_copa")->texture, engine.texture(c.copa));
        EXPECT_EQ(Texto("guitext_dinero")->text, gui::FormatearDinero(50000 + c.dinero)) << "the top bar's money";
    }
}

TEST_F(ResumenGPTest, MoneyNearTheIntLimitStopsThereInsteadOfWrapping) {
    // A win adds 100000, which would make 2147500000, that is 16353 above the largest int.
    VariablesGlobales::SetDinero(2147400000);
    Resultado(0, false);
    AbrirResumen();
    EXPECT_EQ(VariablesGlobales::GetDinero(), 2147483647);
    // The lower end is held too: the sum would be -2147493000. The limit is written as a
    // subtraction because 2147483648 does not fit in an int literal.
    EXPECT_EQ(frontend::SumarDinero(-2147483000, -10000), -2147483647 - 1);
    EXPECT_EQ(frontend::SumarDinero(-1500, 10000), 8500);
}

TEST_F(ResumenGPTest, OneGrandPrixWearsEveryPartAboveFiftyByFiveToSeven) {
    // 51 and 50 stand on either side of the threshold. The value before the race decides: 51 wears
    // down to between 44 and 46, while 50 stays as it is.
    const int antes[5] = {100, 51, 50, 20, 73};
    for (int i = 0; i < 5; ++i) VariablesGlobales::SetEstadoMantenimiento(i, antes[i], 1);
    VariablesGlobales::SetEstadoMantenimiento(0, 100, 0);
    VariablesGlobales::SetCocheSeleccionado(1);
    Resultado(5, false);
    AbrirResumen();
    for (int i = 0; i < 5; ++i) {
        const int despues = VariablesGlobales::GetEstadoMantenimiento(i, 1);
        if (antes[i] > 50) {
            // The loss is checked as a range, since it may be any value from 5 to 7.
            EXPECT_GE(antes[i] - despues, 5) << "part " << i;
            EXPECT_LE(antes[i] - despues, 7) << "part " << i;
        } else {
            EXPECT_EQ(despues, antes[i]) << "part " << i;
        }
    }
    EXPECT_EQ(VariablesGlobales::GetEstadoMantenimiento(0, 0), 100) << "only the selected car wears";
}

TEST_F(ResumenGPTest, ThePodiumShowsNamesAndPortraitsAndAPlayerIconOutOfRangeShowsTheFirst) {
    // Car indices from first to third place: car 4, the player as 0, and car 11. The names are
    // looked up by these indices, so "Zoe" is saved for car 4 while car 11 falls back to its
    // default name.
    VariablesGlobales::array_indice_pilotos_ganadores = {4, 0, 11};
    store().setString(ClavesGuardado::NombrePilotoIA(4), "Zoe");
    // No portrait exists for 37, so the podium has to fall back to icon 0.
    VariablesGlobales::SetIndiceIconoPlayer(37);
    Resultado(1, false);
    AbrirResumen();
    EXPECT_EQ(Texto("guitext_primero")->text, "Zoe");
    EXPECT_EQ(Texto("guitext_segundo")->text, "") << "no name saved yet";
    EXPECT_EQ(Texto("guitext_tercero")->text, "Ivan");
    EXPECT_EQ(Textura("guitexture_segundo")->texture, engine.texture("Frontend/IconoPlayer_0"));
    EXPECT_NE(Textura("guitexture_primero")->texture, nullptr);
}

TEST_F(ResumenGPTest, TheLastRaceDecidesTheTitleAndATieWithTheLeaderWins) {
    struct Caso {
        int player, rival;
        bool ganado;
    };
    for (Caso c : {Caso{250, 250, true}, Caso{249, 250, false}, Caso{251, 250, true}}) {
        SCOPED_TRACE(std::to_string(c.player) + " against " + std::to_string(c.rival));
        // This global outlives the scene, so a title won in the case before must not count in the
        // next one.
        VariablesGlobales::campeonato_ganado = false;
        store().setInt("CampeonatosGanados", 2);
        Temporada(c.player, c.rival);
        // The win adds nothing to the saved totals here: 249 against 250 still loses, although a
        // first place is worth 25 points.
        Resultado(0, false);
        AbrirResumen();
        EXPECT_EQ(VariablesGlobales::campeonato_ganado, c.ganado);
        EXPECT_EQ(store().getInt("CampeonatosGanados", 0), c.ganado ? 3 : 2);
        Ir("boton_menu_principal", "ESCENA_RESUMEN_CAMPEONATO");
        // Trophies count from 0, so the third title shows trofeo_2; a lost season leaves the count
        // at 2 and shows none.
        EXPECT_EQ(Objeto("trofeo_2") != nullptr, c.ganado) << "the third title's trophy";
        EXPECT_EQ(Objeto("iconoTriste") != nullptr, !c.ganado);
        EXPECT_EQ(Objeto("Particulas") != nullptr, c.ganado);
        EXPECT_EQ(Texto("guitext_mensaje_final_campeonato")->text,
                  c.ganado ? TextoJuego::mensaje_final_campeonato_ganado : TextoJuego::mensaje_final_campeonato_no_ganado);
        Ir("boton_menu_principal", "MENU_PRINCIPAL");
    }
}

TEST_F(ResumenGPTest, BeforeTheLastRaceNoTitleIsCountedAndTheSummaryLeadsToTheMenu) {
    store().setInt("Estado_Mundial", 1);
    // 400 points with no rival saved would be enough for the title, so only the state 1 above
    // prevents it.
    store().setInt(ClavesGuardado::PuntuacionPlayer(0, 0), 400);
    Resultado(0, false);
    AbrirResumen();
    EXPECT_FALSE(VariablesGlobales::campeonato_ganado);
    EXPECT_EQ(store().getInt("CampeonatosGanados", 0), 0);
    Ir("boton_menu_principal", "MENU_PRINCIPAL");
}

TEST_F(ResumenGPTest, TheTrophyShownForEachTitleStaysInsideTheTable) {
    struct Caso {
        int titulos, longitud, indice;
    };
    // The index is the number of titles less one, held at the last trophy: 17 titles with 16
    // trophies give 15, and 3 titles with 2 trophies give 1. No titles or an empty table give -1.
    for (Caso c : {Caso{1, 16, 0}, Caso{16, 16, 15}, Caso{17, 16, 15}, Caso{40, 16, 15}, Caso{0, 16, -1},
                   Caso{3, 2, 1}, Caso{1, 0, -1}})
        EXPECT_EQ(GestionadorTrofeosCampeonatoGanado::IndiceTrofeo(c.titulos, c.longitud), c.indice)
            << c.titulos << " titles, " << c.longitud << " trophies";

    VariablesGlobales::campeonato_ganado = true;
    // Twenty titles would ask for index 19; the table ends at 15.
    store().setInt("CampeonatosGanados", 20);
    Abrir("ESCENA_RESUMEN_CAMPEONATO");
    EXPECT_NE(Objeto("trofeo_15"), nullptr) << "from the seventeenth title on, the last trophy";
}

TEST_F(ResumenGPTest, TheCabinetShowsOneTrophyPerTitle) {
    struct Caso {
        int titulos, vistos;
    };
    for (Caso c : {Caso{0, 0}, Caso{1, 1}, Caso{5, 5}, Caso{30, 16}}) {
        store().setInt("CampeonatosGanados", c.titulos);
        Abrir("ESCENA_TROFEOS");
        int vistos = 0;
        for (int i = 0; i < 16; ++i)
            if (Objeto("trofeo_" + std::to_string(i))) {
                // Together with the count below this proves there are no gaps: five different
                // indices, all below 5, can only be 0 to 4.
                EXPECT_LT(i, c.vistos) << "trophies in title order";
                ++vistos;
            }
        EXPECT_EQ(vistos, c.vistos) << c.titulos << " titles";
    }
}

}  // namespace
