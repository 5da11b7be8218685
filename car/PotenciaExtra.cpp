/*
 * Keeps the grant in one global flag, so repeated grants before a run count as one.
 */
#include "car/PotenciaExtra.h"

#include "state/VariablesGlobales.h"

namespace PotenciaExtra {

void Conceder() { VariablesGlobales::potencia_extra_proxima_carrera = true; }

bool Pendiente() { return VariablesGlobales::potencia_extra_proxima_carrera; }

float Consumir() {
    // Read before the reset below, which would otherwise lose the grant.
    const bool concedida = VariablesGlobales::potencia_extra_proxima_carrera;
    VariablesGlobales::potencia_extra_proxima_carrera = false;
    return concedida ? kFactor : 1.0f;
}

}  // namespace PotenciaExtra
