#pragma once
// The garage's own sound, synthesised by code: a purchase or repair, a burst of
// the wheel gun followed by a bright rising chime. Registered as an audio-clip
// asset under its path.
#include "engine/audio/AudioClip.h"

namespace eng {
class Engine;
}

namespace content {

inline constexpr const char* kSonidoComprarMejora = "Sonidos/ComprarMejora";

eng::AudioClipPtr SonidoComprarMejora();  // about 0.55 s
void registrarSonidosGaraje(eng::Engine& engine);

}  // namespace content
