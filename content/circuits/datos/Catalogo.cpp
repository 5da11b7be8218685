/*
 * Gathers the circuit layouts into one shared list.
 */
#include "content/circuits/datos/Datos.h"

namespace content::circuitos {

const std::vector<TrazadoCircuito>& Trazados() {
    // Built once, on the first call. The position in the list must equal each layout's indice:
    // Monaco, the sixth entry, has indice 5.
    static const std::vector<TrazadoCircuito> trazados = {
        datos::Australia(), datos::Malasia(),  datos::China(),    datos::Canada(),      datos::Spain(),
        datos::Monaco(),    datos::Bahrain(),  datos::Turquia(),  datos::GranBretana(), datos::Hungria(),
        datos::Belgica(),   datos::Italia(),   datos::Singapur(), datos::Corea(),       datos::India(),
        datos::AbuDhabi(),  datos::Usa(),      datos::Brasil(),
    };
    return trazados;
}

}  // namespace content::circuitos
