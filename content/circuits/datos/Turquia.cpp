// Istanbul style, anticlockwise: the downhill left after the start, a left
// hairpin, and the long four-apex left before the back straight.
#include "content/circuits/datos/Datos.h"

namespace content::circuitos::datos {

TrazadoCircuito Turquia() {
    TrazadoCircuito t;
    t.indice = 7;
    t.RectaSalida(650, 0.55)
        .Curva(-130, 38).Curva(40, 70).Curva(-60, 100)
        .RectaAjuste(300)
        .Curva(100, 38)
        .Recta(200)
        .Curva(-40, 120)
        .Recta(150)
        .Curva(-110, 35)                    // left hairpin
        .Recta(150)
        .Curva(80, 50)
        .Recta(300)
        .Curva(-200, 110)                   // the long multi-apex left
        .Curva(70, 50)
        .Recta(200)
        .Curva(-50, 80)
        .RectaAjuste(700)                   // back straight
        .Curva(-40, 150)
        .Recta(300)
        .Curva(100, 38).Curva(-70, 45)
        .Recta(200)
        .Curva(-70, 45);
    t.lado_pit = Lado::izquierda;
    t.ambiente.cesped = {0.40f, 0.50f, 0.26f, 1};
    t.semilla = 108;
    return t;
}

}  // namespace content::circuitos::datos
