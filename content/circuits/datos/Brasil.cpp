// Hillside circuit style, anticlockwise: the downhill left-right after the
// start, the long left onto the back straight, the twisty infield and the
// long uphill left curve onto the pit straight.
#include "content/circuits/datos/Datos.h"

namespace content::circuitos::datos {

TrazadoCircuito Brasil() {
    TrazadoCircuito t;
    t.indice = 17;
    t.RectaSalida(600, 0.4)
        .Curva(-70, 40).Curva(60, 45)       // downhill left-right
        .Curva(-90, 120)                    // long left
        .RectaAjuste(700)
        .Curva(-90, 60).Curva(-60, 60)
        .Recta(250)
        .Curva(100, 50)
        .Recta(150)
        .Curva(80, 60)
        .Recta(200)
        .Curva(-60, 60).Curva(-100, 40)
        .Recta(150)
        .Curva(150, 34)                     // right hairpin
        .Recta(150)
        .Curva(-120, 50)
        .RectaAjuste(250)
        .Curva(-100, 45)
        .Curva(-90, 400);                   // the long uphill left
    t.lado_pit = Lado::izquierda;
    t.ambiente.cesped = {0.30f, 0.50f, 0.24f, 1};
    t.semilla = 118;
    return t;
}

}  // namespace content::circuitos::datos
