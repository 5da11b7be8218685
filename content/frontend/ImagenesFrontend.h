#pragma once
// Pictures of the championship and quick-lap screens, drawn by code: the
// selection mark, the cups, the podium, the trophies, the weather, the
// start flag, the pointing hand, the continue arrow, the video offer, the sad
// face, the confetti and the player's helmet icons. Registered with the engine
// under "Frontend/..." paths.
#include <string>

#include "engine/core/Texture.h"

namespace eng {
class Engine;
}

namespace content::campeonato {

inline constexpr int kTrofeos = 16;
inline constexpr int kIconosPlayer = 5;

inline constexpr const char* kImagenMarca = "Frontend/MarcaSeleccion";
inline constexpr const char* kImagenCopaOro = "Frontend/CopaOro";
inline constexpr const char* kImagenCopaPlata = "Frontend/CopaPlata";
inline constexpr const char* kImagenCopaBronce = "Frontend/CopaBronce";
inline constexpr const char* kImagenCopaVacia = "Frontend/CopaVacia";
inline constexpr const char* kImagenPodio = "Frontend/Podio";
inline constexpr const char* kImagenBandera = "Frontend/BanderaCuadros";
inline constexpr const char* kImagenMano = "Frontend/Mano";
inline constexpr const char* kImagenFlecha = "Frontend/FlechaContinuar";
inline constexpr const char* kImagenAtras = "Frontend/FlechaAtras";
inline constexpr const char* kImagenVideo = "Frontend/Video";
inline constexpr const char* kImagenTriste = "Frontend/CaraTriste";
inline constexpr const char* kImagenConfeti = "Frontend/Confeti";
inline constexpr const char* kImagenHueco = "Frontend/HuecoTrofeo";
inline constexpr const char* kImagenEstrategia = "Frontend/Estrategia";
// Weather 0 dry day, 1 cloudy, 2 rain, 3 dry night.
std::string ImagenTiempo(int i);
std::string ImagenTrofeo(int i);      // 0-15
std::string ImagenIconoPlayer(int i);  // 0-4
// Circuit i's outline at the menus' sizes: its button in the circuit choice,
// and its stage icon (dimmed once the race is run).
std::string ImagenBotonCircuito(int i);
std::string ImagenEtapa(int i, bool completada);

void RegistrarImagenesFrontend(eng::Engine& engine);

}  // namespace content::campeonato
