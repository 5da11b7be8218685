#pragma once
// An opponent's pit decisions: the starting compound, and once a second a look at
// the weather and the tyres that may order a stop with the compound to mount.
#include "engine/core/Component.h"
#include "state/TiposJuego.h"

class ClimaCarrera;
class Neumaticos;

struct DecisionesParadaIA {
    static constexpr float kPeriodo = 1.0f;               // s between decisions
    static constexpr float kAcumuladorInicial = 0.375f;   // first decision after 0.625 s
    static constexpr float kEstadoGastado = 20.0f;        // tyre condition below this is worn
    static constexpr float kLluviaLejana = 90.0f;         // s before the rain: still worth dry tyres
};

// What a decision orders.
enum class DecisionParadaIA { ninguna, parada_seco, parada_lluvia };

class GestorParadasIA : public eng::Component {
public:
    bool efectuar_parada = false;
    Neumaticos* script_neumaticos = nullptr;
    ClimaCarrera* script_clima_carrera = nullptr;
    int neumaticos_a_montar_en_proxima_parada = static_cast<int>(TipoNeumatico::super_blandos);
    float tiempo_ejecucion_bloque_codigo = DecisionesParadaIA::kAcumuladorInicial;

    void SetEfectuarParada(bool b) { efectuar_parada = b; }
    bool GetEfectuarParada() const { return efectuar_parada; }
    TipoNeumatico GetNeumaticosAMontarEnProximaParadaIA() const {
        return static_cast<TipoNeumatico>(neumaticos_a_montar_en_proxima_parada);
    }

    void onStart() override;
    void onUpdate() override;

    int SeleccionNeumaticosInicioCarrera() const;
    static int SeleccionarNeumaticosSecosAlAzar();
    static int SeleccionarNeumaticosLluviaAlAzar();

    // The decision table: the first row that matches.
    static DecisionParadaIA Decidir(Clima clima, bool lloviendo, bool lluvia_finalizada, float tiempo_inicio_lluvia,
                                    int compuesto, float estado_neumaticos);

private:
    void DecidirParada();
};
