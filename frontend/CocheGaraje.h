#pragma once
// The garage's selected car, kept to the three cars it has: a saved index
// outside 0-2 (a damaged store) is taken as car 0, the car the race loads then.
#include "state/VariablesGlobales.h"

inline constexpr int kCochesGaraje = 3;

inline int CocheGarajeSeleccionado() {
    const int coche = VariablesGlobales::GetCocheSeleccionado();
    return (coche >= 0 && coche < kCochesGaraje) ? coche : 0;
}
