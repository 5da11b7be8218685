#pragma once
// The quick-lap circuit choice, the GP summary, the championship result and the
// trophy cabinet.
namespace eng {
class Object;
class Scene;
}  // namespace eng

namespace content::campeonato {

void ConstruirEscenaMenuCircuitos(eng::Scene& escena);
void ConstruirEscenaResumenGP(eng::Scene& escena);
void ConstruirEscenaResumenCampeonato(eng::Scene& escena);
void ConstruirEscenaTrofeos(eng::Scene& escena);
// The cabinet's shelf and trophies, under `gui_escena`.
void ConstruirVitrinaTrofeos(eng::Scene& escena, eng::Object* gui_escena);

}  // namespace content::campeonato
