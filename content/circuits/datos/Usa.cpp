// Texan circuit style, anticlockwise: the uphill left hairpin after the
// start, the fast esses, the long back straight, the stadium section and the
// long multi-apex right.
#include "content/circuits/datos/Datos.h"

namespace content::circuitos::datos {

TrazadoCircuito Usa() {
    TrazadoCircuito t;
    t.indice = 16;
    t.RectaSalida(650, 0.5)
        .Curva(-150, 34)                    // uphill hairpin
        .Curva(30, 80)
        .Curva(-40, 110).Curva(50, 110).Curva(-50, 110).Curva(40, 110)   // esses
        .Recta(150)
        .Curva(-40, 60).Curva(30, 80)
        .RectaAjuste(250)
        .Curva(-60, 60).Curva(40, 60)
        .Recta(150)
        .Curva(-150, 34)                    // hairpin
        .Recta(1100)                        // back straight
        .Curva(-90, 38)
        .Recta(150)
        .Curva(80, 40).Curva(-90, 40)
        .RectaAjuste(150)
        .Curva(-60, 40)
        .Recta(100)
        .Curva(180, 80)                     // multi-apex right
        .Recta(150)
        .Curva(-80, 40)
        .Recta(150);
    t.lado_pit = Lado::izquierda;
    t.ambiente.cesped = {0.40f, 0.48f, 0.26f, 1};
    t.semilla = 117;
    return t;
}

}  // namespace content::circuitos::datos
