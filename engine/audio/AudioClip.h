#pragma once
// Decoded sound: 16-bit PCM samples, interleaved by channel. Clips load from
// WAV (PCM 8/16/24/32-bit integer or 32-bit float) and Ogg Vorbis files.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/LazyBuffer.h"

namespace eng {

struct AudioClip {
    std::string name;
    int channels = 1;        // 1 or 2
    int sampleRate = 44100;  // frames per second
    LazyBuffer<std::int16_t> samples;
    std::uint64_t id = nextId();  // identifies the clip to the sound device

    int frames() const { return channels > 0 ? static_cast<int>(samples.size()) / channels : 0; }
    // Length in seconds at pitch 1.
    float length() const {
        return sampleRate > 0 ? static_cast<float>(frames()) / static_cast<float>(sampleRate) : 0.0f;
    }

    // By file extension (.wav, .ogg); null with `error` set when it can't be read.
    static std::shared_ptr<AudioClip> load(const std::string& path, std::string* error = nullptr);
    static std::shared_ptr<AudioClip> fromWav(const std::vector<std::uint8_t>& bytes, std::string* error = nullptr);
    static std::shared_ptr<AudioClip> fromOgg(const std::vector<std::uint8_t>& bytes, std::string* error = nullptr);
    // A sine tone (tests and placeholders).
    static std::shared_ptr<AudioClip> tone(float seconds, float frequency = 440.0f, int sampleRate = 22050);

    // A clip made by code: `make` writes its frames * channels samples into
    // the empty vector it is given. Made at once when the current engine plays
    // sound aloud (a clip first made as it starts to play would stall the
    // frame); otherwise when something first reads the samples, so that a
    // silent run that only times its sounds never makes them.
    using Synthesizer = std::function<void(std::vector<std::int16_t>&)>;
    static std::shared_ptr<AudioClip> synthesized(std::string name, int channels, int sampleRate, std::size_t frames,
                                                  Synthesizer make);
    // `clip`, its samples made now if the current engine plays sound aloud: for
    // a generated clip kept across engines, which may have been made for a
    // silent one first.
    static const std::shared_ptr<AudioClip>& readyToPlay(const std::shared_ptr<AudioClip>& clip);

    static std::uint64_t nextId();
};

using AudioClipPtr = std::shared_ptr<AudioClip>;

}  // namespace eng
