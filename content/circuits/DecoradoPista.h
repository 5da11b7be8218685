#pragma once
// What lines the track itself, drawn only (no colliders): tyre walls in front
// of the wall on the outside of the bends, catch fences on top of the walls
// there and along the start straight, paint on the run-off past the kerbs at
// the outside of the bends, and the dark rubber the cars leave where they
// brake for the slow corners.
#include "content/circuits/PlanoCircuito.h"
#include "content/circuits/TemaCircuito.h"

namespace eng {
class Scene;
}

namespace content::circuitos {

struct AjustesDecorado {
    static constexpr float kCurvaNeumaticos = 1.0f / 420.0f;  // bends tighter than this get tyre walls
    static constexpr float kTrasCurva = 50.0f;                 // m the wall goes on past the bend
    static constexpr float kFondoNeumaticos = 0.5f;            // m in front of the wall
    static constexpr float kAltoNeumaticos = 1.1f;
    static constexpr float kAltoValla = 2.6f;                  // m of fence above the wall
    static constexpr float kEntrePostes = 10.0f;
    static constexpr float kRectaValla = 300.0f;               // m either side of the line fenced
    static constexpr float kCurvaPintura = 1.0f / 150.0f;      // the kerbs' own threshold
    static constexpr float kAnchoPintura = 2.2f;
    static constexpr float kCurvaFrenada = 1.0f / 95.0f;       // corners slow enough to brake hard for
    static constexpr float kFrenadaDesde = 110.0f, kFrenadaHasta = 18.0f;  // m before the apex
};

// Whether sample i of the plan lies on the outside of a bend on side `lado`
// (+1 right, -1 left) that gets a tyre wall.
bool ConNeumaticos(const PlanoCircuito& p, int i, float lado);

void DecoradoPista(eng::Scene& s, const PlanoCircuito& p, const TemaCircuito& tema);

}  // namespace content::circuitos
