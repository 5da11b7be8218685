// A two-lap championship race with twelve cars on each circuit, run by the
// headless race runner: every car is classified with both laps done, and the
// opponents' laps take about the circuit's base time. Heavy, so it runs in
// optimised builds only.
#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <numeric>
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

std::vector<Resultado> Correr(const std::string& escena, std::string& salida) {
    const std::string orden = "./race-sim --circuit " + escena + " --laps " + std::to_string(kVueltas) +
                              " --seed 7 --max-seconds 600 2>/dev/null";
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

class CarreraCircuito : public ::testing::TestWithParam<int> {};

TEST_P(CarreraCircuito, DosVueltasConDoceCochesClasificados) {
#ifndef NDEBUG
    GTEST_SKIP() << "a race on every circuit runs in the optimised build";
#endif
    if (!std::filesystem::exists("race-sim")) FAIL() << "race-sim is not built next to the tests";
    const auto& fila = VariablesGlobales::tabla_circuitos[GetParam()];
    std::string salida;
    const std::vector<Resultado> r = Correr(std::string(fila.escena), salida);
    ASSERT_EQ(r.size(), 12u) << salida;
    std::vector<float> vueltas_ia;
    for (const Resultado& x : r) {
        EXPECT_EQ(x.vueltas, kVueltas) << x.tag << " was not classified (stuck?)";
        EXPECT_GT(x.mejor, 30.0f) << x.tag;
        if (x.coche > 0) vueltas_ia.push_back(x.mejor);
    }
    const float media = std::accumulate(vueltas_ia.begin(), vueltas_ia.end(), 0.0f) / vueltas_ia.size();
    std::printf("lap %-24s base %5.1f s  opponents %6.2f s  (%+.1f %%)\n", fila.escena.data(), fila.tiempo_base, media,
                100.0f * (media / fila.tiempo_base - 1));
    EXPECT_NEAR(media, fila.tiempo_base, fila.tiempo_base * kToleranciaTiempo);
}

INSTANTIATE_TEST_SUITE_P(Circuitos, CarreraCircuito, ::testing::Range(0, 18),
                         [](const ::testing::TestParamInfo<int>& i) {
                             return std::string(VariablesGlobales::tabla_circuitos[i.param].escena);
                         });

}  // namespace
