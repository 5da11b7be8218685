#pragma once
// What one circuit is made from: its shape as control points in driving order,
// where the start/finish line and the pit lane lie, and how it looks. The
// shape's units are free: the circuit is scaled to the length that an opponent
// at the average pace needs for the base time of the circuit table.
#include <cstdint>
#include <vector>

#include "content/circuits/Geometria.h"
#include "engine/core/Math.h"

namespace content::circuitos {

enum class Lado { izquierda = -1, derecha = 1 };

// Looks of the scene: sky, light, fog and the ground around the track.
struct AmbienteCircuito {
    eng::Color cielo_arriba{0.26f, 0.47f, 0.82f, 1};
    eng::Color cielo_horizonte{0.74f, 0.84f, 0.94f, 1};
    eng::Color color_niebla{0.70f, 0.78f, 0.86f, 1};
    eng::Color ambiente{0.55f, 0.55f, 0.55f, 1};
    eng::Color cesped{0.30f, 0.50f, 0.22f, 1};
    eng::Color escapatoria{0.62f, 0.57f, 0.45f, 1};  // the run-off ("Base")
    eng::Vec3 direccion_sol{50, 35, 0};                // Euler angles of "Luz_1", degrees
    float intensidad_sol = 1.0f;
    int arboles = 260;                                  // trees scattered around
};

struct TrazadoCircuito {
    int indice = 0;  // circuit index, the row of the circuit table
    std::vector<Vec2> control;  // closed, in driving order, (x, z) seen from above with z to the north
    // The start/finish line lies on the segment from control point
    // `recta_salida` to the next one, at `fraccion_salida` of its length.
    int recta_salida = 0;
    float fraccion_salida = 0.6f;
    Lado lado_pit = Lado::derecha;
    float entrada_pit = 420;  // m before the line where the pit lane leaves the track
    float salida_pit = 380;   // m after the line where it joins again
    float ancho_pista = 13;   // m
    float escapatoria = 16;   // nominal run-off each side, m
    // Measured lap time / base time once measured; scales the length (1: none yet).
    float correccion_longitud = 1.0f;
    AmbienteCircuito ambiente;
    std::uint32_t semilla = 1;  // scenery
};

// The eighteen layouts, index 0 ("CIRCUITO_AUSTRALIA") to 17 ("CIRCUITO_BRASIL").
const std::vector<TrazadoCircuito>& Trazados();

}  // namespace content::circuitos
