#pragma once
// One row of the standings table: a driver's name, points per circuit as
// numbers and as texts, and the season total. The car index (0 the player)
// travels with the row, so that the player's row is known after sorting.
#include <array>
#include <string>

#include "state/VariablesGlobales.h"

struct ElementoListado {
    static constexpr int kCircuitos = VariablesGlobales::numero_circuitos;

    std::string nombre;
    std::array<int, kCircuitos> array_puntuaciones{};
    std::array<std::string, kCircuitos> array_puntuaciones_texto;
    int puntuacion_total = 0;
    std::string puntuacion_total_texto = "0";
    int indice_coche = 0;

    ElementoListado() = default;
    ElementoListado(std::string n, const std::array<int, kCircuitos>& arr_p, int p_total, int coche = 0);
};
