#pragma once
// The menu music: a seamless 32-second loop in A minor at 120 beats a minute
// (drums, bass, pad and, in its second half, a lead), made by a small step
// sequencer. Rendered once per run.
#include "engine/audio/AudioClip.h"

namespace content {

inline constexpr const char* kMusicaMenu = "Sonidos/MusicaMenu";

eng::AudioClipPtr MusicaMenu();

}  // namespace content
