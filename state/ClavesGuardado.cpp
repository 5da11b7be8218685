/*
 * Builds the indexed store keys by plain concatenation and works out the per-opponent defaults.
 * The longer Clave extends the shorter one, and the named key builders go through them, so the key
 * format lives in one place.
 */
#include "state/ClavesGuardado.h"

#include "engine/core/Log.h"
#include "state/VariablesGlobales.h"

std::string ClavesGuardado::Clave(std::string_view literal, int indice) {
    std::string clave(literal);
    clave += std::to_string(indice);
    return clave;
}

std::string ClavesGuardado::Clave(std::string_view literal, int indice, std::string_view literal2,
                                  int indice2) {
    std::string clave = Clave(literal, indice);
    clave += literal2;
    clave += std::to_string(indice2);
    return clave;
}

// Car 3 at circuit 12 gives "PUNTUACION_PLAYER_3_CIRCUITO_12".
std::string ClavesGuardado::PuntuacionPlayer(int indice_coche, int indice_circuito) {
    return Clave(puntuacion_player, indice_coche, puntuacion_circuito, indice_circuito);
}

std::string ClavesGuardado::NombrePilotoIA(int k) { return Clave(nombre_piloto_ia, k); }

std::string ClavesGuardado::ColorCocheIA(int k) { return Clave(color_coche_ia, k); }

std::string ClavesGuardado::NombrePilotoIAPredeterminado(int k) {
    if (k < 1 || k > VariablesGlobales::numero_pilotos_ia) {
        eng::log::warning("No default name for opponent " + std::to_string(k) + " (1-11)");
        return {};
    }
    // The range check has to come first: k = 0 would turn into a huge unsigned index here.
    return VariablesGlobales::array_nombres_pilotos_predeterminados[static_cast<std::size_t>(k - 1)];
}

std::int32_t ClavesGuardado::ColorCocheIAPredeterminado(int k) {
    // (k-1) mod 8 taken into 0-7 also for k below 1.
    const long long resto = (static_cast<long long>(k) - 1) % 8;
    // The remainder keeps the dividend's sign: k = 0 gives -1, which becomes 7, while k = 9 gives
    // 0.
    return static_cast<std::int32_t>(resto < 0 ? resto + 8 : resto);
}
