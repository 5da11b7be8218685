#pragma once
// The two strategy scenes before a circuit: the championship's, with the
// season's eighteen stages, and the quick-lap one, with the chosen circuit.
namespace eng {
class Scene;
}

namespace content::campeonato {

void ConstruirEscenaEstrategiaCarrera(eng::Scene& escena);
void ConstruirEscenaEstrategiaEntrenamiento(eng::Scene& escena);

}  // namespace content::campeonato
