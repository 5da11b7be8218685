/*
 * Builds the opponents' times as a rising chain from the circuit's base time and finds the
 * player's slot by walking up that chain. GetArrayTiemposIA has to run before the ranking, since
 * the times start out as zeros.
 */
#include "race/GestionadorClasificacion.h"

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "state/VariablesGlobales.h"

// Each call draws anew and changes the array behind references returned earlier.
const std::array<float, TiemposClasificacionIA::kNumeroRivales>& GestionadorClasificacion::GetArrayTiemposIA() {
    int circuito = VariablesGlobales::GetCircuitoActual();
    if (!VariablesGlobales::IndiceCircuitoValido(circuito)) {
        eng::log::warning("Saved next circuit " + std::to_string(circuito) +
                              " is outside 0-17; qualifying uses circuit 0's base time",
                          &object());
        circuito = 0;
    }
    const float base = VariablesGlobales::array_tiempos_clasificacion_ia_predeterminados[circuito];
    auto& t = array_tiempos_clasificacion_ia;
    // With a base of 80 the fastest time lies between 76 and 82. Ten positive gaps follow, so the
    // slowest is 3 to 10 seconds behind it and the order stays ascending.
    t[0] = base + eng::Random::range(TiemposClasificacionIA::kPrimeroMin, TiemposClasificacionIA::kPrimeroMax);
    for (int i = 1; i < TiemposClasificacionIA::kNumeroRivales; ++i)
        t[i] = t[i - 1] +
               eng::Random::range(TiemposClasificacionIA::kSeparacionMin, TiemposClasificacionIA::kSeparacionMax);
    return t;
}

int GestionadorClasificacion::GetPosicionPlayerClasificacion(float tiempo) const {
    // A tie goes to the player: against 80.0, 80.5 and 81.2, a time of 80.5 gives slot 1.
    for (int i = 0; i < TiemposClasificacionIA::kNumeroRivales; ++i)
        if (tiempo <= array_tiempos_clasificacion_ia[i]) return i;
    return TiemposClasificacionIA::kNumeroRivales;
}
