// Hilly circuit, anticlockwise: the downhill left after the start, a left
// hairpin, and the long four-apex left before the back straight.
#include "content/circuits/datos/Datos.h"

namespace content::circuitos::datos {

TrazadoCircuito Turquia() {
    TrazadoCircuito t;
    t.indice = 7;
    t.V(0, -300, 60).Salida(0.55)
        .V(0, 350, 38)          // downhill left
        .V(-120, 380, 70)
        .V(-220, 250, 100)
        .V(-250, 0, 38)         // right
        .V(-400, -20, 120)
        .V(-560, -80, 35)       // left hairpin, in two halves
        .V(-620, 60, 35)
        .V(-560, 200, 50)
        .V(-760, 420, 110)      // the long multi-apex left
        .V(-900, 300, 110)
        .V(-880, 80, 90)
        .V(-780, -60, 50)
        .V(-820, -250, 80)
        .V(-700, -620, 150)     // back straight
        .V(-420, -600, 38)      // right, left
        .V(-330, -700, 45)
        .V(-150, -680, 45);
    t.lado_pit = Lado::izquierda;
    t.ambiente.cesped = {0.40f, 0.50f, 0.26f, 1};
    t.semilla = 108;
    t.correccion_longitud = 0.842f;
    return t;
}

}  // namespace content::circuitos::datos
