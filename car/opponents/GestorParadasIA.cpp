/*
 * Picks an opponent's tyres and decides when it has to stop. The start mounts a random compound
 * suited to the weather; afterwards a timed check feeds weather and tyre state to the decision
 * table and stores any order with its compound. An order stands until the pit box clears it, and
 * no new decision is taken meanwhile. The random draws and the table both rely on the numeric
 * order of TipoNeumatico.
 */
#include "car/opponents/GestorParadasIA.h"

#include "car/Neumaticos.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "race/ClimaCarrera.h"

int GestorParadasIA::SeleccionarNeumaticosSecosAlAzar() {
    // The + 1 lets duros be drawn too, as the upper bound is treated as exclusive.
    return eng::Random::range(static_cast<int>(TipoNeumatico::super_blandos), static_cast<int>(TipoNeumatico::duros) + 1);
}

int GestorParadasIA::SeleccionarNeumaticosLluviaAlAzar() {
    return eng::Random::range(static_cast<int>(TipoNeumatico::lluvia_intermedios),
                              static_cast<int>(TipoNeumatico::lluvia_extrema) + 1);
}

int GestorParadasIA::SeleccionNeumaticosInicioCarrera() const {
    // Rain must be falling at this moment: a rainy race that begins dry starts on dry tyres, as
    // does one without a ClimaCarrera.
    const bool lluvia = script_clima_carrera && script_clima_carrera->GetClima() == Clima::lluvioso &&
                        script_clima_carrera->GetLloviendo();
    return lluvia ? SeleccionarNeumaticosLluviaAlAzar() : SeleccionarNeumaticosSecosAlAzar();
}

DecisionParadaIA GestorParadasIA::Decidir(Clima clima, bool lloviendo, bool lluvia_finalizada,
                                          float tiempo_inicio_lluvia, int compuesto, float estado_neumaticos) {
    // Strictly below the limit: a condition of 20 is not yet worn, 19.9 is.
    const bool gastados = estado_neumaticos < DecisionesParadaIA::kEstadoGastado;
    // A compound number outside 0 to 5 is neither dry nor rain, so it gets no stop during the rain
    // or after it.
    const bool secos = compuesto >= 0 && compuesto <= 3;
    const bool de_lluvia = compuesto == 4 || compuesto == 5;
    if (clima == Clima::soleado) return gastados ? DecisionParadaIA::parada_seco : DecisionParadaIA::ninguna;
    if (clima != Clima::lluvioso) return DecisionParadaIA::ninguna;
    if (lloviendo) {
        // Dry tyres are changed in the rain whatever their condition, whereas rain tyres must be
        // worn first.
        if (secos) return DecisionParadaIA::parada_lluvia;
        if (de_lluvia && gastados) return DecisionParadaIA::parada_lluvia;
        return DecisionParadaIA::ninguna;
    }
    if (lluvia_finalizada) {
        if (de_lluvia) return DecisionParadaIA::parada_seco;
        if (secos && gastados) return DecisionParadaIA::parada_seco;
        return DecisionParadaIA::ninguna;
    }
    // The rain has not begun: fresh dry tyres only while it is still far off.
    if (tiempo_inicio_lluvia >= DecisionesParadaIA::kLluviaLejana && gastados) return DecisionParadaIA::parada_seco;
    // Worn dry tyres 60 s before the rain end here: the car stays out, and once it rains the
    // dry-tyre row above orders rain tyres. At 120 s it would have stopped for dry ones.
    return DecisionParadaIA::ninguna;
}

void GestorParadasIA::onStart() {
    if (eng::Object* logica = scene().find("GameLogic")) script_clima_carrera = logica->getComponent<ClimaCarrera>();
    if (!script_clima_carrera)
        eng::log::warning("GestorParadasIA: no ClimaCarrera on \"GameLogic\"; the race counts as sunny", &object());
    if (!script_neumaticos) {
        eng::log::error("GestorParadasIA: no Neumaticos set; this car never stops", &object());
        return;
    }
    // Must follow the lookup of the weather above, which the choice reads.
    script_neumaticos->SetNeumaticosMontados(SeleccionNeumaticosInicioCarrera());
}

void GestorParadasIA::onUpdate() {
    tiempo_ejecucion_bloque_codigo += eng::Time::deltaTime();
    if (tiempo_ejecucion_bloque_codigo <= DecisionesParadaIA::kPeriodo) return;
    tiempo_ejecucion_bloque_codigo = 0;
    // A standing order is not revised. If rain begins after a dry stop was ordered, the car still
    // gets dry tyres, and only a decision after that stop can change them.
    if (!efectuar_parada) DecidirParada();
}

void GestorParadasIA::DecidirParada() {
    if (!script_neumaticos) return;
    const ClimaCarrera* clima = script_clima_carrera;
    // Without a ClimaCarrera the weather passed is sunny, so wear alone can order a stop.
    const DecisionParadaIA d =
        Decidir(clima ? clima->GetClima() : Clima::soleado, clima && clima->GetLloviendo(),
                clima && clima->GetLluviaFinalizada(), clima ? clima->GetTiempoInicioLluvia() : 0.0f,
                static_cast<int>(script_neumaticos->GetNeumaticosMontados()), script_neumaticos->GetEstadoNeumaticos());
    if (d == DecisionParadaIA::ninguna) return;
    efectuar_parada = true;
    // Drawn once, together with the order, so the choice stays fixed until the box reads it.
    neumaticos_a_montar_en_proxima_parada =
        d == DecisionParadaIA::parada_lluvia ? SeleccionarNeumaticosLluviaAlAzar() : SeleccionarNeumaticosSecosAlAzar();
}
