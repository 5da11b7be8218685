#pragma once
// The menus' pictures, drawn by code and registered under "Menu/..." paths.
// Backgrounds are light, so that the theme's tint gives them their colour;
// icons are light plates with a dark glyph, as the GUI's own.
#include "gui/ImagenesGUI.h"

namespace eng {
class Engine;
}

namespace content {

inline constexpr const char* kImagenBarraSuperior = "Menu/BarraSuperior";
inline constexpr const char* kImagenFondoOscuro = "Menu/FondoOscuro";  // text backgrounds of the panels
inline constexpr const char* kImagenIconoCasa = gui::kImagenIconoMenu;
inline constexpr const char* kImagenIconoAtras = "Menu/IconoAtras";

void registrarImagenesMenu(eng::Engine& engine);

}  // namespace content
