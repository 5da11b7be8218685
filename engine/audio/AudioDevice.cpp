/*
 * Plays clips through OpenAL, or only keeps track of what would be playing when there is no
 * device. The device owns one back-end and makes voices from it; each voice shares ownership, so a
 * replaced back-end lives until its last voice is gone. OpenAL voices drive a source each and
 * share one buffer per clip, while null voices work out their state from the engine's clock. The
 * device also holds the master volume, passes it to a newly opened OpenAL back-end, and moves the
 * listener at most once per frame.
 */
#include "engine/audio/AudioDevice.h"

#include <AL/al.h>
#include <AL/alc.h>

#include <algorithm>
#include <cmath>
#include <unordered_map>

#include "engine/audio/AudioSource.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"

namespace eng {

// What a device needs from a sound system. createVoice receives the shared pointer to the back-end
// itself, so that the voice can hold on to it.
struct AudioDevice::Backend {
    virtual ~Backend() = default;
    virtual std::unique_ptr<AudioVoice> createVoice(const std::shared_ptr<Backend>& self) = 0;
    virtual void setMasterGain(float gain) = 0;
    virtual void setListener(const Vec3& position, const Vec3& forward, const Vec3& up) = 0;
};

namespace {

// Without an engine the clock stands at 0, so a null voice then makes no progress.
double realtimeNow() {
    if (Engine* e = Engine::currentOrNull()) return e->time().realtime;
    return 0.0;
}

// ---- null back-end: the state of every voice, derived from the clock --------

class NullVoice : public AudioVoice {
public:
    explicit NullVoice(std::shared_ptr<AudioDevice::Backend> b) : backend_(std::move(b)) {}
    void play(const AudioClipPtr& clip, bool loop) override {
        clip_ = clip;
        loop_ = loop;
        active_ = clip_ != nullptr;
        // The clip's position is counted from this moment; a restart also forgets what was played
        // before.
        start_ = realtimeNow();
        offset_ = 0;
    }
    void stop() override { active_ = false; }
    bool playing() const override {
        // An empty clip never counts as playing, not even in a loop.
        if (!active_ || !clip_ || clip_->length() <= 0) return false;
        return loop_ || position() < static_cast<double>(clip_->length());
    }
    void setLoop(bool loop) override {
        if (loop_ && !loop && active_ && clip_ && clip_->length() > 0) {
            // Leaving a loop: the current pass plays to its end.
            const double len = clip_->length();
            // Folds the position back into one pass: 5 seconds into a looped clip of 2 seconds
            // becomes 1, leaving 1 second to play. Unfolded, the position would already lie past
            // the end and the voice would stop at once.
            offset_ = std::fmod(position(), len);
            start_ = realtimeNow();
        }
        loop_ = loop;
    }
    void setGain(float) override {}
    void setPitch(float pitch) override {
        if (pitch == pitch_) return;
        // The time so far is banked at the old pitch before the new one applies. After 3 seconds
        // at pitch 1, a change to 2 continues from 3 and gains 2 clip seconds per second; changing
        // pitch_ first would rescale the past as well.
        offset_ = position();
        start_ = realtimeNow();
        pitch_ = pitch;
    }
    void setPosition(bool, const Vec3&, float, float) override {}
    bool heard() const override { return false; }

private:
    double position() const { return offset_ + (realtimeNow() - start_) * static_cast<double>(pitch_); }
    std::shared_ptr<AudioDevice::Backend> backend_;
    AudioClipPtr clip_;
    bool loop_ = false;
    bool active_ = false;
    float pitch_ = 1;
    double start_ = 0;   // realtime when the current stretch began
    double offset_ = 0;  // clip seconds played before it
};

struct NullBackend : AudioDevice::Backend {
    std::unique_ptr<AudioVoice> createVoice(const std::shared_ptr<Backend>& self) override {
        return std::make_unique<NullVoice>(self);
    }
    void setMasterGain(float) override {}
    void setListener(const Vec3&, const Vec3&, const Vec3&) override {}
};

// ---- OpenAL ----------------------------------------------------------------
// OpenAL's axes are right-handed: the game's z is negated on the way in.

struct OpenALBackend : AudioDevice::Backend {
    ALCdevice* device = nullptr;
    ALCcontext* context = nullptr;
    struct Buffer {
        std::weak_ptr<AudioClip> clip;
        ALuint id = 0;
    };
    std::unordered_map<std::uint64_t, Buffer> buffers;

    // Buffers can only be deleted with their context current, and the context has to go before its
    // device. No voice is left at this point, since each one holds the back-end.
    ~OpenALBackend() override {
        if (context) {
            alcMakeContextCurrent(context);
            for (auto& [id, b] : buffers) alDeleteBuffers(1, &b.id);
            alcMakeContextCurrent(nullptr);
            alcDestroyContext(context);
        }
        if (device) alcCloseDevice(device);
    }

