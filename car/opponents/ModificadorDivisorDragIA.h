#pragma once
// An opponent's pace: its base drag divisor adjusted for tyre wear, compound and
// track wetness. A larger divisor means less drag and a higher top speed.
#include "engine/core/Component.h"

class ClimaCarrera;

struct PenalizacionesDivisorIA {
    static constexpr float kEstadoGastado = 20.0f;  // tyre condition below this counts as worn
    static constexpr int kGastados = -600;
    // By compound, super soft to full wet.
    static constexpr int kCompuesto[6] = {0, -40, -80, -120, -120, -120};
    static constexpr int kCompuestoEquivocado = -600;  // dry tyres on a wet track or rain tyres on a dry one
    static constexpr int kMinimo = 200;
    static constexpr int kMaximo = 2000;
};

class ModificadorDivisorDragIA : public eng::Component {
public:
    ClimaCarrera* script_clima_carrera = nullptr;

    float EstablecerDivisorDrag(int divisor_drag_base, int neumatico_seleccionado, float estado_neumaticos) const;
    // The rule itself, for a known track state.
    static float CalcularDivisor(int divisor_drag_base, int neumatico_seleccionado, float estado_neumaticos,
                                 bool pista_seca);

    void onStart() override;
};
