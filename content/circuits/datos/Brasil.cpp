// Hillside circuit, anticlockwise: the downhill left-right after the start,
// the long left onto the back straight, the twisty infield and the long uphill
// left curve onto the pit straight.
#include "content/circuits/datos/Datos.h"

namespace content::circuitos::datos {

TrazadoCircuito Brasil() {
    TrazadoCircuito t;
    t.indice = 17;
    t.V(100, -550, 300).Salida(0.4)
        .V(0, 250, 40)          // downhill left-right
        .V(-80, 260, 45)
        .V(-120, 150, 120)      // long left
        .V(-300, -200, 60)      // end of the back straight
        .V(-450, -250, 60)
        .V(-600, -100, 50)
        .V(-500, 50, 60)
        .V(-650, 150, 60)
        .V(-700, -100, 40)
        .V(-650, -300, 34)      // right hairpin
        .V(-750, -350, 50)
        .V(-700, -600, 45)
        .V(-400, -650, 400);
    t.lado_pit = Lado::izquierda;
    t.ambiente.cesped = {0.30f, 0.50f, 0.24f, 1};
    t.semilla = 118;
    t.correccion_longitud = 0.944f;
    return t;
}

}  // namespace content::circuitos::datos
