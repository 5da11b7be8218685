// New circuit on the plain, clockwise: the long straight up to a right
// hairpin, fast esses and the long banked double-apex right.
#include "content/circuits/datos/Datos.h"

namespace content::circuitos::datos {

TrazadoCircuito India() {
    TrazadoCircuito t;
    t.indice = 14;
    t.V(0, -400, 60).Salida(0.5)
        .V(0, 350, 40)          // right
        .V(200, 380, 80)
        .V(330, 560, 34)        // hairpin, in three
        .V(520, 560, 34)
        .V(520, 420, 34)
        .V(1200, -100, 40)      // end of the long straight
        .V(1150, -300, 45)
        .V(950, -280, 110)      // esses
        .V(850, -400, 110)
        .V(700, -380, 100)
        .V(550, -600, 90)       // the long double-apex right
        .V(350, -650, 90)
        .V(300, -450, 40)
        .V(150, -420, 40);
    t.lado_pit = Lado::derecha;
    t.ambiente.cesped = {0.52f, 0.50f, 0.30f, 1};
    t.ambiente.escapatoria = {0.70f, 0.58f, 0.44f, 1};
    t.ambiente.cielo_horizonte = {0.84f, 0.82f, 0.76f, 1};
    t.semilla = 115;
    t.correccion_longitud = 0.934f;
    return t;
}

}  // namespace content::circuitos::datos
