#pragma once
// The quick-lap circuit choice, the GP summary, the championship result and the
// trophy cabinet.
namespace eng {
class Scene;
}

namespace content::frontend {

void ConstruirEscenaMenuCircuitos(eng::Scene& escena);
void ConstruirEscenaResumenGP(eng::Scene& escena);
void ConstruirEscenaResumenCampeonato(eng::Scene& escena);
// The cabinet's shelf and trophies, under the scene's own frame.
void ConstruirVitrinaTrofeos(eng::Scene& escena);

}  // namespace content::frontend
