#pragma once
// Sounds of the GUI: a sound source played once at volume 1 over whatever it
// plays. An unset source or one without a clip stays silent.
#include "engine/audio/AudioSource.h"
#include "engine/core/Handle.h"

namespace gui {

inline void SonarUnaVez(const eng::Handle<eng::AudioSource>& fuente) {
    if (auto* s = fuente.get())
        if (s->clip) s->playOneShot(s->clip, 1.0f);
}

// Length of the source's clip in seconds at pitch 1; 0 without one.
inline float DuracionSonido(const eng::Handle<eng::AudioSource>& fuente) {
    auto* s = fuente.get();
    return (s && s->clip) ? s->clip->length() : 0.0f;
}

}  // namespace gui
