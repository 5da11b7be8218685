#pragma once
// What one circuit is made from: its shape as a lap drawn corner by corner
// (straights and arcs, in driving order), where the start/finish line and the
// pit lane lie, and how it looks. The arcs keep their radii; the straights are
// scaled together so that the lap has the length an opponent at the average
// pace needs for the circuit's base time, and two straights marked for it are
// lengthened or shortened so that the loop closes.
#include <cstdint>
#include <vector>

#include "content/circuits/Geometria.h"
#include "engine/core/Math.h"

namespace content::circuitos {

enum class Lado { izquierda = -1, derecha = 1 };

// One piece of the lap: a straight (angulo 0) of `longitud` before scaling, or
// an arc turning `angulo` degrees (positive to the right) on `radio` metres.
struct Tramo {
    float angulo = 0;
    float radio = 0;
    float longitud = 0;
    bool ajuste = false;   // this straight closes the loop
    bool salida = false;   // the start/finish line is on this straight
    float fraccion = 0.5f; // ... at this fraction of it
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
    std::vector<Tramo> tramos;
    Lado lado_pit = Lado::derecha;
    // The pit lane leaves the track this far before the start straight begins
    // and joins it again this far after the straight ends (negative: on it).
    float pit_antes = 30;
    float pit_despues = 30;
    float ancho_pista = 13;   // m
    float escapatoria = 16;   // nominal run-off each side, m
    // Measured lap time / base time once measured; scales the length (1: none yet).
    float correccion_longitud = 1.0f;
    AmbienteCircuito ambiente;
    std::uint32_t semilla = 1;  // scenery

    // Drawing the lap.
    TrazadoCircuito& Recta(float longitud);
    TrazadoCircuito& RectaAjuste(float longitud);
    TrazadoCircuito& RectaSalida(float longitud, float fraccion);
    TrazadoCircuito& Curva(float grados, float radio);
};

// The loop drawn from the pieces at the length asked for: control points in
// driving order about 20 m apart, and the start/finish point.
struct Contorno {
    std::vector<Vec2> control;
    Vec2 salida{0, 0};
    float longitud_recta_salida = 0;  // m
    float fraccion_salida = 0;
    float correccion_giro = 0;        // degrees spread over the arcs to make the turning a whole turn
    float escala_rectas = 0;          // straights' scale
    std::vector<float> ajustes;       // final length of each closing straight, m
    bool valido = false;
};
Contorno DibujarContorno(const TrazadoCircuito& t, float longitud);

// The eighteen layouts, index 0 ("CIRCUITO_AUSTRALIA") to 17 ("CIRCUITO_BRASIL").
const std::vector<TrazadoCircuito>& Trazados();

}  // namespace content::circuitos
