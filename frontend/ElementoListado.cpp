/*
 * Builds a row's texts from its numbers once, at construction; changing a number later leaves its
 * text as it was.
 */
#include "frontend/ElementoListado.h"

ElementoListado::ElementoListado(std::string n, const std::array<int, kCircuitos>& arr_p, int p_total, int coche)
    : nombre(std::move(n)), array_puntuaciones(arr_p), puntuacion_total(p_total),
      puntuacion_total_texto(std::to_string(p_total)), indice_coche(coche) {
    for (int j = 0; j < kCircuitos; ++j) array_puntuaciones_texto[j] = std::to_string(array_puntuaciones[j]);
}
