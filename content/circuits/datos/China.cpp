// Shanghai style, clockwise: the tightening right spiral at the end of the pit
// straight, a slow hairpin, and the very long back straight ending in a
// right hairpin.
#include "content/circuits/datos/Datos.h"

namespace content::circuitos::datos {

TrazadoCircuito China() {
    TrazadoCircuito t;
    t.indice = 2;
    t.RectaSalida(700, 0.5)
        .Curva(90, 90).Curva(180, 32)       // the spiral
        .Curva(-90, 38)
        .Recta(150)
        .Curva(30, 80)
        .Recta(250)
        .Curva(-60, 100)
        .Recta(150)
        .Curva(170, 32)                     // hairpin
        .Recta(200)
        .Curva(40, 150).Curva(-40, 100)
        .RectaAjuste(200)
        .Curva(-80, 40).Curva(-80, 50)
        .Recta(250)
        .Curva(-70, 45)
        .Recta(150)
        .Curva(-40, 60).Curva(40, 90)
        .RectaAjuste(1150)                  // back straight
        .Curva(160, 32)                     // hairpin
        .Recta(150)
        .Curva(-30, 60)
        .Recta(100)
        .Curva(140, 55);
    t.lado_pit = Lado::derecha;
    t.ambiente.cielo_horizonte = {0.78f, 0.80f, 0.82f, 1};
    t.semilla = 103;
    return t;
}

}  // namespace content::circuitos::datos
