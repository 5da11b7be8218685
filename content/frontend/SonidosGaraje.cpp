/*
 * Synthesises the purchase sound sample by sample as mono 16-bit audio and registers its generator
 * under the clip's path. Hashed noise is smoothed by a one-pole filter and chopped, then two
 * decaying notes are mixed in.
 */
#include "content/frontend/SonidosGaraje.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <memory>

#include "engine/core/Engine.h"

namespace content {

namespace {

constexpr int kFrecuenciaMuestreo = 22050;
constexpr float kDosPi = 6.2831853f;

// An integer hash of the sample index, so the clip comes out the same each time. The low 16 bits
// map 0 to -1 and 65535 to 1.
float Ruido(int i) {
    std::uint32_t x = static_cast<std::uint32_t>(i) * 2654435761u + 777u;
    x ^= x >> 13;
    x *= 0x5bd1e995u;
    x ^= x >> 15;
    return static_cast<float>(x & 0xffff) / 32767.5f - 1.0f;
}

}  // namespace

eng::AudioClipPtr SonidoComprarMejora() {
    auto clip = std::make_shared<eng::AudioClip>();
    clip->name = kSonidoComprarMejora;
    clip->channels = 1;
    clip->sampleRate = kFrecuenciaMuestreo;
    const int n = static_cast<int>(0.55f * kFrecuenciaMuestreo);
    clip->samples.resize(static_cast<std::size_t>(n));
    float filtrado = 0;
    for (int i = 0; i < n; ++i) {
        const float t = static_cast<float>(i) / kFrecuenciaMuestreo;
        // The wheel gun: noise chopped at its impact rate, for a fifth of a second.
        filtrado += 0.35f * (Ruido(i) - filtrado);
        const float golpes = 0.5f + 0.5f * std::sin(kDosPi * 38.0f * t);
        const float pistola = t < 0.2f ? 0.55f * filtrado * golpes * golpes * (1.0f - t / 0.2f * 0.4f) : 0.0f;
        // Then two rising notes.
        auto nota = [](float s, float f) {
            // Before a note starts, s is negative, which would give a negative attack gain and an
            // exponential above 1.
            if (s < 0) return 0.0f;
            const float ataque = std::min(1.0f, s / 0.005f);
            return ataque * std::exp(-s * 9.0f) * (std::sin(kDosPi * f * s) + 0.3f * std::sin(kDosPi * 2 * f * s));
        };
        const float v = pistola + 0.3f * nota(t - 0.21f, 988.0f) + 0.3f * nota(t - 0.30f, 1480.0f);
        // Clamping first keeps the result within 32000 either way, so the cast to 16 bits cannot
        // overflow.
        clip->samples[static_cast<std::size_t>(i)] = static_cast<std::int16_t>(std::lround(std::clamp(v, -1.0f, 1.0f) * 32000.0f));
    }
    return clip;
}

void registrarSonidosGaraje(eng::Engine& engine) {
    engine.registerAsset<eng::AudioClip>(kSonidoComprarMejora, SonidoComprarMejora);
}

}  // namespace content
