#pragma once
// The front-end scenes built here: the start-up scene, the main menu, the
// standings, the statistics and the more-games scene.
namespace eng {
class Engine;
class Scene;
}  // namespace eng

namespace content {

void construirEscenaPresentacion(eng::Scene& escena);
void construirMenuPrincipal(eng::Scene& escena);
void construirEscenaClasificacion(eng::Scene& escena);
void construirEscenaEstadisticas(eng::Scene& escena);
void construirEscenaMoreGames(eng::Scene& escena);

// Registers them (and the menus' shared pictures and sounds).
void registrarEscenasFrontend(eng::Engine& engine);

}  // namespace content
