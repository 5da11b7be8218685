// The headless race runner end to end: a seeded championship race on the test
// oval with the test pilot, from the lights to the hand-over, checked through
// its printed result and the saved keys it dumps.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace {

// Each test starts the race-sim executable as a child process and judges it by its exit code and
// its printed lines alone. Ejecutar turns one string of flags into a Salida, and the tests then
// pick out lines by their first word, or by the tabs that mark a dumped store entry. The program
// is named by a relative path, so the fixture first checks that it stands in the working directory
// and skips the test otherwise. Runs share nothing here: each one is a new process with its own
// flags and seed.
struct Salida {
    int codigo = -1;
    std::vector<std::string> lineas;
};

// `traza`: the trace lines on stderr come along.
Salida Ejecutar(const std::string& argumentos, bool traza = false) {
    Salida s;
    // The shell splits the arguments into words, so one string can carry several flags. It also
    // does the redirection: stderr is either merged into the pipe or thrown away, never left to
    // mix with the test's own output.
    FILE* p = popen(("./race-sim " + argumentos + (traza ? " 2>&1" : " 2>/dev/null")).c_str(), "r");
    if (!p) return s;
    char buf[4096];
    std::string linea;
    while (fgets(buf, sizeof buf, p)) {
        // fgets hands over at most 4095 characters at a time, so a longer line arrives in pieces.
        // They are joined here until the newline comes, and only then is the line stored.
        linea += buf;
        if (!linea.empty() && linea.back() == '\n') {
            linea.pop_back();
            s.lineas.push_back(linea);
            linea.clear();
        }
    }
    const int estado = pclose(p);
    // pclose gives a wait status, not an exit code. Anything but a normal exit becomes -1, which
    // matches neither the 0 nor the 2 that the tests ask for.
    s.codigo = WIFEXITED(estado) ? WEXITSTATUS(estado) : -1;
    return s;
}

// One "result" line. The printed order is puesto, coche, tag, vueltas, total, mejor, which differs
// from the order of the fields, so the reads must name each field. Car 0 is the player's.
struct Fila {
    int puesto, coche, vueltas;
    std::string tag;
    double total, mejor;
};

class RaceSimTest : public ::testing::Test {
protected:
    void SetUp() override {
        // A skip in SetUp keeps the test body from running. Without it a missing program would
        // show up as a wrong exit code in each test.
        if (!std::filesystem::exists("race-sim")) GTEST_SKIP() << "race-sim is not built in " << std::filesystem::current_path();
    }
};

