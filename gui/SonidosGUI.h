#pragma once
// The GUI's short sounds, synthesised by code: the button click, the panels'
// slide, the slamming text's impact and the money display's cash register.
// Registered with the engine as audio-clip assets under "Sonidos/..." paths.
#include "engine/audio/AudioClip.h"

namespace eng {
class Engine;
}

namespace gui {

inline constexpr const char* kSonidoClick = "Sonidos/Click";
inline constexpr const char* kSonidoDesplazamiento = "Sonidos/Desplazamiento";
inline constexpr const char* kSonidoImpacto = "Sonidos/Impacto";
inline constexpr const char* kSonidoCajero = "Sonidos/Cajero";

eng::AudioClipPtr SonidoClick();           // about 0.12 s
eng::AudioClipPtr SonidoDesplazamiento();  // about 0.35 s
eng::AudioClipPtr SonidoImpacto();         // about 0.4 s
eng::AudioClipPtr SonidoCajero();          // about 0.7 s

void RegistrarSonidosGUI(eng::Engine& engine);

}  // namespace gui
