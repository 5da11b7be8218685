// Tropical circuit, clockwise: the pit straight and the back straight side by
// side, joined by the last left hairpin; a right hairpin after the start, a
// long right, fast esses and a hairpin at the far end.
#include "content/circuits/datos/Datos.h"

namespace content::circuitos::datos {

TrazadoCircuito Malasia() {
    TrazadoCircuito t;
    t.indice = 1;
    t.V(0, -60, 38).Salida(0.4)
        .V(0, 900, 36)          // right hairpin, in two halves
        .V(140, 900, 36)
        .V(140, 770, 45)         // left
        .V(340, 730, 160)       // long right
        .V(380, -240, 40)
        .V(150, -220, 110)      // fast esses
        .V(-60, -300, 110)
        .V(-290, -300, 90)      // double-apex right
        .V(-430, -190, 60)
        .V(-450, 150, 34)       // left
        .V(-610, 170, 60)
        .V(-620, 380, 60)
        .V(-450, 460, 110)      // fast left-right
        .V(-140, 720, 38)        // right hairpin onto the back straight
        .V(-140, -60, 38);       // left hairpin onto the pit straight
    t.lado_pit = Lado::derecha;
    t.ambiente.cesped = {0.24f, 0.50f, 0.20f, 1};
    t.ambiente.cielo_horizonte = {0.80f, 0.85f, 0.90f, 1};
    t.semilla = 102;
    t.correccion_longitud = 1.0f;
    return t;
}

}  // namespace content::circuitos::datos