TEST_F(RaceSimTest, AChampionshipRaceRunsToTheEndAndSavesEveryCarsPoints) {
    const Salida s = Ejecutar("--laps 2 --seed 7 --grid-slot 5 --dump-store");
    ASSERT_EQ(s.codigo, 0);
    std::vector<Fila> filas;
    std::map<std::string, std::string> guardado;  // key -> "int 5"
    bool ritmo = false;
    for (const std::string& l : s.lineas) {
        std::istringstream in(l);
        std::string palabra;
        in >> palabra;
        if (palabra == "result") {
            Fila f;
            in >> f.puesto >> f.coche >> f.tag >> f.vueltas >> f.total >> f.mejor;
            // A row with a missing or non-numeric column leaves the stream failed, so a changed
            // print format stops the test here with the line as its message.
            ASSERT_TRUE(in) << l;
            filas.push_back(f);
        } else if (palabra == "sim_seconds") {
            ritmo = true;
        } else {
            // A store line is key, type and value parted by tabs: "Estado_Mundial", "int", "1"
            // becomes the entry "int 1". On a line without tabs tab1 is npos, tab1 + 1 wraps to 0
            // and the second search finds nothing either.
            const auto tab1 = l.find('\t'), tab2 = l.find('\t', tab1 + 1);
            if (tab1 != std::string::npos && tab2 != std::string::npos)
                guardado[l.substr(0, tab1)] = l.substr(tab1 + 1, tab2 - tab1 - 1) + " " + l.substr(tab2 + 1);
        }
    }
    EXPECT_TRUE(ritmo);
    ASSERT_EQ(filas.size(), 12u) << "every car classified";
    // Indexed by place minus one: third place earns puntos[2] = 15, and places ten to twelve earn
    // nothing.
    const int puntos[12] = {25, 18, 15, 10, 8, 6, 4, 2, 1, 0, 0, 0};
    std::set<int> coches;
    const Fila* player = nullptr;
    for (std::size_t k = 0; k < filas.size(); ++k) {
        const Fila& f = filas[k];
        EXPECT_EQ(f.puesto, static_cast<int>(k) + 1) << "printed in finishing order";
        coches.insert(f.coche);
        EXPECT_EQ(f.tag, f.coche == 0 ? "Player" : "Player_IA_" + std::to_string(f.coche - 1));
        // Laps may not increase down the list, but only between two opponents; a pair that
        // includes the player's car is not compared.
        if (k > 0 && f.coche != 0 && filas[k - 1].coche != 0) {
            EXPECT_LE(f.vueltas, filas[k - 1].vueltas);
        }
        if (f.coche == 0) player = &f;
        // The test oval is none of the eighteen circuits: the points go under the saved index, 0.
        const int esperados = (f.coche == 0 && f.puesto == 12 && f.vueltas < 2) ? 0 : puntos[f.puesto - 1];
        // A key that was not dumped reads as an empty string through operator[], so it fails this
        // comparison, even where the expected score is 0.
        EXPECT_EQ(guardado["PUNTUACION_PLAYER_" + std::to_string(f.coche) + "_CIRCUITO_0"], "int " + std::to_string(esperados))
            << f.tag;
    }
    EXPECT_EQ(coches.size(), 12u);
    ASSERT_TRUE(player);
    EXPECT_EQ(guardado["CarrerasDisputadas"], "int 1");
    EXPECT_EQ(guardado["Estado_Mundial"], "int 1");
    EXPECT_EQ(guardado["CircuitoSiguienteMundial"], "int 1");
    // The player's car can be classified with fewer than two laps, so its times are checked only
    // after the full distance.
    if (player->vueltas == 2) {
        EXPECT_GT(player->mejor, 20.0);
        EXPECT_LE(player->mejor, player->total);
    }
}

TEST_F(RaceSimTest, QualifyingLeavesAGridSlotAndSavesNothing) {
    const Salida s = Ejecutar("--mode CLASIFICACION --seed 3 --dump-store");
    ASSERT_EQ(s.codigo, 0);
    // Stays -1 when no grid_slot line is printed, which the lower bound below then catches. Slots
    // count from 0, so twelve cars give 0 to 11.
    int hueco = -1;
    int claves = 0;
    for (const std::string& l : s.lineas) {
        if (l.rfind("grid_slot ", 0) == 0) hueco = std::stoi(l.substr(10));
        if (l.find('\t') != std::string::npos) ++claves;
    }
    EXPECT_GE(hueco, 0);
    EXPECT_LE(hueco, 11);
    EXPECT_EQ(claves, 0) << "qualifying writes no saved key";
}

TEST_F(RaceSimTest, OnWornTyresThePilotStopsInThePitsAndFinishesClassified) {
    const Salida s = Ejecutar("--laps 1 --seed 5 --tyres 12");
    ASSERT_EQ(s.codigo, 0);
    int paradas = -1, vueltas_player = -1;
    for (const std::string& l : s.lineas) {
        std::istringstream in(l);
        std::string palabra, tag;
        int puesto = 0, coche = -1, vueltas = 0;
        in >> palabra;
        if (palabra == "pit_stops") in >> paradas;
        // The columns are read only when the first word is "result", and the lap count is kept
        // only for car 0.
        if (palabra == "result" && (in >> puesto >> coche >> tag >> vueltas) && coche == 0) vueltas_player = vueltas;
    }
    EXPECT_GE(paradas, 1) << "the stop was made by tapping the buttons";
    EXPECT_EQ(vueltas_player, 1) << "and the race was finished";
}

