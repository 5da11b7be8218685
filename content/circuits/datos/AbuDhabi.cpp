// Marina circuit, anticlockwise: esses after the first left, a left hairpin
// into two long straights with a chicane between, and a slow section of square
// corners round the marina and under the hotel.
#include "content/circuits/datos/Datos.h"

namespace content::circuitos::datos {

TrazadoCircuito AbuDhabi() {
    TrazadoCircuito t;
    t.indice = 15;
    t.V(0, -300, 50).Salida(0.5)
        .V(0, 300, 38)          // first left
        .V(-150, 330, 100)      // esses
        .V(-250, 450, 100)
        .V(-400, 480, 60)
        .V(-550, 600, 32)       // hairpin
        .V(-620, 470, 50)
        .V(-1000, -350, 40)     // chicane
        .V(-950, -420, 40)
        .V(-950, -950, 36)      // marina corners
        .V(-800, -950, 36)
        .V(-800, -820, 36)
        .V(-620, -820, 36)
        .V(-620, -620, 36)
        .V(-420, -620, 36)
        .V(-350, -700, 50)
        .V(-100, -680, 50);
    t.lado_pit = Lado::izquierda;
    t.ambiente.cesped = {0.80f, 0.70f, 0.50f, 1};
    t.ambiente.escapatoria = {0.56f, 0.56f, 0.58f, 1};
    t.ambiente.cielo_horizonte = {0.88f, 0.84f, 0.76f, 1};
    t.ambiente.color_niebla = {0.86f, 0.82f, 0.72f, 1};
    t.ambiente.arboles = 60;
    t.semilla = 116;
    t.correccion_longitud = 1.0f;
    return t;
}

}  // namespace content::circuitos::datos