    // May fail halfway, with the device open but no usable context; the destructor then releases
    // what was opened.
    bool open(std::string& name) {
        device = alcOpenDevice(nullptr);
        if (!device) return false;
        context = alcCreateContext(device, nullptr);
        if (!context || !alcMakeContextCurrent(context)) return false;
        const ALCchar* n = alcGetString(device, ALC_DEVICE_SPECIFIER);
        name = n ? n : "OpenAL";
        alDistanceModel(AL_INVERSE_DISTANCE_CLAMPED);
        return true;
    }

    // OpenAL calls act on the current context. Voices of a replaced back-end still use theirs, so
    // each entry point switches to its own first.
    void makeCurrent() {
        if (alcGetCurrentContext() != context) alcMakeContextCurrent(context);
    }

    // Uploads a clip once, on its first play, and returns the same buffer to every later voice.
    // The key is the clip's id, so samples changed after that upload are not heard.
    ALuint bufferFor(const AudioClipPtr& clip) {
        makeCurrent();
        auto it = buffers.find(clip->id);
        if (it != buffers.end()) return it->second.id;
        ALuint id = 0;
        alGenBuffers(1, &id);
        const ALenum fmt = clip->channels == 2 ? AL_FORMAT_STEREO16 : AL_FORMAT_MONO16;
        alBufferData(id, fmt, clip->samples.data(), static_cast<ALsizei>(clip->samples.size() * sizeof(std::int16_t)),
                     clip->sampleRate);
        buffers[clip->id] = Buffer{clip, id};
        return id;
    }

    std::unique_ptr<AudioVoice> createVoice(const std::shared_ptr<Backend>& self) override;

