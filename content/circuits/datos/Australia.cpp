// Albert Park style: a fast loop round a lake, run clockwise; pit straight,
// the right-left of the first corners, a fast lakeside run with two quick
// chicanes and a slow final sector.
#include "content/circuits/datos/Datos.h"

namespace content::circuitos::datos {

TrazadoCircuito Australia() {
    TrazadoCircuito t;
    t.indice = 0;
    t.RectaSalida(750, 0.55)
        .Curva(55, 60).Curva(-40, 60)       // first right-left
        .Recta(250)
        .Curva(95, 35).Curva(-50, 45).Curva(40, 120)
        .Recta(350)
        .Curva(85, 50).Curva(-40, 70).Curva(35, 100)
        .RectaAjuste(450)                   // along the lake
        .Curva(25, 140).Curva(-30, 140)     // fast chicane
        .Recta(300)
        .Curva(-35, 90).Curva(45, 90)       // second fast chicane
        .Recta(300)
        .Curva(90, 35)
        .Recta(120)
        .Curva(-45, 45).Curva(70, 40)
        .RectaAjuste(200)
        .Curva(100, 70);                    // long right onto the pit straight
    t.lado_pit = Lado::derecha;
    t.ambiente.cesped = {0.29f, 0.52f, 0.24f, 1};
    t.semilla = 101;
    return t;
}

}  // namespace content::circuitos::datos
