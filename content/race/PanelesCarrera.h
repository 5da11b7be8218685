#pragma once
// The race's interactive screens in a circuit scene: the pit stop's ten tap
// buttons, the strategy panel with its button on the race screen, and the pause
// menu with its settings button, with the components that run them on
// "GameLogic". Called by every race scene's builder after "GameLogic" exists.
namespace eng {
class Object;
class Scene;
}  // namespace eng

namespace content {

struct NombresPanelesCarrera {
    // Roots the panels hide while they are open.
    static constexpr const char* kGrupoHUD = "GrupoHUD";          // the race display, with the panels' openers
    static constexpr const char* kZonasControles = "ZonasControles";  // the touch zones
    static constexpr const char* kMiniMap = "MiniMap";
    static constexpr const char* kMenuEstrategia = "MenuEstrategia";
    static constexpr const char* kMenuPausa = "MenuPausa";
    static constexpr const char* kBotonEstrategia = "BotonEstrategia";
    static constexpr const char* kBotonAjustes = "BotonMenuAjustes";
};

void ConstruirPanelesCarrera(eng::Scene& escena, eng::Object& game_logic);

}  // namespace content
