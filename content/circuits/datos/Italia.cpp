// Park circuit, the fastest, clockwise: long straights broken by the first
// chicane, the big right, the second chicane, two rights, the fast
// left-right-left and the long last right onto the pit straight.
#include "content/circuits/datos/Datos.h"

namespace content::circuitos::datos {

TrazadoCircuito Italia() {
    TrazadoCircuito t;
    t.indice = 11;
    t.V(0, -420, 70).Salida(0.5)
        .V(0, 680, 32)          // first chicane
        .V(110, 760, 32)
        .V(90, 1050, 180)       // the big right
        .V(580, 1000, 35)       // second chicane
        .V(680, 1070, 35)
        .V(850, 1040, 55)       // two rights
        .V(930, 850, 50)
        .V(550, 200, 60)        // fast left-right-left
        .V(570, 80, 70)
        .V(480, -20, 80)
        .V(200, -420, 75);      // the long last right, first half
    t.lado_pit = Lado::derecha;
    t.pit_antes = 10;
    t.pit_despues = -20;
    t.ambiente.cesped = {0.26f, 0.46f, 0.20f, 1};
    t.ambiente.arboles = 450;
    t.semilla = 112;
    t.correccion_longitud = 0.930f;
    return t;
}

}  // namespace content::circuitos::datos
