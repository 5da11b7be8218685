#pragma once
// A sound source on an object. It plays its clip from the start (`play`),
// one-shots over whatever plays (`playOneShot`), and is silent and stopped
// whenever its object is inactive or the source disabled. A spatial source
// sounds from its object's position; otherwise it plays on the listener.
#include <memory>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioDevice.h"
#include "engine/core/Component.h"

namespace eng {

class AudioSource : public Component {
public:
    AudioClipPtr clip;
    bool loop = false;
    bool mute = false;
    bool playOnAwake = true;  // play the clip each time the source becomes active
    bool spatial = false;     // 3D position from the object
    float minDistance = 1.0f;    // full volume up to here (spatial)
    float maxDistance = 500.0f;  // no further fading beyond here (spatial)

    float volume() const { return volume_; }
    void setVolume(float v);  // clamped to 0..1
    float pitch() const { return pitch_; }
    // Clamped to the device's range; the value read back is what plays.
    void setPitch(float p);

    void play();
    void playOneShot(const AudioClipPtr& oneShot, float volumeScale = 1.0f);
    void stop();  // the clip and every one-shot
    // The clip or a one-shot is playing.
    bool isPlaying() const;

    void onEnable() override;
    void onDisable() override;
    void onLateUpdate() override;
    void onDestroy() override;

private:
    void applyTo(AudioVoice& voice, float gainScale) const;
    AudioVoice& mainVoice();
    struct OneShot {
        std::unique_ptr<AudioVoice> voice;
        float volumeScale = 1;
    };
    float volume_ = 1.0f;
    float pitch_ = 1.0f;
    std::unique_ptr<AudioVoice> main_;
    std::vector<OneShot> oneShots_;
};

// Where the player's ears are: put it on the camera. Without one the sound
// follows the main camera.
class AudioListener : public Component {};

}  // namespace eng