    void setMasterGain(float gain) override {
        makeCurrent();
        alListenerf(AL_GAIN, gain);
    }
    void setListener(const Vec3& p, const Vec3& f, const Vec3& u) override {
        makeCurrent();
        alListener3f(AL_POSITION, p.x, p.y, -p.z);
        // OpenAL takes both directions in one array, forward first and then up, each with its z
        // negated like the position.
        const ALfloat orient[6] = {f.x, f.y, -f.z, u.x, u.y, -u.z};
        alListenerfv(AL_ORIENTATION, orient);
    }
};

class OpenALVoice : public AudioVoice {
public:
    explicit OpenALVoice(std::shared_ptr<OpenALBackend> b) : backend_(std::move(b)) {
        backend_->makeCurrent();
        alGenSources(1, &source_);
        if (alGetError() != AL_NO_ERROR) source_ = 0;  // out of sources: this voice stays silent
        // Starts on the listener, as a plain unpositioned sound, until a source says otherwise.
        setPosition(false, Vec3(0), 1, 500);
    }
    // The source is stopped and lets go of its buffer before it is deleted; a buffer still
    // attached to a source can't be deleted.
    ~OpenALVoice() override {
        if (!source_) return;
        backend_->makeCurrent();
        alSourceStop(source_);
        alSourcei(source_, AL_BUFFER, 0);
        alDeleteSources(1, &source_);
    }
    void play(const AudioClipPtr& clip, bool loop) override {
        if (!source_) return;
        backend_->makeCurrent();
        // OpenAL refuses to change the buffer of a playing source, so it is stopped first.
        alSourceStop(source_);
        clip_ = clip;
        // With nothing to play, the old buffer is detached too, so that the previous clip can't
        // sound again.
        if (!clip || clip->samples.empty()) {
            alSourcei(source_, AL_BUFFER, 0);
            return;
        }
        alSourcei(source_, AL_BUFFER, static_cast<ALint>(backend_->bufferFor(clip)));
        alSourcei(source_, AL_LOOPING, loop ? AL_TRUE : AL_FALSE);
        alSourcePlay(source_);
    }
    void stop() override {
        if (!source_) return;
        backend_->makeCurrent();
        alSourceStop(source_);
    }
    bool playing() const override {
        if (!source_) return false;
        backend_->makeCurrent();
        ALint st = AL_STOPPED;
        alGetSourcei(source_, AL_SOURCE_STATE, &st);
        return st == AL_PLAYING;
    }
    void setLoop(bool loop) override {
        if (!source_) return;
        backend_->makeCurrent();
        alSourcei(source_, AL_LOOPING, loop ? AL_TRUE : AL_FALSE);
    }
    void setGain(float gain) override {
        // Unchanged values skip the call. The fields start at 1, which is also the gain and pitch
        // of a new OpenAL source, so the first call with 1 may be skipped as well.
        if (!source_ || gain == gain_) return;
        gain_ = gain;
        backend_->makeCurrent();
        alSourcef(source_, AL_GAIN, gain);
    }
    void setPitch(float pitch) override {
        if (!source_ || pitch == pitch_) return;
        pitch_ = pitch;
        backend_->makeCurrent();
        // OpenAL refuses a pitch of 0: the smallest step stands for it.
        alSourcef(source_, AL_PITCH, std::max(pitch, 1e-3f));
    }
    void setPosition(bool spatial, const Vec3& p, float minDistance, float maxDistance) override {
        if (!source_) return;
        backend_->makeCurrent();
        // Positions of a relative source are measured from the listener, so relative at 0, 0, 0
        // means on the listener wherever it goes.
        alSourcei(source_, AL_SOURCE_RELATIVE, spatial ? AL_FALSE : AL_TRUE);
        if (spatial) {
            alSource3f(source_, AL_POSITION, p.x, p.y, -p.z);
            // The distance model fades the gain from this distance on, so it is kept above zero.
            alSourcef(source_, AL_REFERENCE_DISTANCE, std::max(minDistance, 0.01f));
            // The far limit never falls below the near one: a minimum of 5 with a maximum of 2
            // sends 5.
            alSourcef(source_, AL_MAX_DISTANCE, std::max(maxDistance, minDistance));
        } else {
            alSource3f(source_, AL_POSITION, 0, 0, 0);
        }
    }

private:
    std::shared_ptr<OpenALBackend> backend_;
    AudioClipPtr clip_;  // kept alive while its buffer plays
    ALuint source_ = 0;
    float gain_ = 1;
    float pitch_ = 1;
};

// The cast holds because the device passes the very back-end it calls. Defined down here since it
// needs the complete OpenALVoice.
std::unique_ptr<AudioVoice> OpenALBackend::createVoice(const std::shared_ptr<Backend>& self) {
    return std::make_unique<OpenALVoice>(std::static_pointer_cast<OpenALBackend>(self));
}

}  // namespace

AudioDevice::AudioDevice() {
    Engine* e = Engine::currentOrNull();
    if (e && !e->config().headless)
        open(AudioBackendKind::OpenAL);
    else
        open(AudioBackendKind::Null);
    // A scene left while silenced (a race quit from its pause) never keeps the next one silent.
    if (e) e->onEverySceneStart([this] { setMasterVolume(1); });
}

AudioDevice::~AudioDevice() = default;

// Opens into a local first, so a failed attempt is released on leaving the block and the null
// back-end takes over. In that case the result is false although a working back-end is in place.
bool AudioDevice::open(AudioBackendKind kind) {
    if (kind == AudioBackendKind::OpenAL) {
        auto al = std::make_shared<OpenALBackend>();
        std::string name;
        if (al->open(name)) {
            backend_ = al;
            kind_ = AudioBackendKind::OpenAL;
            deviceName_ = name;
            // A new context starts at full gain, so the volume set earlier has to be applied
            // again.
            backend_->setMasterGain(masterVolume_);
            log::info("audio: " + name);
            return true;
        }
        log::warning("audio: no sound device opens; sound stays silent");
    }
    backend_ = std::make_shared<NullBackend>();
    kind_ = AudioBackendKind::Null;
    deviceName_ = "null";
    return kind == AudioBackendKind::Null;
}

std::unique_ptr<AudioVoice> AudioDevice::createVoice() { return backend_->createVoice(backend_); }

void AudioDevice::setMasterVolume(float v) {
    // NaN would pass the clamp and stick as the volume.
    if (std::isnan(v)) return;
    masterVolume_ = std::clamp(v, 0.0f, 1.0f);
    backend_->setMasterGain(masterVolume_);
}

void AudioDevice::setListener(const Vec3& position, const Vec3& forward, const Vec3& up) {
    backend_->setListener(position, forward, up);
}

void AudioDevice::followListener() {
    // The null back-end has no listener; one opened later is followed from then on.
    if (kind_ == AudioBackendKind::Null) return;
    Engine* e = Engine::currentOrNull();
    if (!e) return;
    const std::uint64_t frame = Time::frameCount();
    // The stored frame starts at the largest 64-bit value, so the first call gets through even at
    // frame 0.
    if (frame == listenerFrame_) return;
    listenerFrame_ = frame;
    const Scene* scene = &e->scene();
    const Transform* t = listenerTransform_.get();
    // Stale when the transform is gone, the scene has changed or the object is inactive. The null
    // test comes first because the last test reads through the pointer.
    bool stale = !t || scene != listenerScene_ || !t->object().activeInHierarchy();
    // A new listener or camera is looked for at once when the old one is gone,
    // and a few times a second otherwise.
    if (stale || frame >= nextListenerSearch_) {
        // With a listener found at frame 100, the next search comes at 115 unless it goes stale
        // sooner; while none is found, each frame searches.
        nextListenerSearch_ = frame + 15;
        t = nullptr;
        listenerScene_ = scene;
        Component* owner = nullptr;
        for (AudioListener* l : e->scene().findComponents<AudioListener>())
            if (l->enabled()) {
                owner = l;
                break;
            }
        // The first enabled listener wins; the main camera serves only when there is none, and it
        // may be missing too.
        if (!owner) owner = Camera::main();
        if (owner) {
            t = &owner->transform();
            listenerTransform_ = Handle<const Transform>(t, owner->handle().token());
        } else {
            listenerTransform_.reset();
        }
    }
    // Runs on frames without a search as well, so the listener keeps up with a moving object.
    if (t) setListener(t->position(), t->forward(), t->up());
}

AudioDevice& AudioDevice::current() {
    // Each engine has its own device. Calls made with no engine share the static one below, which
    // its constructor opens as a null device.
    if (Engine* e = Engine::currentOrNull()) return e->global<AudioDevice>();
    static AudioDevice detached;
    return detached;
}

}  // namespace eng
