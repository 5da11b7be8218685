#pragma once
// What makes each circuit look like itself from the grid: the land around it,
// its trees, the town or the water beside it, its landmarks and the colours of
// its stands, tyre walls and run-off paint. Tuning data, one row a circuit.
#include <vector>

#include "engine/core/Math.h"

namespace content::circuitos {

enum class Relieve { llano, colinas, montanas, dunas };
enum class Hito { ninguno, torre, hangares, hotel, noria, faro };

struct TemaCircuito {
    Relieve relieve = Relieve::colinas;
    eng::Color color_relieve{0.30f, 0.45f, 0.22f, 1};  // the land rising away from the track
    float altura_colinas = 30;    // m the nearer land rises
    float altura_horizonte = 90;  // m the land rises at the edge of the view
    // Trees: shares of broadleaf, pine and palm (the rest of 1 is broadleaf).
    float pinos = 0, palmeras = 0;
    float altura_arboles = 1;     // scale of the trees
    // Blocks of a town: how many, how tall at most, and how near the track (m).
    int edificios = 0;
    float altura_edificios = 60;
    float cerca_edificios = 250;
    // Water on one side of the circuit: the bearing from its middle (degrees,
    // 0 = +z, 90 = +x) and the width of that side (degrees, 0: no water).
    float rumbo_agua = 0, abertura_agua = 0;
    int barcos = 0;
    std::vector<Hito> hitos;
    eng::Color techo_gradas{0.85f, 0.86f, 0.88f, 1};
    eng::Color banda_neumaticos{0.85f, 0.12f, 0.10f, 1};
    eng::Color pintura{0.20f, 0.45f, 0.25f, 1};  // the run-off paint past the kerbs
    eng::Color edificio_boxes{0.82f, 0.82f, 0.84f, 1};
    eng::Color muro{1, 1, 1, 1};                    // tint of the walls' concrete
    eng::Color banda_muro{0.86f, 0.12f, 0.10f, 1};  // the band painted along their top
    eng::Color piano{0.86f, 0.09f, 0.07f, 1};       // the kerbs' colour between the white
};

// The theme of circuit `indice` (0-17).
const TemaCircuito& Tema(int indice);

}  // namespace content::circuitos
