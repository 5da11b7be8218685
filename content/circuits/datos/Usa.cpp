// Texan circuit, anticlockwise: the uphill left hairpin after the start, the
// fast esses, a hairpin onto the long back straight, the stadium section and
// the long multi-apex right.
#include "content/circuits/datos/Datos.h"

namespace content::circuitos::datos {

TrazadoCircuito Usa() {
    TrazadoCircuito t;
    t.indice = 16;
    t.V(0, -350, 50).Salida(0.5)
        .V(0, 350, 34)          // uphill left hairpin, in two halves
        .V(-130, 350, 34)
        .V(-150, 200, 110)      // esses
        .V(-300, 250, 110)
        .V(-400, 120, 110)
        .V(-550, 150, 80)
        .V(-700, 50, 60)
        .V(-780, 300, 34)       // hairpin, in two halves
        .V(-880, 290, 34)
        .V(-900, -700, 38)      // end of the back straight
        .V(-700, -720, 40)      // stadium
        .V(-650, -600, 40)
        .V(-500, -620, 40)
        .V(-350, -500, 80)      // multi-apex right
        .V(-250, -600, 80)
        .V(-300, -750, 80)
        .V(-150, -780, 40);
    t.lado_pit = Lado::izquierda;
    t.escapatoria = 12;
    t.ambiente.cesped = {0.40f, 0.48f, 0.26f, 1};
    t.semilla = 117;
    t.correccion_longitud = 0.940f;
    return t;
}

}  // namespace content::circuitos::datos
