// Marina circuit style, anticlockwise: esses after the first left, a left
// hairpin into two long straights with a chicane between, and a slow section
// of square corners round the marina and under the hotel.
#include "content/circuits/datos/Datos.h"

namespace content::circuitos::datos {

TrazadoCircuito AbuDhabi() {
    TrazadoCircuito t;
    t.indice = 15;
    t.RectaSalida(500, 0.5)
        .Curva(-85, 38)
        .Recta(120)
        .Curva(40, 100).Curva(-30, 100).Curva(25, 100)
        .Recta(200)
        .Curva(-50, 60).Curva(30, 60)
        .Recta(100)
        .Curva(-150, 32)                    // hairpin
        .RectaAjuste(1100)
        .Curva(-45, 40).Curva(90, 40)       // chicane
        .Recta(1000)
        .Curva(-90, 36).Recta(100).Curva(90, 36).Recta(100).Curva(-90, 36)
        .Recta(200)
        .Curva(-90, 36)
        .RectaAjuste(200)
        .Curva(90, 36).Recta(80).Curva(-90, 36)
        .Recta(150)
        .Curva(-60, 50).Curva(60, 50);
    t.lado_pit = Lado::izquierda;
    t.ambiente.cesped = {0.80f, 0.70f, 0.50f, 1};
    t.ambiente.escapatoria = {0.56f, 0.56f, 0.58f, 1};
    t.ambiente.cielo_horizonte = {0.88f, 0.84f, 0.76f, 1};
    t.ambiente.color_niebla = {0.86f, 0.82f, 0.72f, 1};
    t.ambiente.arboles = 60;
    t.semilla = 116;
    return t;
}

}  // namespace content::circuitos::datos
