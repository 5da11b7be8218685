// Park circuit round a lake, clockwise: the pit straight, a right-left, a
// slow right, the fast run along the lake with two quick chicanes and a slow
// last sector.
#include "content/circuits/datos/Datos.h"

namespace content::circuitos::datos {

TrazadoCircuito Australia() {
    TrazadoCircuito t;
    t.indice = 0;
    t.V(0, -420, 90).Salida(0.55)
        .V(0, 450, 50)         // first right
        .V(120, 530, 60)       // quick left
        .V(300, 700, 35)       // slow right
        .V(420, 560, 45)
        .V(560, 580, 140)
        .V(800, 470, 50)
        .V(830, 270, 70)
        .V(900, 160, 100)
        .V(930, -150, 160)     // fast chicane by the lake
        .V(985, -300, 160)
        .V(930, -460, 90)      // second fast chicane
        .V(965, -580, 90)
        .V(880, -730, 35)      // slow right
        .V(660, -690, 45)
        .V(570, -745, 40)
        .V(250, -660, 80);     // long right onto the pit straight
    t.lado_pit = Lado::derecha;
    t.ambiente.cesped = {0.29f, 0.52f, 0.24f, 1};
    t.semilla = 101;
    t.correccion_longitud = 0.835f;
    return t;
}

}  // namespace content::circuitos::datos
