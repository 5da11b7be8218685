// Hungaroring style, clockwise: twisty and slow, a downhill right at the end
// of the pit straight and a run of corners with hardly a straight between.
#include "content/circuits/datos/Datos.h"

namespace content::circuitos::datos {

TrazadoCircuito Hungria() {
    TrazadoCircuito t;
    t.indice = 9;
    t.RectaSalida(800, 0.5)
        .Curva(110, 35)
        .Recta(200)
        .Curva(-80, 60).Curva(70, 70)
        .RectaAjuste(450)
        .Curva(-80, 90)
        .Recta(200)
        .Curva(130, 55)
        .Recta(300)
        .Curva(65, 34).Curva(-65, 34)       // chicane
        .Curva(-60, 60).Curva(90, 45)
        .Recta(150)
        .Curva(-40, 100).Curva(50, 100)
        .RectaAjuste(250)
        .Curva(70, 40)
        .Recta(250)
        .Curva(70, 45)
        .Recta(200)
        .Curva(80, 55);
    t.lado_pit = Lado::derecha;
    t.ambiente.cesped = {0.34f, 0.50f, 0.22f, 1};
    t.semilla = 110;
    return t;
}

}  // namespace content::circuitos::datos
