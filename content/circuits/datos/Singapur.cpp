// City street circuit, anticlockwise: square corners between blocks, the long
// boulevard, a chicane, the hairpin by the bridge and the tight section under
// the grandstand.
#include "content/circuits/datos/Datos.h"

namespace content::circuitos::datos {

TrazadoCircuito Singapur() {
    TrazadoCircuito t;
    t.indice = 12;
    t.V(0, -440, 36).Salida(0.5)
        .V(0, 420, 35)          // left, right, left
        .V(-200, 420, 35)
        .V(-200, 620, 35)
        .V(-500, 640, 120)
        .V(-950, 820, 36)       // end of the boulevard
        .V(-1200, 560, 34)
        .V(-1210, 200, 40)      // chicane
        .V(-1120, 100, 40)
        .V(-1160, -50, 60)
        .V(-1200, -320, 32)     // hairpin by the bridge, in two halves
        .V(-1000, -320, 32)
        .V(-980, 40, 35)
        .V(-620, 60, 35)
        .V(-600, -380, 35)      // under the grandstand
        .V(-420, -380, 35)
        .V(-420, -580, 35)
        .V(-140, -580, 50);
    t.lado_pit = Lado::izquierda;
    t.escapatoria = 10;
    t.ambiente.cesped = {0.40f, 0.42f, 0.44f, 1};
    t.ambiente.escapatoria = {0.50f, 0.50f, 0.52f, 1};
    t.ambiente.arboles = 100;
    t.semilla = 113;
    t.correccion_longitud = 0.827f;
    return t;
}

}  // namespace content::circuitos::datos
