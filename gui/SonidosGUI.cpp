/*
 * Builds four clips from formulas: each sound function hands Sintetizar a wave over time, and
 * Sintetizar samples it into 16-bit mono. The path constant that names a clip is also the key its
 * builder is registered under.
 */
#include "gui/SonidosGUI.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "engine/core/Engine.h"

namespace gui {

namespace {

constexpr int kFrecuenciaMuestreo = 22050;
constexpr float kDosPi = 6.2831853f;

// A mono clip of `segundos` whose sample at time t (s) is `onda(t)`, in -1..1.
eng::AudioClipPtr Sintetizar(const std::string& nombre, float segundos, const std::function<float(float)>& onda) {
    auto clip = std::make_shared<eng::AudioClip>();
    clip->name = nombre;
    clip->channels = 1;
    clip->sampleRate = kFrecuenciaMuestreo;
    // The fraction is dropped: 0.35 s gives 7717 samples, not 7717.5.
    const int n = static_cast<int>(segundos * kFrecuenciaMuestreo);
    clip->samples.resize(static_cast<std::size_t>(n));
    for (int i = 0; i < n; ++i) {
        // Clamped because a sum can pass 1, as the impact's weights of 0.8 and 0.25 allow; full
        // scale then becomes 32000, within the 16-bit range.
        const float v = std::clamp(onda(static_cast<float>(i) / kFrecuenciaMuestreo), -1.0f, 1.0f);
        clip->samples[static_cast<std::size_t>(i)] = static_cast<std::int16_t>(std::lround(v * 32000.0f));
    }
    return clip;
}

// Repeatable white noise in -1..1 by sample time.
float Ruido(float t) {
    std::uint32_t x = static_cast<std::uint32_t>(t * kFrecuenciaMuestreo) * 2654435761u + 12345u;
    x ^= x >> 13;
    x *= 0x5bd1e995u;
    x ^= x >> 15;
    // The low 16 bits map 0 to -1 and 65535 to 1.
    return static_cast<float>(x & 0xffff) / 32767.5f - 1.0f;
}

}  // namespace

eng::AudioClipPtr SonidoClick() {
    return Sintetizar(kSonidoClick, 0.12f, [](float t) {
        // A 2 ms ramp from zero avoids a step at the start; the decay is down to about 0.0045 at
        // 0.12 s, so the cut at the end is tiny too.
        const float ataque = std::min(1.0f, t / 0.002f);
        return ataque * std::exp(-t * 45.0f) * (0.6f * std::sin(kDosPi * 1800.0f * t) + 0.3f * Ruido(t));
    });
}

eng::AudioClipPtr SonidoDesplazamiento() {
    return Sintetizar(kSonidoDesplazamiento, 0.35f, [](float t) {
        // Half a sine wave: silent at both ends, loudest at 0.175 s.
        const float forma = std::sin(3.14159265f * t / 0.35f);
        // Noise through a rough two-sample smoothing, rising in pitch.
        const float r = 0.5f * (Ruido(t) + Ruido(t - 1.0f / kFrecuenciaMuestreo));
        // The heard pitch is the derivative of the phase, 300 + 1800t, so it climbs from 300 Hz to
        // 930 Hz over the clip.
        return 0.35f * forma * r + 0.15f * forma * std::sin(kDosPi * (300.0f + 900.0f * t) * t);
    });
}

eng::AudioClipPtr SonidoImpacto() {
    return Sintetizar(kSonidoImpacto, 0.4f, [](float t) {
        const float caida = std::exp(-t * 12.0f);
        // The thump starts at 130 Hz and settles near 70 Hz as the inner exponential dies out.
        const float golpe = std::sin(kDosPi * (70.0f + 60.0f * std::exp(-t * 20.0f)) * t);
        return caida * (0.8f * golpe + 0.25f * Ruido(t) * std::exp(-t * 40.0f));
    });
}

eng::AudioClipPtr SonidoCajero() {
    return Sintetizar(kSonidoCajero, 0.7f, [](float t) {
        // Two bell strikes, a mechanical rattle before them.
        const float traqueteo = t < 0.08f ? 0.3f * Ruido(t) * (std::fmod(t, 0.02f) < 0.004f ? 1.0f : 0.1f) : 0.0f;
        auto campana = [](float s, float f) {
            // Without this a strike would sound before its time, and louder the earlier it is,
            // since the exponential grows for negative s.
            if (s < 0) return 0.0f;
            return std::exp(-s * 6.0f) * (std::sin(kDosPi * f * s) + 0.4f * std::sin(kDosPi * f * 2.76f * s));
        };
        // The first bell enters at 0.08 s, just as the rattle ends; the second, higher one
        // overlaps its tail from 0.2 s.
        return traqueteo + 0.35f * campana(t - 0.08f, 1320.0f) + 0.35f * campana(t - 0.2f, 1760.0f);
    });
}

void RegistrarSonidosGUI(eng::Engine& engine) {
    engine.registerAsset<eng::AudioClip>(kSonidoClick, SonidoClick);
    engine.registerAsset<eng::AudioClip>(kSonidoDesplazamiento, SonidoDesplazamiento);
    engine.registerAsset<eng::AudioClip>(kSonidoImpacto, SonidoImpacto);
    engine.registerAsset<eng::AudioClip>(kSonidoCajero, SonidoCajero);
}

}  // namespace gui
