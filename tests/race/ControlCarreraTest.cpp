// Race control in a championship race: laps, live position, the last-lap
// banner, the final order and everything the end of the race saves.
#include <set>

#include "CircuitoFixture.h"
#include "engine/audio/AudioDevice.h"
#include "engine/core/Random.h"
#include "state/ClavesGuardado.h"

using namespace carrera_test;

namespace {

class ControlCarreraTest : public CircuitoTest {
protected:
    // The circuit is saved before the load so that the race starts as circuit 4, the number under
    // which later tests look for the points. Tests that need another career or circuit change the
    // store and load again.
    void SetUp() override {
        store().setInt("CircuitoSiguienteMundial", 4);
        store().commit();
        Cargar(VariablesGlobales::modo_campeonato_mundial);
        HastaLaSalida();
    }
    // The player's counter raised one gate per frame up to `hasta`, the others unchanged.
    void PlayerHasta(int hasta) {
        while (Contador(0) < hasta && !logic->GetFinalCarrera()) Paso({{0, Contador(0) + 1}});
    }
    // Every opponent set to `valor`.
    static void Rivales(int valor) {
        // Starts at 1 because index 0 is the player, whose counter drives laps and the end of the
        // race.
        for (int d = 1; d < 12; ++d) Contador(d) = valor;
    }
    // coche is a car index as used by the counters: 0 for the player, 1 to 11 for the opponents.
    std::string Puntos(int coche, int circuito) { return ClavesGuardado::PuntuacionPlayer(coche, circuito); }
};

TEST_F(ControlCarreraTest, LapsCountFromTheStartFinishGateAndTheLastLapIsAnnounced) {
    EXPECT_EQ(logic->GetLap(), 1);
    EXPECT_EQ(logic->GetPosicionCarreraPlayer(), 12) << "until the player's first gate";
    struct Caso {
        int contador, vuelta;
    };
    // The lap is (counter - 1) / 10 + 1 in whole numbers: 10 gives 1, 11 gives 2, 90 gives 9.
    // Cases must rise, since PlayerHasta never lowers the counter.
    for (Caso c : {Caso{1, 1}, Caso{10, 1}, Caso{11, 2}, Caso{20, 2}, Caso{21, 3}, Caso{90, 9}}) {
        PlayerHasta(c.contador);
        EXPECT_EQ(logic->GetLap(), c.vuelta) << "counter " << c.contador;
    }
    EXPECT_FALSE(MensajeVisible());
    PlayerHasta(91);  // lap 10 of 10 begins
    EXPECT_EQ(logic->GetLap(), 10);
    EXPECT_TRUE(MensajeVisible());
    EXPECT_EQ(Mensaje(), TextoJuego::ultima_vuelta);
    frames(static_cast<int>(3 / kDt), kDt);
    EXPECT_FALSE(MensajeVisible()) << "the banner stays 3 s";
    // 100 is still lap 10, one gate short. The race ends at 101, when the start/finish gate is
    // crossed again and the lap reads 11, one more than the race has.
    PlayerHasta(100);
    EXPECT_FALSE(logic->GetFinalCarrera());
    PlayerHasta(101);
    EXPECT_EQ(logic->GetLap(), 11);
    EXPECT_TRUE(logic->GetFinalCarrera());
}

TEST_F(ControlCarreraTest, SeveralGatesWithinOneFrameAreAllCounted) {
    struct Caso {
        int desde, hasta, vuelta;
        bool aviso;  // the last-lap banner shows
    };
    // The jumps are chosen for what they step over: 20 to 31 passes two lap changes, at 21 and 31,
    // and so goes from lap 2 to 4; 89 to 92 passes 91, where the banner must appear even though no
    // frame ever shows that value.
    for (Caso c : {Caso{0, 2, 1, false}, Caso{10, 12, 2, false}, Caso{20, 31, 4, false}, Caso{89, 92, 10, true}}) {
        SCOPED_TRACE(c.desde);
        // Brings the counter to the starting value in a frame of its own, so that the next call
        // holds just the jump being tested.
        Paso({{0, c.desde}});
        Paso({{0, c.hasta}});
        EXPECT_EQ(logic->GetLap(), c.vuelta);
        // i stands at the next value awaited: 13 after a jump to 12. A lower number would mean
        // that gates were left for a later frame.
        EXPECT_EQ(logic->i, c.hasta + 1) << "every pending value is processed";
        EXPECT_EQ(MensajeVisible(), c.aviso);
    }
    // Steps over 100, so the end cannot depend on seeing the last gate in a frame of its own.
    Paso({{0, 99}});
    Paso({{0, 101}});
    EXPECT_TRUE(logic->GetFinalCarrera()) << "a jump across the finish still ends the race";
}

TEST_F(ControlCarreraTest, LivePositionChangesOnlyAtThePlayersGates) {
    struct Caso {
        int player;
        std::vector<int> rivales;  // opponents 1.. in order, the rest at 0
        int posicion;
    };
    // The position is 1 plus the opponents whose count is at least the player's. With the player
    // at 2 against 2, 3 and 1, two are ahead, giving 3; with the player at 4, the cars at 4 and 10
    // are ahead, again 3.
    const std::vector<Caso> casos = {
        {1, {}, 1},
        {2, {2, 3, 1}, 3},                                 // equal counts are ahead of the player
        {3, {5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5}, 12},
        {4, {4, 3, 3, 3, 3, 3, 3, 3, 3, 3, 10}, 3},
    };
    for (const Caso& c : casos) {
        // Clears what the previous case left, since a case lists just its leading opponents.
        Rivales(0);
        for (std::size_t k = 0; k < c.rivales.size(); ++k) Contador(static_cast<int>(k) + 1) = c.rivales[k];
        Paso({{0, c.player}});
        EXPECT_EQ(logic->GetPosicionCarreraPlayer(), c.posicion) << "player at " << c.player;
    }
    // The opponents' counters alone must not move the shown position: it keeps the 3 of the last
    // case until the player reaches gate 5, where eleven cars at 50 make it 12.
    Rivales(50);  // everyone overtakes between two of the player's gates
    frames(4, kDt);
    EXPECT_EQ(logic->GetPosicionCarreraPlayer(), 3);
    Paso({{0, 5}});
    EXPECT_EQ(logic->GetPosicionCarreraPlayer(), 12);
}

TEST_F(ControlCarreraTest, FinalOrderByCountsWithTiesToTheHigherCarIndex) {
    struct Caso {
        std::array<int, 12> contadores;
        // Indexed by car and holding places counted from 0, not a list of cars in finishing order.
        std::array<int, 12> puestos;
    };
    // Third case traced: cars 0 and 5 tie at 101, so car 5 takes place 0 and car 0 place 1; car 11
    // with 3 takes place 2; the cars at zero follow from car 10 in place 3 down to car 1 in place
    // 11.
    const Caso casos[] = {
        {{101, 100, 99, 98, 97, 96, 95, 94, 93, 92, 91, 90}, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}},
        {{50, 50, 50, 50, 50, 50, 50, 50, 50, 50, 50, 50}, {11, 10, 9, 8, 7, 6, 5, 4, 3, 2, 1, 0}},
        {{101, 0, 0, 0, 0, 101, 0, 0, 0, 0, 0, 3}, {1, 11, 10, 9, 8, 0, 7, 6, 5, 4, 3, 2}},
        {{7, 9, 9, 1, 1, 1, 1, 1, 1, 1, 1, 1}, {2, 1, 0, 11, 10, 9, 8, 7, 6, 5, 4, 3}},
    };
    for (const Caso& c : casos) {
        // The counters are written and the order computed without running a frame, so no lap or
        // finish handling gets in between.
        GameLogic::array_variables_contador = c.contadores;
        logic->EstablecerPosicionesFinalCarrera();
        EXPECT_EQ(logic->array_posiciones_finales_players, c.puestos);
    }
}

