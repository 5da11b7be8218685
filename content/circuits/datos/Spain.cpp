// Hillside circuit, clockwise: a long pit straight, a long right after the
// first corners, a downhill left hairpin, the back straight into a second left
// hairpin and a slow chicane before the fast last right.
#include "content/circuits/datos/Datos.h"

namespace content::circuitos::datos {

TrazadoCircuito Spain() {
    TrazadoCircuito t;
    t.indice = 4;
    t.V(0, -500, 160).Salida(0.6)
        .V(0, 600, 45)
        .V(80, 640, 50)         // left
        .V(250, 800, 130)       // the long right
        .V(420, 640, 130)
        .V(430, 350, 50)
        .V(700, 330, 35)        // left hairpin, in two halves
        .V(700, 460, 35)
        .V(900, 470, 90)
        .V(980, 300, 60)
        .V(960, 100, 90)
        .V(700, -350, 35)       // left hairpin at the end of the back straight
        .V(800, -420, 35)
        .V(740, -560, 55)
        .V(560, -560, 55)
        .V(420, -640, 40)       // chicane
        .V(340, -600, 40)
        .V(250, -640, 160);
    t.lado_pit = Lado::derecha;
    t.ambiente.cesped = {0.36f, 0.50f, 0.25f, 1};
    t.ambiente.escapatoria = {0.66f, 0.58f, 0.44f, 1};
    t.semilla = 105;
    t.correccion_longitud = 0.910f;
    return t;
}

}  // namespace content::circuitos::datos
