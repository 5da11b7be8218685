/*
 * Reads the last championship's outcome and the title count at start, then shows either the sad
 * icon or one trophy.
 */
#include "frontend/GestionadorTrofeosCampeonatoGanado.h"

#include <algorithm>

#include "frontend/UtilidadesMenu.h"
#include "state/VariablesGlobales.h"

// With three trophies, title 1 gives index 0 and title 5 gives 2.
int GestionadorTrofeosCampeonatoGanado::IndiceTrofeo(int titulos, int longitud_tabla) {
    if (titulos < 1 || longitud_tabla < 1) return -1;
    return std::min(titulos, longitud_tabla) - 1;
}

void GestionadorTrofeosCampeonatoGanado::onStart() {
    if (!VariablesGlobales::campeonato_ganado) {
        frontend::Activar(particulas, false);
        frontend::Activar(iconoTriste, true);
        return;
    }
    const int i = IndiceTrofeo(VariablesGlobales::GetCampeonatosGanados(), static_cast<int>(array_trofeos.size()));
    if (i >= 0) frontend::Activar(array_trofeos[static_cast<std::size_t>(i)], true);
}
