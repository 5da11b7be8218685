// Island circuit, clockwise: a long thin loop; the left-right at the first
// corner, chicanes down one side, the hairpin at the far end, the long
// straight back and the final chicane by the wall.
#include "content/circuits/datos/Datos.h"

namespace content::circuitos::datos {

TrazadoCircuito Canada() {
    TrazadoCircuito t;
    t.indice = 3;
    t.V(0, -420, 120).Salida(0.5)
        .V(0, 420, 45)          // left
        .V(-60, 600, 34)        // long right, in three
        .V(90, 700, 34)
        .V(230, 600, 34)
        .V(260, 250, 70)        // chicane
        .V(300, 150, 70)
        .V(390, -300, 250)
        .V(500, -1350, 34)      // hairpin, in two halves
        .V(250, -1350, 34)
        .V(170, -800, 300)
        .V(30, -620, 40)        // the last chicane
        .V(-40, -550, 40);
    t.lado_pit = Lado::derecha;
    t.pit_antes = 20;
    t.ambiente.cesped = {0.27f, 0.50f, 0.25f, 1};
    t.semilla = 104;
    t.correccion_longitud = 0.940f;
    return t;
}

}  // namespace content::circuitos::datos
