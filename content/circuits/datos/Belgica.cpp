// Long forest circuit, clockwise: the hairpin right after the start, the
// left-right-left up the hill, the long straight, a second hairpin, the double
// left, the fast right arc and the bus-stop chicane.
#include "content/circuits/datos/Datos.h"

namespace content::circuitos::datos {

TrazadoCircuito Belgica() {
    TrazadoCircuito t;
    t.indice = 10;
    t.V(20, -420, 36).Salida(0.6)
        .V(0, 450, 32)          // first hairpin, in two halves
        .V(220, 450, 32)
        .V(220, -250, 70)        // left-right-left up the hill
        .V(290, -340, 90)
        .V(320, -450, 120)
        .V(900, -1100, 45)      // end of the long straight
        .V(950, -1200, 45)
        .V(1080, -1200, 50)
        .V(1150, -1500, 32)     // second hairpin, in two halves
        .V(950, -1540, 40)
        .V(800, -1300, 100)     // double left
        .V(600, -1350, 100)
        .V(420, -1120, 60)
        .V(150, -900, 500)      // fast right arc
        .V(-200, -700, 250)
        .V(-360, -520, 32)      // bus stop
        .V(-150, -420, 32);
    t.lado_pit = Lado::izquierda;
    t.ambiente.cesped = {0.22f, 0.42f, 0.20f, 1};
    t.ambiente.cielo_arriba = {0.40f, 0.50f, 0.66f, 1};
    t.ambiente.cielo_horizonte = {0.76f, 0.78f, 0.82f, 1};
    t.ambiente.arboles = 500;
    t.semilla = 111;
    t.correccion_longitud = 0.963f;
    return t;
}

}  // namespace content::circuitos::datos
