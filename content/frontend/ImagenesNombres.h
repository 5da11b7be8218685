#pragma once
// Pictures of the pilot-profile and grid-configuration scenes and of the
// rewarded-video offer, drawn by code and registered under "Nombres/..." and
// "Video/..." paths.
#include <string>

#include "engine/core/Texture.h"

namespace eng {
class Engine;
}

namespace content {

inline constexpr const char* kImagenLapiz = "Nombres/Lapiz";            // the edit buttons
inline constexpr const char* kImagenCuadroNombre = "Nombres/CuadroNombre";  // a name's box
inline constexpr const char* kImagenMarcaColor = "Nombres/MarcaColor";  // ring over the chosen swatch
inline constexpr const char* kImagenBordeIcono = "Nombres/BordeIcono";  // ring round the chosen icon
inline constexpr const char* kImagenOfertaVideo = "Video/Disponible";       // a video can be watched
inline constexpr const char* kImagenOfertaSinVideo = "Video/NoDisponible";  // none is ready
inline constexpr const char* kImagenRecompensaHecha = "Video/RecompensaHecha";

// Colour swatch c (0 red, 1 blue, 2 grey, 3 black, 4 purple, 5 white, 6 yellow, 7 green).
std::string RutaMuestraColor(int c);

void registrarImagenesNombres(eng::Engine& engine);

}  // namespace content
