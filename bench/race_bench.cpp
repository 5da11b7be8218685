// Cost of one 0.02 s step of a 12-car championship race on a real circuit and
// on the test oval: every component of the scene (race control, the eleven
// opponents, the player's car, the display) and the physics world. The race is
// run 25 s past the lights first, so that the pack has spread out as it does
// for most of a race; the player's car is left on the grid with no input.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "content/Content.h"
#include "content/scenes/EscenaCarreraPrueba.h"
#include "engine/core/Engine.h"
#include "engine/store/Store.h"
#include "state/ClavesGuardado.h"
#include "state/TiposJuego.h"
#include "state/VariablesGlobales.h"

namespace {

constexpr float kPaso = 0.02f;
constexpr float kCalentamiento = 25.0f;  // s of race before measuring

std::unique_ptr<eng::Engine> CarreraEn(const std::string& escena) {
    eng::EngineConfig c;
    c.seed = 1;
    auto engine = std::make_unique<eng::Engine>(c);
    content::registerContent(*engine);
    EscenaCarreraPrueba::Registrar(*engine);
    VariablesGlobales::modo_juego = VariablesGlobales::modo_campeonato_mundial;
    VariablesGlobales::numero_vueltas_seleccionadas = 10;
    VariablesGlobales::multiplicador_vueltas = 1.0f;
    VariablesGlobales::posicion_salida_player = 11;
    VariablesGlobales::clima = Clima::soleado;
    VariablesGlobales::lloviendo = false;
    VariablesGlobales::noche = false;
    VariablesGlobales::duracion_lluvia = 0;
    VariablesGlobales::duracion_no_lluvia = 250;
    for (int j = 0; j < VariablesGlobales::numero_circuitos; ++j)
        if (VariablesGlobales::tabla_circuitos[j].escena == escena)
            engine->store().setInt(ClavesGuardado::circuito_siguiente_mundial, j);
    engine->store().commit();
    engine->loadSceneNow(escena);
    for (float t = 0; t < kCalentamiento; t += kPaso) engine->frame(kPaso);
    return engine;
}

void BM_RaceStepCircuit(benchmark::State& state, const char* escena) {
    auto engine = CarreraEn(escena);
    for (auto _ : state) engine->frame(kPaso);
}

}  // namespace

BENCHMARK_CAPTURE(BM_RaceStepCircuit, CIRCUITO_MONACO, "CIRCUITO_MONACO")->Unit(benchmark::kMicrosecond)->Iterations(2500)->Repetitions(3);
BENCHMARK_CAPTURE(BM_RaceStepCircuit, CIRCUITO_BAHRAIN, "CIRCUITO_BAHRAIN")->Unit(benchmark::kMicrosecond)->Iterations(2500)->Repetitions(3);
BENCHMARK_CAPTURE(BM_RaceStepCircuit, CIRCUITO_PRUEBA, "CIRCUITO_PRUEBA")->Unit(benchmark::kMicrosecond)->Iterations(2500)->Repetitions(3);

BENCHMARK_MAIN();
