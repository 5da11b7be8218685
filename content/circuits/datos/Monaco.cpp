// Harbour street circuit style, clockwise: uphill from the first right, the
// casino square, the slowest hairpin, the long right through the tunnel, the
// harbour chicane, the swimming-pool section and the last two rights.
#include "content/circuits/datos/Datos.h"

namespace content::circuitos::datos {

TrazadoCircuito Monaco() {
    TrazadoCircuito t;
    t.indice = 5;
    t.RectaSalida(420, 0.5)
        .Curva(15, 300)
        .Curva(90, 32)                      // first right
        .Recta(350)                         // uphill
        .Curva(-15, 150).Curva(-70, 60)
        .Curva(70, 36)                      // casino
        .Recta(120)
        .Curva(95, 32)
        .Recta(80)
        .Curva(-160, 30)                    // hairpin
        .Recta(60)
        .Curva(45, 34).Curva(45, 40)
        .Curva(60, 220)                     // tunnel
        .RectaAjuste(200)
        .Curva(-40, 40).Curva(40, 40)       // harbour chicane
        .RectaAjuste(150)
        .Curva(-40, 60)
        .Recta(100)
        .Curva(-30, 45).Curva(30, 45)       // swimming pool
        .Recta(60)
        .Curva(30, 40).Curva(-30, 40)
        .Recta(100)
        .Curva(140, 32)
        .Recta(60)
        .Curva(80, 36);
    t.lado_pit = Lado::derecha;
    t.escapatoria = 10;
    t.ambiente.cesped = {0.46f, 0.47f, 0.48f, 1};
    t.ambiente.escapatoria = {0.52f, 0.52f, 0.53f, 1};
    t.ambiente.arboles = 120;
    t.semilla = 106;
    return t;
}

}  // namespace content::circuitos::datos
