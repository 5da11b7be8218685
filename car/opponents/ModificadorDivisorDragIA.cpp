/*
 * Works out an opponent's drag divisor by adding penalties for its tyres to a base value and
 * limiting the result. The member function supplies the track state, and the static one does the
 * arithmetic from its arguments alone.
 */
#include "car/opponents/ModificadorDivisorDragIA.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "race/ClimaCarrera.h"

// Example: base 1500, compound 4, condition 15, dry track gives 1500 - 600 - 120 - 600 = 180,
// which is raised to the minimum of 200.
float ModificadorDivisorDragIA::CalcularDivisor(int divisor_drag_base, int neumatico_seleccionado,
                                                float estado_neumaticos, bool pista_seca) {
    int b = 0;
    if (estado_neumaticos < PenalizacionesDivisorIA::kEstadoGastado) b += PenalizacionesDivisorIA::kGastados;
    // Keeps the table index in range; any other number is charged for wear only.
    if (neumatico_seleccionado >= 0 && neumatico_seleccionado <= 5) {
        b += PenalizacionesDivisorIA::kCompuesto[neumatico_seleccionado];
        const bool de_lluvia = neumatico_seleccionado >= 4;
        // Equal means wrong: rain tyres on a dry track (both true) or dry tyres on a wet one (both
        // false).
        if (de_lluvia == pista_seca) b += PenalizacionesDivisorIA::kCompuestoEquivocado;
    }
    return static_cast<float>(
        std::clamp(divisor_drag_base + b, PenalizacionesDivisorIA::kMinimo, PenalizacionesDivisorIA::kMaximo));
}

float ModificadorDivisorDragIA::EstablecerDivisorDrag(int divisor_drag_base, int neumatico_seleccionado,
                                                      float estado_neumaticos) const {
    const bool pista_seca = script_clima_carrera ? script_clima_carrera->GetPistaSeca() : true;
    return CalcularDivisor(divisor_drag_base, neumatico_seleccionado, estado_neumaticos, pista_seca);
}

void ModificadorDivisorDragIA::onStart() {
    if (eng::Object* logica = scene().find("GameLogic")) script_clima_carrera = logica->getComponent<ClimaCarrera>();
    if (!script_clima_carrera)
        eng::log::warning("ModificadorDivisorDragIA: no ClimaCarrera on \"GameLogic\"; the track counts as dry",
                          &object());
}
