#pragma once
// The player car's sounds, synthesised: the engine note (harmonics of a base
// frequency, looping seamlessly, recorded at mid revs so that the pitch follows
// the revs), the tyre skid, the gravel and the impact crunch.
#include "engine/audio/AudioClip.h"

namespace content {

eng::AudioClipPtr sonidoMotorPlayer();
eng::AudioClipPtr sonidoDerrape();
eng::AudioClipPtr sonidoGravilla();
eng::AudioClipPtr sonidoImpacto();

}  // namespace content
