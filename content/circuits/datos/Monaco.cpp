// Harbour street circuit, clockwise: uphill from the first right, the square
// by the casino, the slowest hairpin, the long right through the tunnel, the
// harbour chicane, the swimming-pool section and the last two rights.
#include "content/circuits/datos/Datos.h"

namespace content::circuitos::datos {

TrazadoCircuito Monaco() {
    TrazadoCircuito t;
    t.indice = 5;
    t.V(0, -200, 40).Salida(0.5)
        .V(40, 250, 32)         // first right
        .V(250, 420, 200)       // uphill
        .V(330, 620, 60)
        .V(430, 640, 36)        // casino
        .V(470, 560, 32)
        .V(420, 470, 30)        // hairpin, in two halves
        .V(500, 420, 30)
        .V(620, 360, 34)
        .V(620, 250, 220)       // tunnel
        .V(400, 40, 40)         // harbour chicane
        .V(360, 0, 40)
        .V(300, -90, 60)
        .V(180, -160, 45)       // swimming pool
        .V(150, -260, 45)
        .V(90, -320, 40)
        .V(60, -440, 32)        // last rights
        .V(-40, -430, 36);
    t.lado_pit = Lado::derecha;
    t.escapatoria = 10;
    t.pit_antes = 10;
    t.ambiente.cesped = {0.46f, 0.47f, 0.48f, 1};
    t.ambiente.escapatoria = {0.52f, 0.52f, 0.53f, 1};
    t.ambiente.arboles = 120;
    t.semilla = 106;
    t.correccion_longitud = 0.904f;
    return t;
}

}  // namespace content::circuitos::datos
