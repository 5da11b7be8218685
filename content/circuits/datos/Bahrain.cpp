// Desert circuit style, clockwise: the first right hairpin after the long pit
// straight, long straights between slow corners, a hairpin on the far side
// and fast sweepers back.
#include "content/circuits/datos/Datos.h"

namespace content::circuitos::datos {

TrazadoCircuito Bahrain() {
    TrazadoCircuito t;
    t.indice = 6;
    t.RectaSalida(1000, 0.55)
        .Curva(110, 32).Curva(-40, 60).Curva(45, 120)
        .RectaAjuste(550)
        .Curva(100, 38)
        .Recta(150)
        .Curva(-55, 90).Curva(55, 90).Curva(-55, 90)
        .Recta(150)
        .Curva(150, 32)                     // hairpin
        .Recta(200)
        .Curva(-60, 60).Curva(-85, 45)
        .RectaAjuste(600)
        .Curva(-60, 80).Curva(60, 150)
        .Recta(250)
        .Curva(85, 45)
        .Recta(700)
        .Curva(85, 45).Curva(35, 150);
    t.lado_pit = Lado::derecha;
    t.ambiente.cesped = {0.78f, 0.68f, 0.48f, 1};
    t.ambiente.escapatoria = {0.70f, 0.60f, 0.42f, 1};
    t.ambiente.cielo_horizonte = {0.86f, 0.84f, 0.78f, 1};
    t.ambiente.color_niebla = {0.84f, 0.80f, 0.70f, 1};
    t.ambiente.arboles = 40;
    t.semilla = 107;
    return t;
}

}  // namespace content::circuitos::datos