TEST_F(ControlCarreraTest, RetirementPutsThePlayerLastAndTheFirstFourOpponentsAhead) {
    for (std::uint64_t semilla = 1; semilla <= 50; ++semilla) {
        // Fixed seeds make a failure repeatable, and fifty of them check that the limits below
        // hold for many draws rather than for one.
        eng::Random::seed(semilla);
        // With all counters equal, the tie rule alone would put cars 1 to 4 in places 10 to 7.
        // Finding them in places 0 to 3 therefore proves that the reordering took effect.
        GameLogic::array_variables_contador.fill(77);
        logic->ReordenarPosicionesPorAbandonoPlayer();
        // Must follow the reordering, because the places checked below are read after this call.
        logic->EstablecerPosicionesFinalCarrera();
        const auto& p = logic->array_posiciones_finales_players;
        EXPECT_EQ(p[0], 11);
        std::set<int> todos(p.begin(), p.end());
        EXPECT_EQ(todos.size(), 12u) << "every place given once";
        for (int d = 1; d <= 4; ++d) EXPECT_LT(p[d], 4) << "car " << d;
        for (int d = 5; d <= 11; ++d) EXPECT_TRUE(p[d] >= 4 && p[d] <= 10) << "car " << d;
    }
}

struct CasoFinal {
    const char* nombre;
    // Entry 0 is not copied to the counters: the player gets there by Paso, so that the finish is
    // detected in a frame as in a real race.
    std::array<int, 12> contadores;  // at the player's finish (player 101)
    int puesto;
    // Null for places below the podium, where no such key may appear among the saved changes.
    const char* contador_podio;      // career counter of the place, or none
};

