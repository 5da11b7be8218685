// Catalunya style, clockwise: a long pit straight, the long right-hander
// after the first corners, the downhill left hairpin, the back straight into
// the left hairpin and a slow chicane before the fast last right.
#include "content/circuits/datos/Datos.h"

namespace content::circuitos::datos {

TrazadoCircuito Spain() {
    TrazadoCircuito t;
    t.indice = 4;
    t.RectaSalida(1000, 0.6)
        .Curva(85, 45).Curva(-55, 50)
        .Curva(170, 130)                    // the long right
        .Recta(300)
        .Curva(95, 50)
        .RectaAjuste(350)
        .Curva(-130, 35)                    // left hairpin
        .Recta(150)
        .Curva(-30, 100)
        .Recta(150)
        .Curva(60, 60)
        .Recta(80)
        .Curva(85, 90)
        .RectaAjuste(650)                   // back straight
        .Curva(-155, 35)                    // left hairpin
        .Curva(-30, 90)
        .Recta(120)
        .Curva(100, 55)
        .Recta(120)
        .Curva(85, 55)
        .Curva(-55, 40).Curva(60, 40)       // chicane
        .Curva(65, 160);
    t.lado_pit = Lado::derecha;
    t.ambiente.cesped = {0.36f, 0.50f, 0.25f, 1};
    t.ambiente.escapatoria = {0.66f, 0.58f, 0.44f, 1};
    t.semilla = 105;
    return t;
}

}  // namespace content::circuitos::datos
