// Riverside circuit, clockwise: the tightening right spiral at the end of the
// pit straight, a slow hairpin, fast sweepers, and the very long back straight
// ending in a right hairpin.
#include "content/circuits/datos/Datos.h"

namespace content::circuitos::datos {

TrazadoCircuito China() {
    TrazadoCircuito t;
    t.indice = 2;
    t.V(0, -460, 45).Salida(0.57)
        .V(0, 560, 50)         // the spiral: wide, then tighter
        .V(260, 650, 60)
        .V(290, 430, 32)
        .V(110, 410, 36)        // left
        .V(150, 60, 70)
        .V(330, -80, 100)
        .V(560, -140, 32)       // hairpin, in two halves
        .V(560, 150, 32)
        .V(640, 250, 150)       // fast sweepers
        .V(950, 300, 45)
        .V(990, 100, 50)
        .V(1000, -250, 60)      // long right onto the back straight
        .V(960, -560, 70)
        .V(-300, -640, 34)      // right hairpin, in two halves
        .V(-300, -400, 34);
    t.lado_pit = Lado::izquierda;
    t.escapatoria = 12;
    t.ambiente.cielo_horizonte = {0.78f, 0.80f, 0.82f, 1};
    t.semilla = 103;
    t.correccion_longitud = 0.875f;
    return t;
}

}  // namespace content::circuitos::datos