TEST_F(ControlCarreraTest, TheEndSavesTheWholeResultInItsFrameAndOpensTheSummaryAfterFiveSeconds) {
    // Ties at the finish go against the player, as car 0 is the lowest index: in "tie lost" car 5
    // also has 101 and wins; in "last" car 11 with 101 is the eleventh car ahead.
    const CasoFinal casos[] = {
        {"win", {101, 100, 99, 98, 97, 96, 95, 94, 93, 92, 91, 90}, 0, "CarrerasGanadas"},
        {"tie lost", {101, 100, 99, 98, 97, 101, 95, 94, 93, 92, 91, 90}, 1, "SegundosPuestos"},
        {"third", {101, 103, 99, 98, 97, 96, 95, 94, 93, 92, 91, 102}, 2, "TercerosPuestos"},
        {"eighth", {101, 102, 102, 102, 102, 102, 102, 102, 90, 90, 90, 90}, 7, nullptr},
        {"last", {101, 110, 110, 110, 110, 110, 110, 110, 110, 110, 110, 101}, 11, nullptr},
    };
    for (const CasoFinal& c : casos) {
        SCOPED_TRACE(c.nombre);
        // Without a new store the career counters would add up from case to case, and the expected
        // value of 1 would hold just for the first.
        engine.setStore(eng::Store::inMemory());  // each case from a fresh career
        // Any valid slot will do; it is held so that the reset to -1 after the finish can be seen.
        VariablesGlobales::posicion_salida_player = 3;
        store().setInt("CircuitoSiguienteMundial", 4);
        store().setInt("PuntosTotalesGlobales", 40);
        store().commit();
        Cargar(VariablesGlobales::modo_campeonato_mundial);
        HastaLaSalida();
        // Stops one gate short, so the snapshot that follows is taken before the end and the next
        // Paso alone accounts for the differences.
        PlayerHasta(100);
        const Volcado antes = Volcar(store());
        // Set before the player's last gate, because the final order is taken from the counters in
        // that same frame.
        for (int d = 1; d < 12; ++d) Contador(d) = c.contadores[d];
        Paso({{0, 101}});
        ASSERT_TRUE(logic->GetFinalCarrera());

        const int puntos[12] = {25, 18, 15, 10, 8, 6, 4, 2, 1, 0, 0, 0};
        Volcado esperado;
        // All twelve cars get an entry, those with 0 points included. The places come from the
        // logic itself; the player's is checked separately against the case further down.
        for (int d = 0; d < 12; ++d) esperado[Puntos(d, 4)] = Entero(puntos[logic->array_posiciones_finales_players[d]]);
        // The total shows up as a difference only when it changes: eighth place makes it 42, while
        // last place leaves it at 40 and must not be listed.
        if (puntos[c.puesto] > 0) esperado["PuntosTotalesGlobales"] = Entero(40 + puntos[c.puesto]);
        esperado["CarrerasDisputadas"] = Entero(1);
        if (c.contador_podio) esperado[c.contador_podio] = Entero(1);
        esperado["Estado_Mundial"] = Entero(1);
        esperado["CircuitoSiguienteMundial"] = Entero(5);
        // Compares the whole set of changes, so an extra key saved by the end of the race fails
        // the test just as a missing one does.
        EXPECT_EQ(Diferencia(antes, Volcar(store())), esperado);

        EXPECT_EQ(VariablesGlobales::posicion_player_ultima_carrera, c.puesto);
        EXPECT_EQ(VariablesGlobales::posicion_salida_player, -1);
        // Here the table runs the other way, from place to car, so looking its car up in the final
        // places must lead back to p.
        for (int p = 0; p < 3; ++p)
            EXPECT_EQ(logic->array_posiciones_finales_players[VariablesGlobales::array_indice_pilotos_ganadores[p]], p);
        EXPECT_EQ(Mensaje(), "Finish  " + std::to_string(c.puesto + 1) + " " + GUICarrera::SufijoPuesto(c.puesto));
        EXPECT_FALSE(VariablesGlobales::reproducir_musica_menus);

        // Stops one frame before the 5 s are up, which pins the scene change to the exact frame
        // run below.
        frames(static_cast<int>(5 / kDt) - 1, kDt);
        EXPECT_EQ(scene().name(), "CIRCUITO_PRUEBA_LOGICA");
        EXPECT_TRUE(Diferencia(antes, Volcar(store())) == esperado) << "nothing more is saved in the wait";
        frames(1, kDt);
        EXPECT_EQ(scene().name(), "ESCENA_RESUMEN_GP");
        EXPECT_TRUE(VariablesGlobales::reproducir_musica_menus);
    }
}

