#pragma once
// The menu music: one object that survives every scene switch and plays its
// loop without a break, muted (never stopped) while the game state says menu
// music may not be heard, so that it comes back from where it had got to.
// A copy that arrives with a later scene finds the survivor and removes itself.
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"

class MusicaFondo : public eng::Component {
public:
    static constexpr const char* kTag = "ObjetoMusicaFondo";
    static constexpr float kVolumen = 0.5f;

    eng::AudioClipPtr sound_clip;
    eng::Handle<eng::AudioSource> sound_source;  // set in the scene, or made at creation

    void onCreate() override;
    void onStart() override;
    void onUpdate() override;
};
