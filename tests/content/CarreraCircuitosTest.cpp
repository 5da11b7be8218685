// Two-lap championship races with twelve cars on each circuit, run by the
// headless race runner: every car is classified, nobody is left stuck, and the
// opponents' flying laps take about the circuit's base time. Heavy, so it runs in
// optimised builds only.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "state/VariablesGlobales.h"

namespace {

constexpr int kVueltas = 2;
constexpr float kToleranciaTiempo = 0.05f;  // opponents' lap against the base time

struct Resultado {
    int puesto = 0, coche = 0, vueltas = 0;
    std::string tag;
    float total = 0, mejor = 0;
};

std::vector<Resultado> Correr(const std::string& escena, std::string& salida, const std::string& mas = "") {
    const std::string orden = "./race-sim --circuit " + escena + " --laps " + std::to_string(kVueltas) + " --seed 7" +
                              (mas.empty() ? std::string(" --max-seconds 600") : mas) + " 2>/dev/null";
    std::unique_ptr<FILE, int (*)(FILE*)> tubo(popen(orden.c_str(), "r"), pclose);
    std::vector<Resultado> r;
    if (!tubo) return r;
    std::array<char, 512> linea{};
    while (std::fgets(linea.data(), linea.size(), tubo.get())) {
        salida += linea.data();
        std::istringstream is(linea.data());
        std::string palabra;
        if (!(is >> palabra) || palabra != "result") continue;
        Resultado x;
        if (is >> x.puesto >> x.coche >> x.tag >> x.vueltas >> x.total >> x.mejor) r.push_back(x);
    }
    return r;
}

class CarreraCircuito : public ::testing::TestWithParam<int> {
protected:
    std::vector<Resultado> Carrera(const std::string& mas = "") {
        const auto& fila = VariablesGlobales::tabla_circuitos[GetParam()];
        std::string salida;
        std::vector<Resultado> r = Correr(std::string(fila.escena), salida, mas);
        EXPECT_EQ(r.size(), 12u) << salida;
        return r;
    }
};

TEST_P(CarreraCircuito, DosVueltasConDoceCochesClasificados) {
#ifndef NDEBUG
    GTEST_SKIP() << "a race on every circuit runs in the optimised build";
#endif
    if (!std::filesystem::exists("race-sim")) FAIL() << "race-sim is not built next to the tests";
    const auto& fila = VariablesGlobales::tabla_circuitos[GetParam()];
    // The opponents' pace on their own: the player's car stays on the grid (a
    // script with no input) and the race is stopped once the field has had
    // time for both laps. A race the test pilot drives ends when it finishes,
    // which leaves some opponents with only their standing start timed, more or
    // fewer as the pilot does well or badly.
    const int segundos = static_cast<int>(fila.tiempo_base * 2.4f + 15);
    const std::vector<Resultado> r = Carrera(" --input /dev/null --max-seconds " + std::to_string(segundos));
    ASSERT_EQ(r.size(), 12u);
    std::vector<float> vueltas_ia;
    for (const Resultado& x : r)
        if (x.coche > 0 && x.vueltas >= kVueltas && x.mejor > 0) vueltas_ia.push_back(x.mejor);
    ASSERT_GE(vueltas_ia.size(), 9u) << "most of the field did both laps";
    std::sort(vueltas_ia.begin(), vueltas_ia.end());
    const float mediana = vueltas_ia[vueltas_ia.size() / 2];
    std::printf("lap %-24s base %5.1f s  opponents %6.2f s  (%+.1f %%)\n", fila.escena.data(), fila.tiempo_base,
                mediana, 100.0f * (mediana / fila.tiempo_base - 1));
    EXPECT_NEAR(mediana, fila.tiempo_base, fila.tiempo_base * kToleranciaTiempo);
}

// No car is left behind: in the first-lap pack a car that tips over or is knocked
// off its route is set back on the road and finishes its laps.
TEST_P(CarreraCircuito, NingunCocheAtascado) {
    if (!std::filesystem::exists("race-sim")) FAIL() << "race-sim is not built next to the tests";
    // The race ends when the leader has done both laps: every other car has at
    // least finished a lap by then, unless it got stuck.
    for (const Resultado& x : Carrera()) EXPECT_GE(x.vueltas, kVueltas - 1) << x.tag << " did not finish a lap (stuck?)";
}

INSTANTIATE_TEST_SUITE_P(Circuitos, CarreraCircuito, ::testing::Range(0, 18),
                         [](const ::testing::TestParamInfo<int>& i) {
                             return std::string(VariablesGlobales::tabla_circuitos[i.param].escena);
                         });

}  // namespace
