// Harbour circuit, anticlockwise: a left and a right after the start, the very
// long straight into a left hairpin, and a tight section of square corners by
// the water.
#include "content/circuits/datos/Datos.h"

namespace content::circuitos::datos {

TrazadoCircuito Corea() {
    TrazadoCircuito t;
    t.indice = 13;
    t.V(0, -350, 60).Salida(0.5)
        .V(0, 350, 38)          // left
        .V(-150, 380, 60)       // right
        .V(-1100, 900, 34)      // left hairpin at the end of the long straight
        .V(-1180, 740, 34)
        .V(-700, 400, 40)
        .V(-700, 250, 45)       // right, left
        .V(-850, 150, 45)
        .V(-870, -100, 120)
        .V(-700, -350, 40)
        .V(-560, -240, 38)      // square corners by the water
        .V(-460, -420, 38)
        .V(-80, -520, 100);
    t.lado_pit = Lado::izquierda;
    t.ambiente.cesped = {0.32f, 0.48f, 0.24f, 1};
    t.semilla = 114;
    t.correccion_longitud = 1.0f;
    return t;
}

}  // namespace content::circuitos::datos
