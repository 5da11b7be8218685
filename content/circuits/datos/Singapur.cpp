// City street circuit, anticlockwise: square corners between blocks, the long
// boulevard, a chicane, the hairpin by the bridge and the tight section under
// the grandstand.
#include "content/circuits/datos/Datos.h"

namespace content::circuitos::datos {

TrazadoCircuito Singapur() {
    TrazadoCircuito t;
    t.indice = 12;
    t.V(0, -300, 36).Salida(0.5)
        .V(0, 300, 35)          // left, right, left
        .V(-80, 300, 35)
        .V(-80, 380, 35)
        .V(-400, 400, 120)
        .V(-900, 700, 36)       // end of the boulevard
        .V(-950, 550, 34)
        .V(-1050, 550, 34)
        .V(-1060, 150, 40)      // chicane
        .V(-1010, 80, 40)
        .V(-1040, -50, 60)
        .V(-1050, -250, 32)     // hairpin by the bridge, in two halves
        .V(-950, -250, 32)
        .V(-940, 50, 35)
        .V(-600, 60, 35)
        .V(-580, -300, 35)      // under the grandstand
        .V(-500, -300, 35)
        .V(-500, -400, 35)
        .V(-100, -420, 50);
    t.lado_pit = Lado::izquierda;
    t.escapatoria = 10;
    t.ambiente.cesped = {0.40f, 0.42f, 0.44f, 1};
    t.ambiente.escapatoria = {0.50f, 0.50f, 0.52f, 1};
    t.ambiente.arboles = 100;
    t.semilla = 113;
    return t;
}

}  // namespace content::circuitos::datos
