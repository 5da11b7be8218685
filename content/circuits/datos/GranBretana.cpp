// Airfield circuit style, clockwise, with the new pits: the fast first right,
// the slow infield loop, the long straight, the old pit straight, the fast
// esses and the long straight to the last corners.
#include "content/circuits/datos/Datos.h"

namespace content::circuitos::datos {

TrazadoCircuito GranBretana() {
    TrazadoCircuito t;
    t.indice = 8;
    t.RectaSalida(500, 0.45)
        .Curva(60, 150).Curva(-30, 150)
        .Recta(150)
        .Curva(105, 35).Curva(-150, 32).Curva(-60, 80)   // the infield loop
        .RectaAjuste(700)
        .Curva(-90, 45).Curva(180, 40).Curva(50, 150)
        .RectaAjuste(500)
        .Curva(100, 80)
        .Recta(150)
        .Curva(-45, 120).Curva(60, 110).Curva(-60, 100).Curva(100, 110).Curva(-40, 200)  // esses
        .Recta(800)
        .Curva(100, 70)
        .Recta(300)
        .Curva(-70, 40).Curva(120, 50);
    t.lado_pit = Lado::derecha;
    t.ambiente.cesped = {0.27f, 0.48f, 0.22f, 1};
    t.ambiente.cielo_arriba = {0.42f, 0.52f, 0.70f, 1};
    t.ambiente.cielo_horizonte = {0.78f, 0.80f, 0.84f, 1};
    t.semilla = 109;
    return t;
}

}  // namespace content::circuitos::datos
