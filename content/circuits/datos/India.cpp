// New circuit style, clockwise: the long straight up to a right hairpin, fast
// esses and the long double-apex right.
#include "content/circuits/datos/Datos.h"

namespace content::circuitos::datos {

TrazadoCircuito India() {
    TrazadoCircuito t;
    t.indice = 14;
    t.RectaSalida(700, 0.5)
        .Curva(90, 40)
        .Recta(200)
        .Curva(-30, 80)
        .Recta(150)
        .Curva(120, 34)                     // hairpin
        .RectaAjuste(1100)                  // the long straight
        .Curva(90, 40)
        .Recta(300)
        .Curva(-90, 45)
        .Recta(100)
        .Curva(40, 110).Curva(-40, 110).Curva(60, 100).Curva(-60, 100)   // esses
        .Recta(150)
        .Curva(180, 85)                     // the long double-apex right
        .RectaAjuste(300)
        .Curva(90, 40)
        .Recta(200)
        .Curva(-90, 40)
        .Recta(150);
    t.lado_pit = Lado::derecha;
    t.ambiente.cesped = {0.52f, 0.50f, 0.30f, 1};
    t.ambiente.escapatoria = {0.70f, 0.58f, 0.44f, 1};
    t.ambiente.cielo_horizonte = {0.84f, 0.82f, 0.76f, 1};
    t.semilla = 115;
    return t;
}

}  // namespace content::circuitos::datos
