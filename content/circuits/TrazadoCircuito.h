#pragma once
// What one circuit is made from: its shape drawn like a map, as the corners of
// a closed polygon in driving order, each rounded on its own radius; where the
// start/finish line and the pit lane lie; and how it looks. The drawing is
// scaled so that the lap has the length an opponent at the average pace needs
// for the circuit's base time.
#include <cstdint>
#include <vector>

#include "content/circuits/Geometria.h"
#include "engine/core/Math.h"

namespace content::circuitos {

enum class Lado { izquierda = -1, derecha = 1 };

// A corner of the drawing: the lap runs straight from corner to corner and is
// rounded at each one on `radio` metres (less where the corner is too close to
// its neighbours for that radius).
struct Vertice {
    Vec2 p{0, 0};
    float radio = 50;
};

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
    std::vector<Vertice> vertices;  // in driving order, (x, z) seen from above with z to the north
    // The start/finish line is on the straight from corner `tramo_salida` to
    // the next one, at `fraccion_salida` of that straight.
    int tramo_salida = 0;
    float fraccion_salida = 0.5f;
    Lado lado_pit = Lado::derecha;
    // The pit lane leaves the track this far before the start straight begins
    // and joins it again this far after the straight ends (negative: on it).
    float pit_antes = 30;
    float pit_despues = 30;
    float ancho_pista = 13;   // m
    float escapatoria = 24;   // nominal run-off each side, m
    // Measured lap time / base time once measured; scales the length (1: none yet).
    float correccion_longitud = 1.0f;
    AmbienteCircuito ambiente;
    std::uint32_t semilla = 1;  // scenery

    // Drawing the lap: a corner, and the start/finish line on the straight
    // that leaves the corner added last.
    TrazadoCircuito& V(float x, float z, float radio);
    TrazadoCircuito& Salida(float fraccion);
};

// The loop drawn at the length asked for: control points in driving order a
// few metres apart, and the start/finish point. The drawing is scaled, the
// corner radii are not.
struct Contorno {
    std::vector<Vec2> control;
    Vec2 salida{0, 0};
    float longitud_recta_salida = 0;  // m
    float fraccion_salida = 0;
    float escala = 0;                 // of the drawing
    float radio_minimo = 0;           // smallest corner radius after fitting, m
    std::vector<float> radios;        // each corner's radius after fitting, m
    bool valido = false;
};
// Corners drawn tighter than `radio_minimo` are rounded on it.
Contorno DibujarContorno(const TrazadoCircuito& t, float longitud, float radio_minimo = 0);

// The eighteen layouts, index 0 ("CIRCUITO_AUSTRALIA") to 17 ("CIRCUITO_BRASIL").
const std::vector<TrazadoCircuito>& Trazados();

}  // namespace content::circuitos
