// New harbour circuit style, anticlockwise: a left and a right after the
// start, the very long straight into a left hairpin, and a tight section of
// square corners by the water.
#include "content/circuits/datos/Datos.h"

namespace content::circuitos::datos {

TrazadoCircuito Corea() {
    TrazadoCircuito t;
    t.indice = 13;
    t.RectaSalida(600, 0.5)
        .Curva(-90, 38).Curva(60, 60)
        .RectaAjuste(1100)                  // the long straight
        .Curva(-150, 34)                    // left hairpin
        .Recta(550)
        .Curva(-80, 40)
        .Recta(150)
        .Curva(80, 45).Curva(-70, 45)
        .Recta(200)
        .Curva(-60, 120)
        .Recta(300)
        .Curva(-90, 40)
        .RectaAjuste(200)
        .Curva(90, 38).Recta(100).Curva(-90, 38)
        .Recta(150)
        .Curva(-80, 45)
        .Recta(100)
        .Curva(60, 60).Curva(-60, 100);
    t.lado_pit = Lado::izquierda;
    t.ambiente.cesped = {0.32f, 0.48f, 0.24f, 1};
    t.semilla = 114;
    return t;
}

}  // namespace content::circuitos::datos
