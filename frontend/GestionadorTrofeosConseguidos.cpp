/*
 * Hides the trophies on creation, then on start shows the first n for n titles; titles beyond the
 * table add nothing.
 */
#include "frontend/GestionadorTrofeosConseguidos.h"

#include "frontend/UtilidadesMenu.h"
#include "state/VariablesGlobales.h"

void GestionadorTrofeosConseguidos::onCreate() {
    for (auto& t : array_trofeos) frontend::Activar(t, false);
}

void GestionadorTrofeosConseguidos::onStart() {
    const int n = VariablesGlobales::GetCampeonatosGanados();
    for (std::size_t i = 0; i < array_trofeos.size() && static_cast<int>(i) < n; ++i)
        frontend::Activar(array_trofeos[i], true);
}
