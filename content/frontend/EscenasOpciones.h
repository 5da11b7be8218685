#pragma once
// The three option screens: the championship race options, the starting
// position and the quick-lap options. Each lays out three panels, one centred
// with one above and one below it.
namespace eng {
class Engine;
class Scene;
}  // namespace eng

namespace content::campeonato {

void ConstruirEscenaOpcionesCarrera(eng::Scene& escena);
void ConstruirEscenaOpcionesPosicionadoPlayer(eng::Scene& escena);
void ConstruirEscenaOpcionesEntrenamiento(eng::Scene& escena);

}  // namespace content::campeonato