TEST_F(ControlCarreraTest, RetirementAndFatalCrashEndTheRaceAtOnceWithNoPoints) {
    for (bool choque : {false, true}) {
        SCOPED_TRACE(choque ? "fatal crash" : "retirement");
        engine.setStore(eng::Store::inMemory());
        store().setInt("CircuitoSiguienteMundial", 4);
        store().commit();
        Cargar(VariablesGlobales::modo_campeonato_mundial);
        HastaLaSalida();
        PlayerHasta(37);
        // The player leads 37 to 30, so counters alone would make this a win; last place can come
        // only from the retirement.
        Rivales(30);
        const Volcado antes = Volcar(store());
        (choque ? VariablesGlobales::impacto_mortal : VariablesGlobales::abandonar_carrera) = true;
        frames(1, kDt);
        ASSERT_TRUE(logic->GetFinalCarrera());
        EXPECT_EQ(VariablesGlobales::posicion_player_ultima_carrera, 11);
        const Volcado d = Diferencia(antes, Volcar(store()));
        // at() throws when the key is missing, so the 0 points must really have been saved and not
        // merely be absent.
        EXPECT_EQ(d.at(Puntos(0, 4)), Entero(0));
        // The default of -1 separates a stored 0 from a key that was never written.
        EXPECT_EQ(store().getInt("PuntosTotalesGlobales", -1), 0) << "0 points add nothing";
        EXPECT_EQ(d.at("Abandonos"), Entero(1));
        EXPECT_EQ(d.at("CarrerasDisputadas"), Entero(1));
        for (const char* podio : {"CarrerasGanadas", "SegundosPuestos", "TercerosPuestos"}) EXPECT_EQ(d.count(podio), 0u);
        for (int k = 1; k <= 4; ++k) EXPECT_LT(logic->array_posiciones_finales_players[k], 4);
        EXPECT_EQ(Mensaje(), choque ? "Critic collision" : "Finish  12 th");
        // The message is examined a quarter of a second before the change, as gui belongs to the
        // circuit scene and cannot be read once that is replaced.
        frames(static_cast<int>(4.75f / kDt), kDt);
        if (choque) {
            EXPECT_TRUE(gui->texto_mensaje->object().activeSelf()) << "the crash message stays for 10 s";
            EXPECT_EQ(Mensaje(), "Critic collision");
        }
        frames(static_cast<int>(0.25f / kDt), kDt);
        EXPECT_EQ(scene().name(), "ESCENA_RESUMEN_GP") << "the scene changes after 5 s either way";
        // Both flags are static and outlive the scene, so they are lowered before the next pass
        // and after the last one.
        VariablesGlobales::abandonar_carrera = VariablesGlobales::impacto_mortal = false;
    }
}

TEST_F(ControlCarreraTest, TheChampionshipAdvancesByTheCircuitJustRaced) {
    struct Caso {
        int guardado;        // saved next circuit before the race
        int circuito_puntos; // circuit the points are saved under
        int estado, siguiente;
    };
    // The circuits run from 0 to 17. After 17 the state becomes 2 and the next circuit returns to
    // 0; 25 and -3 are out of range, so the race counts as circuit 0 and the next is 1.
    for (Caso c : {Caso{0, 0, 1, 1}, Caso{16, 16, 1, 17}, Caso{17, 17, 2, 0}, Caso{25, 0, 1, 1}, Caso{-3, 0, 1, 1}}) {
        SCOPED_TRACE(c.guardado);
        store().setInt("CircuitoSiguienteMundial", c.guardado);
        store().commit();
        Cargar(VariablesGlobales::modo_campeonato_mundial);
        HastaLaSalida();
        PlayerHasta(101);
        ASSERT_TRUE(logic->GetFinalCarrera());
        // The opponents stay at 0 after the load, so the player wins and 25 points mark the
        // circuit that was scored.
        EXPECT_EQ(store().getInt(Puntos(0, c.circuito_puntos), -1), 25);
        EXPECT_EQ(store().getInt("Estado_Mundial", -1), c.estado);
        EXPECT_EQ(store().getInt("CircuitoSiguienteMundial", -1), c.siguiente);
    }
}

