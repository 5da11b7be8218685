// Park circuit style, the fastest, clockwise: long straights broken by the
// first chicane, the big right, the second chicane, two rights, the fast
// left-right-left and the long last right onto the pit straight.
#include "content/circuits/datos/Datos.h"

namespace content::circuitos::datos {

TrazadoCircuito Italia() {
    TrazadoCircuito t;
    t.indice = 11;
    t.RectaSalida(1100, 0.5)
        .Curva(80, 32).Curva(-80, 32)       // first chicane
        .Curva(100, 130)                    // the big right
        .RectaAjuste(400)
        .Curva(-60, 35).Curva(60, 35)       // second chicane
        .Curva(85, 55)
        .Recta(200)
        .Curva(65, 50)
        .Recta(800)
        .Curva(-15, 200)
        .Curva(-60, 60).Curva(80, 70).Curva(-50, 80)     // fast left-right-left
        .RectaAjuste(1000)
        .Curva(180, 60);                    // the long last right
    t.lado_pit = Lado::derecha;
    t.pit_antes = 20;
    t.pit_despues = -20;
    t.ambiente.cesped = {0.26f, 0.46f, 0.20f, 1};
    t.ambiente.arboles = 450;
    t.semilla = 112;
    return t;
}

}  // namespace content::circuitos::datos
