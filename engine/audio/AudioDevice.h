#pragma once
// The sound device: OpenAL Soft, or a null back-end that keeps every state
// (what plays, for how long, at which pitch) without making a sound. The null
// back-end serves `--headless` runs and machines where no device opens.
#include <memory>
#include <string>

#include "engine/audio/AudioClip.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"

namespace eng {

// One clip playing on one channel of the device.
class AudioVoice {
public:
    virtual ~AudioVoice() = default;
    virtual void play(const AudioClipPtr& clip, bool loop) = 0;  // from the start
    virtual void stop() = 0;
    virtual bool playing() const = 0;
    virtual void setLoop(bool loop) = 0;
    virtual void setGain(float gain) = 0;
    virtual void setPitch(float pitch) = 0;
    // spatial: at `position` in the world; else on the listener.
    virtual void setPosition(bool spatial, const Vec3& position, float minDistance, float maxDistance) = 0;
    // False for a voice that no device plays: its gain and position change
    // nothing, so a source need not work them out every frame.
    virtual bool heard() const { return true; }
};

enum class AudioBackendKind { Null, OpenAL };

class AudioDevice {
public:
    // The pitch range the device plays; a pitch set outside is clamped to it.
    static constexpr float kMinPitch = 0.0f;
    static constexpr float kMaxPitch = 3.0f;

    // Opens OpenAL unless the engine runs headless; falls back to the null
    // back-end when no device opens.
    AudioDevice();
    ~AudioDevice();
    AudioDevice(const AudioDevice&) = delete;
    AudioDevice& operator=(const AudioDevice&) = delete;

    // Replaces the back-end for the voices made from now on (those made before
    // keep theirs). Returns whether the asked kind was opened (else the null
    // back-end runs).
    bool open(AudioBackendKind kind);
    AudioBackendKind kind() const { return kind_; }
    const std::string& deviceName() const { return deviceName_; }

    std::unique_ptr<AudioVoice> createVoice();

    // 0 silences everything, 1 is full volume; clamped to 0..1.
    void setMasterVolume(float v);
    float masterVolume() const { return masterVolume_; }

    void setListener(const Vec3& position, const Vec3& forward, const Vec3& up);
    // Moves the listener to the enabled AudioListener, else to the main
    // camera; once per frame whatever the number of calls.
    void followListener();

    // The current engine's device (made on first use).
    static AudioDevice& current();

    struct Backend;

private:
    std::shared_ptr<Backend> backend_;  // voices hold it too
    AudioBackendKind kind_ = AudioBackendKind::Null;
    std::string deviceName_ = "null";
    float masterVolume_ = 1.0f;
    std::uint64_t listenerFrame_ = ~0ull;
    // What the listener followed last, so that it is not searched for every frame.
    Handle<const class Transform> listenerTransform_;
    const class Scene* listenerScene_ = nullptr;
    std::uint64_t nextListenerSearch_ = 0;
};

// Master volume of the sound output.
class Audio {
public:
    static void setMasterVolume(float v) { AudioDevice::current().setMasterVolume(v); }
    static float masterVolume() { return AudioDevice::current().masterVolume(); }
};

}  // namespace eng
