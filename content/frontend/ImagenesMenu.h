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
inline constexpr const char* kImagenPresentacion = "Menu/Presentacion";       // the opening screen
inline constexpr const char* kImagenPanelCampeonato = "Menu/PanelCampeonato";  // the main menu's three panels
inline constexpr const char* kImagenPanelVueltaRapida = "Menu/PanelVueltaRapida";
inline constexpr const char* kImagenPanelGaraje = "Menu/PanelGaraje";
inline constexpr const char* kImagenIconoClasificacion = "Menu/IconoClasificacion";
inline constexpr const char* kImagenIconoParrilla = "Menu/IconoParrilla";
inline constexpr const char* kImagenIconoLogros = "Menu/IconoLogros";
inline constexpr const char* kImagenIconoTrofeos = "Menu/IconoTrofeos";
inline constexpr const char* kImagenIconoNombre = "Menu/IconoNombre";
inline constexpr const char* kImagenIconoIdioma = "Menu/IconoIdioma";
inline constexpr const char* kImagenIconoMasJuegos = "Menu/IconoMasJuegos";
inline constexpr const char* kImagenIconoSalir = "Menu/IconoSalir";
inline constexpr const char* kImagenIconoAtencion = "Menu/IconoAtencion";      // the maintenance alert
inline constexpr const char* kImagenCasillaFila0 = "Menu/CasillaFila0";        // standings rows
inline constexpr const char* kImagenCasillaFila1 = "Menu/CasillaFila1";
inline constexpr const char* kImagenCasillaPlayer = "Menu/CasillaPlayer";
inline constexpr const char* kImagenBanderaEspanol = "Menu/BanderaEspanol";  // the language choice
inline constexpr const char* kImagenBanderaIngles = "Menu/BanderaIngles";
inline constexpr const char* kImagenJuego0 = "Menu/Juego0";                    // the more-games tiles
inline constexpr const char* kImagenJuego1 = "Menu/Juego1";

void registrarImagenesMenu(eng::Engine& engine);

}  // namespace content
