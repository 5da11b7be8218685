// Airfield circuit, clockwise, with the new pits: a fast first right, the slow
// infield loop, a long straight, the old pit straight, the fast esses and the
// long straight to the last corners.
#include "content/circuits/datos/Datos.h"

namespace content::circuitos::datos {

TrazadoCircuito GranBretana() {
    TrazadoCircuito t;
    t.indice = 8;
    t.V(0, -380, 50).Salida(0.55)
        .V(0, 380, 90)          // fast right
        .V(80, 520, 150)
        .V(300, 560, 35)        // the infield loop: right, left hairpin, left
        .V(300, 390, 32)
        .V(460, 390, 80)
        .V(480, 700, 50)        // end of the long straight: left
        .V(330, 720, 40)        // long right, in two halves
        .V(330, 920, 40)
        .V(900, 900, 80)        // old pit straight, then a fast right
        .V(960, 660, 120)       // the esses
        .V(900, 520, 110)
        .V(990, 400, 110)
        .V(950, 250, 200)
        .V(700, -600, 70)       // after the long straight
        .V(350, -560, 40)
        .V(200, -680, 50);
    t.lado_pit = Lado::derecha;
    t.escapatoria = 12;
    t.ambiente.cesped = {0.27f, 0.48f, 0.22f, 1};
    t.ambiente.cielo_arriba = {0.42f, 0.52f, 0.70f, 1};
    t.ambiente.cielo_horizonte = {0.78f, 0.80f, 0.84f, 1};
    t.semilla = 109;
    t.correccion_longitud = 0.885f;
    return t;
}

}  // namespace content::circuitos::datos