TEST_F(ControlCarreraTest, LeavingDuringTheWaitKeepsTheCareerConsistent) {
    PlayerHasta(101);
    ASSERT_TRUE(logic->GetFinalCarrera());
    // Leaves in the middle of the 5 s wait. The values checked afterwards must therefore have been
    // saved at the finish, not when the summary opens.
    frames(static_cast<int>(2 / kDt), kDt);
    ASSERT_TRUE(engine.loadScene("MENU_PRINCIPAL"));  // the device Back key
    frames(1, kDt);
    ASSERT_EQ(scene().name(), "MENU_PRINCIPAL");
    EXPECT_EQ(store().getInt("CircuitoSiguienteMundial", -1), 5);
    EXPECT_EQ(store().getInt("Estado_Mundial", -1), 1);
    EXPECT_EQ(store().getInt("CarrerasDisputadas", -1), 1);
    EXPECT_EQ(store().getInt("PuntosTotalesGlobales", -1), 25);

    // The next race is on the next circuit: circuit 4's points are not counted again.
    Cargar(VariablesGlobales::modo_campeonato_mundial);
    HastaLaSalida();
    // Puts all opponents ahead at the finish, so this race brings 0 points. The total must stay at
    // 25; counting circuit 4 again would make it 50.
    Rivales(120);
    PlayerHasta(101);
    ASSERT_TRUE(logic->GetFinalCarrera());
    EXPECT_EQ(store().getInt(Puntos(0, 4), -1), 25);
    EXPECT_EQ(store().getInt(Puntos(0, 5), -1), 0);
    EXPECT_EQ(store().getInt("PuntosTotalesGlobales", -1), 25);
    EXPECT_EQ(store().getInt("CarrerasDisputadas", -1), 2);
    EXPECT_EQ(store().getInt("CircuitoSiguienteMundial", -1), 6);
}

TEST_F(ControlCarreraTest, CreationClearsTheRunFlagsAndRestoresTimeScaleAndVolume) {
    // Everything is set to the opposite of what a new race needs, so each expectation below can
    // pass only if the load itself resets the value.
    VariablesGlobales::abandonar_carrera = VariablesGlobales::impacto_mortal = true;
    VariablesGlobales::reproducir_musica_menus = true;
    eng::Time::setTimeScale(0);
    eng::Audio::setMasterVolume(0);  // as a pause menu left behind it
    GameLogic::array_variables_contador.fill(9);
    Cargar(VariablesGlobales::modo_campeonato_mundial);
    EXPECT_FALSE(VariablesGlobales::abandonar_carrera);
    EXPECT_FALSE(VariablesGlobales::impacto_mortal);
    EXPECT_FALSE(VariablesGlobales::reproducir_musica_menus);
    EXPECT_EQ(eng::Time::timeScale(), 1.0f);
    EXPECT_EQ(eng::Audio::masterVolume(), 1.0f);
    for (int v : GameLogic::array_variables_contador) EXPECT_EQ(v, 0);
    // -1 marks a place not yet given, since 0 would already mean the winner.
    for (int v : logic->array_posiciones_finales_players) EXPECT_EQ(v, -1);
}

TEST(IndiceCocheTest, CarTagsToCarIndices) {
    struct Caso {
        const char* tag;
        int indice;
    };
    // An opponent's index is its tag number plus 1, up to 10. The match is strict: a leading zero,
    // a sign, a missing number, a number past 10 or another letter case gives -1, and so does
    // "PlayerIA", which is the opponents' object name rather than a tag.
    for (Caso c : {Caso{"Player", 0}, Caso{"Player_IA_0", 1}, Caso{"Player_IA_9", 10}, Caso{"Player_IA_10", 11},
                   Caso{"Player_IA_11", -1}, Caso{"Player_IA_", -1}, Caso{"Player_IA_01", -1}, Caso{"player", -1},
                   Caso{"PlayerIA", -1}, Caso{"", -1}, Caso{"Player_IA_-1", -1}})
        EXPECT_EQ(GameLogic::IndiceCoche(c.tag), c.indice) << c.tag;
}

}  // namespace
