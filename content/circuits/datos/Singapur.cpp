// Harbour street circuit style, anticlockwise: square corners between city
// blocks, the long boulevard, the chicane, the hairpin by the bridge and the
// tight section under the grandstand.
#include "content/circuits/datos/Datos.h"

namespace content::circuitos::datos {

TrazadoCircuito Singapur() {
    TrazadoCircuito t;
    t.indice = 12;
    t.RectaSalida(550, 0.5)
        .Curva(-90, 35).Recta(80).Curva(90, 35).Recta(60).Curva(-90, 35)
        .Recta(300)
        .Curva(40, 120)
        .RectaAjuste(650)                   // the boulevard
        .Curva(-130, 36)
        .Recta(150)
        .Curva(90, 34).Recta(100).Curva(-90, 34)
        .Recta(350)
        .Curva(-40, 40).Curva(40, 40)       // chicane
        .Recta(150)
        .Curva(40, 60).Curva(-40, 60)
        .Recta(100)
        .Curva(-180, 32)                    // hairpin by the bridge
        .Recta(250)
        .Curva(90, 35)
        .RectaAjuste(300)
        .Curva(-90, 35).Recta(80).Curva(90, 35).Recta(80).Curva(-90, 35);
    t.lado_pit = Lado::izquierda;
    t.escapatoria = 10;
    t.ambiente.cesped = {0.40f, 0.42f, 0.44f, 1};
    t.ambiente.escapatoria = {0.50f, 0.50f, 0.52f, 1};
    t.ambiente.arboles = 100;
    t.semilla = 113;
    return t;
}

}  // namespace content::circuitos::datos
