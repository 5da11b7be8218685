/*
 * Plays the clip on one voice that is made on first use and kept until onDestroy, and gives each
 * one-shot a voice of its own. Volume, pitch and position go to the voices through applyTo. The
 * setters push a change at once, while changes to the public fields reach playing voices in
 * onLateUpdate, which also drops finished one-shots.
 */
#include "engine/audio/AudioSource.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Object.h"

namespace eng {

void AudioSource::setVolume(float v) {
    // NaN compares false with both bounds, so clamp would pass it on; the old volume is kept
    // instead.
    if (std::isnan(v)) return;
    volume_ = std::clamp(v, 0.0f, 1.0f);
    // One-shots already playing take the new volume at the next onLateUpdate; setPitch reaches
    // them at once.
    if (main_) applyTo(*main_, 1.0f);
}

void AudioSource::setPitch(float p) {
    if (std::isnan(p)) return;
    pitch_ = std::clamp(p, AudioDevice::kMinPitch, AudioDevice::kMaxPitch);
    if (main_) applyTo(*main_, 1.0f);
    for (auto& s : oneShots_) applyTo(*s.voice, s.volumeScale);
}

AudioVoice& AudioSource::mainVoice() {
    if (!main_) main_ = AudioDevice::current().createVoice();
    return *main_;
}

void AudioSource::applyTo(AudioVoice& voice, float gainScale) const {
    if (!voice.heard()) {
        voice.setPitch(pitch_);  // the pitch sets how fast a silent clip runs out
        return;
    }
    // A one-shot's scale has no upper limit: volume 0.5 with scale 3 asks for a gain of 1.5.
    voice.setGain(mute ? 0.0f : volume_ * gainScale);
    voice.setPitch(pitch_);
    voice.setPosition(spatial, transform().position(), minDistance, maxDistance);
}

void AudioSource::play() {
    if (!clip || !isActiveAndEnabled()) return;
    AudioDevice::current().followListener();
    AudioVoice& v = mainVoice();
    applyTo(v, 1.0f);
    v.play(clip, loop);
}

void AudioSource::playOneShot(const AudioClipPtr& oneShot, float volumeScale) {
    if (!oneShot || !isActiveAndEnabled() || std::isnan(volumeScale)) return;
    std::erase_if(oneShots_, [](const OneShot& s) { return !s.voice->playing(); });
    AudioDevice::current().followListener();
    OneShot s{AudioDevice::current().createVoice(), std::max(0.0f, volumeScale)};
    applyTo(*s.voice, s.volumeScale);
    s.voice->play(oneShot, false);
    oneShots_.push_back(std::move(s));
}

void AudioSource::stop() {
    if (main_) main_->stop();
    // Dropping the one-shots destroys their voices, while the main voice is kept for the next
    // play().
    oneShots_.clear();
}

bool AudioSource::isPlaying() const {
    if (main_ && main_->playing()) return true;
    return std::any_of(oneShots_.begin(), oneShots_.end(), [](const OneShot& s) { return s.voice->playing(); });
}

void AudioSource::onEnable() {
    if (playOnAwake && clip) play();
}

void AudioSource::onDisable() { stop(); }

void AudioSource::onLateUpdate() {
    // Only a voice that is heard needs the listener where the camera is.
    const bool heard = (main_ && main_->heard()) ||
                       std::any_of(oneShots_.begin(), oneShots_.end(), [](const OneShot& s) { return s.voice->heard(); });
    if (heard) AudioDevice::current().followListener();
    if (main_) {
        main_->setLoop(loop);
        applyTo(*main_, 1.0f);
    }
    std::erase_if(oneShots_, [](const OneShot& s) { return !s.voice->playing(); });
    for (auto& s : oneShots_) applyTo(*s.voice, s.volumeScale);
}

void AudioSource::onDestroy() {
    stop();
    main_.reset();
}

}  // namespace eng
