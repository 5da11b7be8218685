#pragma once
// The garage scene "ESCENA_CONFIGURACION_MONOPLAZA": the three player cars on
// their lifts in the team's garage, the hub's buttons and performance bars, the
// maintenance panel and the settings panel with its read-out.
namespace eng {
class Engine;
class Scene;
}  // namespace eng
class GestionPanelMantenimiento;

namespace content {

inline constexpr const char* kEscenaGaraje = "ESCENA_CONFIGURACION_MONOPLAZA";

void construirEscenaConfiguracionMonoplaza(eng::Scene& escena);
void registrarEscenaConfiguracionMonoplaza(eng::Engine& engine);

}  // namespace content
