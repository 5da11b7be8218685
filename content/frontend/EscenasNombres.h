#pragma once
// The player's own names: the grid configuration (the eleven opponents' names
// and colours) and the pilot profile (the pilot's name and icon).
namespace eng {
class Engine;
class Scene;
}  // namespace eng

namespace content {

void construirEscenaConfiguracionParrilla(eng::Scene& escena);
void construirEscenaIntroducirNombre(eng::Scene& escena);
void registrarEscenasNombres(eng::Engine& engine);

}  // namespace content
