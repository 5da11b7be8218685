#pragma once
// The race scene's own sounds, synthesised: the in-race music (eight bars of
// a driving synth track that loops seamlessly), the start sound (the field
// revving on the grid until lights-out) and the crowd in the stands.
#include "engine/audio/AudioClip.h"

namespace content::circuitos {

struct DatosMusicaCarrera {
    static constexpr float kPulsosPorMinuto = 126;
    static constexpr int kCompases = 8;
    static constexpr int kPulsosPorCompas = 4;
    static constexpr float Duracion() { return kCompases * kPulsosPorCompas * 60.0f / kPulsosPorMinuto; }
};

eng::AudioClipPtr MusicaCarrera();
eng::AudioClipPtr SonidoSalida();       // about 7 s
eng::AudioClipPtr SonidoGenteCarrera();  // a 6 s loop

}  // namespace content::circuitos