TEST_F(RaceSimTest, EveryFlagIsListedInTheHelpAndABadOneIsRefused) {
    const Salida ayuda = Ejecutar("--help");
    ASSERT_EQ(ayuda.codigo, 0);
    std::string texto;
    for (const auto& l : ayuda.lineas) texto += l + "\n";
    for (const char* bandera : {"--circuit", "--mode", "--laps", "--seed", "--weather", "--grid-slot", "--max-seconds",
                                "--data-dir", "--dump-store", "--trace", "--tyres", "--pit-lap", "--record", "--size",
                                "--into-pack", "--input", "--keys", "--dt", "--help"})
        EXPECT_NE(texto.find(bandera), std::string::npos) << bandera;
    // Exit code 2 is asked for by number, so a crash or a program that cannot be started does not
    // pass for a refusal.
    EXPECT_EQ(Ejecutar("--laps zero").codigo, 2);
    EXPECT_EQ(Ejecutar("--mode RALLY").codigo, 2);
    EXPECT_EQ(Ejecutar("--circuit NO_SUCH_SCENE").codigo, 2);
    EXPECT_EQ(Ejecutar("--into-pack -3").codigo, 2);
    EXPECT_EQ(Ejecutar("--input /no/such/script").codigo, 2);
}

// The pilot starts from the back and keeps its foot down into the pack for
// the first 15 s, as a new player does, on the circuits where the player's car
// used to be thrown out of the world: the race still ends with all twelve cars
// classified, and the player's car never leaves the ground.
TEST_F(RaceSimTest, DrivingIntoThePackAtTheStartEndsInAClassifiedRace) {
#ifndef NDEBUG
    GTEST_SKIP() << "races on real circuits run in the optimised build";
#endif
    for (const char* circuito : {"CIRCUITO_MONACO", "CIRCUITO_BAHRAIN", "CIRCUITO_ITALIA"}) {
        const Salida s = Ejecutar(std::string("--circuit ") + circuito +
                                      " --laps 1 --seed 3 --grid-slot 11 --into-pack 15 --trace 0.5",
                                  true);
        EXPECT_EQ(s.codigo, 0) << circuito << ": the race came to its end";
        std::set<int> puestos, coches;
        // The limits start inverted, so the first height sampled replaces both. With no trace
        // lines both height checks would pass, but reposiciones would still be -1 and fail its own
        // check.
        float y_minima = 1e9f, y_maxima = -1e9f;
        int vueltas_player = -1, reposiciones = -1;
        for (const std::string& l : s.lineas) {
            std::istringstream in(l);
            std::string palabra;
            in >> palabra;
            if (palabra == "result") {
                Fila f;
                in >> f.puesto >> f.coche >> f.tag >> f.vueltas >> f.total >> f.mejor;
                puestos.insert(f.puesto);
                coches.insert(f.coche);
                if (f.coche == 0) vueltas_player = f.vueltas;
            } else if (palabra == "trace") {
                std::string t, tag, campo;
                float valor;
                in >> t >> tag;
                if (tag != "Player") continue;
                // After the time and the tag come name and value pairs. Unused names are read and
                // passed over, and the last setbacks value is the one that stays.
                while (in >> campo >> valor) {
                    if (campo == "y") y_minima = std::min(y_minima, valor), y_maxima = std::max(y_maxima, valor);
                    if (campo == "setbacks") reposiciones = static_cast<int>(valor);
                }
            }
        }
        EXPECT_EQ(puestos.size(), 12u) << circuito;
        EXPECT_EQ(coches.size(), 12u) << circuito;
        EXPECT_EQ(vueltas_player, 1) << circuito << ": the player's car finished its lap";
        EXPECT_GT(y_minima, -0.5f) << circuito << ": never below the road";
        EXPECT_LT(y_maxima, 1.5f) << circuito << ": never thrown up (it starts 1 m up on the grid)";
        EXPECT_EQ(reposiciones, 0) << circuito << ": never out of the world";
    }
}

}  // namespace
