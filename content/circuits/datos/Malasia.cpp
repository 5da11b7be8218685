// Sepang style, clockwise: two long straights side by side joined by the
// final left hairpin, a right hairpin straight after the start, fast esses and
// a hairpin at the far end.
#include "content/circuits/datos/Datos.h"

namespace content::circuitos::datos {

TrazadoCircuito Malasia() {
    TrazadoCircuito t;
    t.indice = 1;
    t.RectaSalida(850, 0.45)
        .Curva(165, 35).Curva(-80, 45)      // right hairpin, then left
        .Recta(120)
        .Curva(110, 150)                    // long right
        .Recta(400)
        .Curva(90, 40)
        .Recta(250)
        .Curva(-50, 120).Curva(60, 120)     // fast esses
        .Recta(80)
        .Curva(50, 90).Curva(60, 60)        // double apex right
        .RectaAjuste(300)
        .Curva(-150, 32)                    // left hairpin
        .Recta(250)
        .Curva(60, 80).Curva(50, 60)
        .Recta(280)
        .Curva(-50, 140).Curva(85, 100)
        .RectaAjuste(250)
        .Curva(150, 38)                     // right hairpin onto the back straight
        .Recta(900)
        .Curva(-180, 38);                   // left hairpin onto the pit straight
    t.lado_pit = Lado::derecha;
    t.ambiente.cesped = {0.24f, 0.50f, 0.20f, 1};
    t.ambiente.cielo_horizonte = {0.80f, 0.85f, 0.90f, 1};
    t.semilla = 102;
    return t;
}

}  // namespace content::circuitos::datos
