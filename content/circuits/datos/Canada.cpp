// Island circuit style, clockwise: a long thin loop; the left-right at the
// first corner, chicanes down one side, the hairpin at the far end, the long
// straight back and the final chicane by the wall.
#include "content/circuits/datos/Datos.h"

namespace content::circuitos::datos {

TrazadoCircuito Canada() {
    TrazadoCircuito t;
    t.indice = 3;
    t.RectaSalida(500, 0.55)
        .Curva(-45, 50).Curva(190, 34)      // left, then the long right
        .RectaAjuste(250)
        .Curva(45, 80).Curva(-45, 70)
        .Recta(350)
        .Curva(20, 250)
        .Recta(250)
        .Curva(60, 45).Curva(-60, 45)
        .Recta(200)
        .Curva(-50, 60).Curva(55, 60)
        .Recta(450)
        .Curva(180, 34)                     // hairpin
        .Recta(400)
        .Curva(20, 300)
        .RectaAjuste(650)                   // the long straight back
        .Curva(60, 40).Curva(-60, 40)       // final chicane
        .Recta(80)
        .Curva(-10, 200);
    t.lado_pit = Lado::derecha;
    t.pit_antes = -20;
    t.ambiente.cesped = {0.27f, 0.50f, 0.25f, 1};
    t.semilla = 104;
    return t;
}

}  // namespace content::circuitos::datos
