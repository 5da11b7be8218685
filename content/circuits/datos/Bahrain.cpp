// Desert circuit, clockwise: a right hairpin after the long pit straight,
// long straights between slow corners, a hairpin on the far side and fast
// sweepers back.
#include "content/circuits/datos/Datos.h"

namespace content::circuitos::datos {

TrazadoCircuito Bahrain() {
    TrazadoCircuito t;
    t.indice = 6;
    t.V(0, -500, 70).Salida(0.55)
        .V(0, 550, 32)          // right hairpin
        .V(120, 520, 60)
        .V(200, 600, 120)
        .V(650, 600, 38)
        .V(700, 420, 90)        // esses
        .V(600, 300, 90)
        .V(650, 150, 90)
        .V(550, 40, 32)         // hairpin, in two halves
        .V(470, 90, 32)
        .V(380, 250, 60)
        .V(250, 200, 45)
        .V(250, -150, 80)
        .V(420, -250, 150)
        .V(430, -520, 45)
        .V(250, -700, 45)
        .V(60, -700, 150);
    t.lado_pit = Lado::derecha;
    t.ambiente.cesped = {0.78f, 0.68f, 0.48f, 1};
    t.ambiente.escapatoria = {0.70f, 0.60f, 0.42f, 1};
    t.ambiente.cielo_horizonte = {0.86f, 0.84f, 0.78f, 1};
    t.ambiente.color_niebla = {0.84f, 0.80f, 0.70f, 1};
    t.ambiente.arboles = 40;
    t.semilla = 107;
    t.correccion_longitud = 0.960f;
    return t;
}

}  // namespace content::circuitos::datos
