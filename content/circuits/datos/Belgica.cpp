// Forest circuit style, clockwise and long: the hairpin right after the
// start, the left-right-left up the hill, the long straight, a second
// hairpin, the double left, the fast right arc and the bus-stop chicane.
#include "content/circuits/datos/Datos.h"

namespace content::circuitos::datos {

TrazadoCircuito Belgica() {
    TrazadoCircuito t;
    t.indice = 10;
    t.RectaSalida(420, 0.6)
        .Curva(165, 32)                     // first hairpin
        .Recta(450)
        .Curva(-45, 70).Curva(70, 80).Curva(-30, 120)    // up the hill
        .RectaAjuste(1100)
        .Curva(65, 45).Curva(-75, 45)
        .Curva(90, 50)
        .Recta(300)
        .Curva(160, 32)                     // second hairpin
        .Curva(-85, 45)
        .Recta(400)
        .Curva(-150, 100)                   // double left
        .Recta(250)
        .Curva(50, 60).Curva(-50, 60)
        .Recta(150)
        .Curva(120, 55)
        .RectaAjuste(400)
        .Curva(60, 600)                     // fast right arc
        .Recta(300)
        .Curva(-50, 250)
        .Recta(600)
        .Curva(85, 32).Curva(-90, 32).Curva(55, 60);     // bus stop
    t.lado_pit = Lado::derecha;
    t.pit_antes = -30;
    t.ambiente.cesped = {0.22f, 0.42f, 0.20f, 1};
    t.ambiente.cielo_arriba = {0.40f, 0.50f, 0.66f, 1};
    t.ambiente.cielo_horizonte = {0.76f, 0.78f, 0.82f, 1};
    t.ambiente.arboles = 500;
    t.semilla = 111;
    return t;
}

}  // namespace content::circuitos::datos
