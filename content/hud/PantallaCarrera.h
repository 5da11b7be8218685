#pragma once
// The race display of a circuit scene: every element the race display, the
// car markers and the minimap write, placed from fractions of the screen, the
// pictures of the touch zones, and, with the development aids on, the debug
// overlays. Called by a race scene's builder once its cameras, touch zones and
// "GameLogic" exist, before any object is created.
//
// What the panels hide while they are open:
//   "GrupoHUD"    the race display's root (every element below it),
//   "MiniMap"     the minimap: its camera, frame and markers.
namespace eng {
class Object;
class Scene;
}  // namespace eng

namespace content::hud {

inline constexpr const char* kRaizHUD = "GrupoHUD";
inline constexpr const char* kRaizMiniMapa = "MiniMap";
inline constexpr int kCapaMiniMapa = 10;  // the layer only the minimap camera sees

void ConstruirPantallaCarrera(eng::Scene& scene, eng::Object& game_logic);

}  // namespace content::hud
