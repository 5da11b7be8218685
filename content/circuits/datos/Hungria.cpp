// Twisty circuit in a valley, clockwise: a downhill right at the end of the
// pit straight and a run of slow corners with hardly a straight between.
#include "content/circuits/datos/Datos.h"

namespace content::circuitos::datos {

TrazadoCircuito Hungria() {
    TrazadoCircuito t;
    t.indice = 9;
    t.V(0, -400, 55).Salida(0.5)
        .V(0, 450, 35)          // downhill right
        .V(120, 420, 60)
        .V(200, 600, 70)
        .V(500, 450, 90)        // fast left
        .V(600, 650, 55)
        .V(730, 550, 34)        // chicane
        .V(700, 430, 34)
        .V(760, 300, 60)
        .V(620, 160, 45)
        .V(700, -50, 100)
        .V(600, -200, 100)
        .V(650, -400, 40)
        .V(500, -550, 45)
        .V(250, -500, 55);
    t.lado_pit = Lado::derecha;
    t.ambiente.cesped = {0.34f, 0.50f, 0.22f, 1};
    t.semilla = 110;
    t.correccion_longitud = 0.896f;
    return t;
}

}  // namespace content::circuitos::datos
