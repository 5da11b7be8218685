#include "content/cars/SonidosCoche.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace content {
namespace {

constexpr int kFrecuenciaMuestreo = 22050;
constexpr float kPi = 3.14159265358979f;

// A small repeatable generator for the noises.
struct Ruido {
    std::uint32_t s = 0x1234567u;
    float operator()() {
        s ^= s << 13;
        s ^= s >> 17;
        s ^= s << 5;
        return static_cast<float>(s & 0xffffff) / 8388607.5f - 1.0f;
    }
};

// `frames` samples, what `muestras` returns scaled to a common peak, made when first needed.
eng::AudioClipPtr Clip(const char* nombre, int frames, std::function<std::vector<float>()> muestras) {
    auto hacer = [muestras = std::move(muestras)](std::vector<std::int16_t>& out) {
        const std::vector<float> m = muestras();
        float pico = 1e-6f;
        for (float v : m) pico = std::max(pico, std::fabs(v));
        out.reserve(m.size());
        for (float v : m) out.push_back(static_cast<std::int16_t>(v / pico * 26000.0f));
    };
    return eng::AudioClip::synthesized(nombre, 1, kFrecuenciaMuestreo, static_cast<std::size_t>(frames), std::move(hacer));
}

}  // namespace

eng::AudioClipPtr sonidoMotorPlayer() {
    // 0.5 s holding a whole number of cycles of a 100 Hz base (the firing note at
    // about 3,500 revs, pitch 1.1), so the loop has no click.
    const int n = kFrecuenciaMuestreo / 2;
    return Clip("MotorPlayer", n, [n] {
        constexpr float kBase = 100.0f;
        constexpr float kArmonicos[] = {1.0f, 0.65f, 0.45f, 0.30f, 0.22f, 0.15f, 0.10f, 0.06f};
        std::vector<float> m(static_cast<std::size_t>(n));
        Ruido ruido;
        float aspereza = 0;
        for (int i = 0; i < n; ++i) {
            const float t = static_cast<float>(i) / kFrecuenciaMuestreo;
            float s = 0;
            for (int h = 0; h < 8; ++h) s += kArmonicos[h] * std::sin(2 * kPi * kBase * static_cast<float>(h + 1) * t);
            // A little filtered roughness, faded in and out with the loop so it joins up.
            aspereza = aspereza * 0.9f + ruido() * 0.1f;
            s += aspereza * 0.8f * std::sin(kPi * static_cast<float>(i) / static_cast<float>(n));
            m[static_cast<std::size_t>(i)] = s;
        }
        return m;
    });
}

eng::AudioClipPtr sonidoDerrape() {
    // A squeal: a wavering tone near 1.1 kHz over band-limited noise, 1 s loop.
    const int n = kFrecuenciaMuestreo;
    return Clip("Derrape", n, [n] {
        std::vector<float> m(static_cast<std::size_t>(n));
        Ruido ruido;
        float filtrado = 0;
        for (int i = 0; i < n; ++i) {
            const float t = static_cast<float>(i) / kFrecuenciaMuestreo;
            filtrado = filtrado * 0.7f + ruido() * 0.3f;
            const float tono = std::sin(2 * kPi * (1100.0f * t + 3.0f * std::sin(2 * kPi * 6.0f * t)));
            m[static_cast<std::size_t>(i)] = 0.6f * tono + 0.4f * filtrado;
        }
        return m;
    });
}

eng::AudioClipPtr sonidoGravilla() {
    // Crackling stones: sparse clicks over a low rumble, 1 s loop.
    const int n = kFrecuenciaMuestreo;
    return Clip("Gravilla", n, [n] {
        std::vector<float> m(static_cast<std::size_t>(n));
        Ruido ruido;
        float grave = 0, chasquido = 0;
        for (int i = 0; i < n; ++i) {
            grave = grave * 0.97f + ruido() * 0.03f;
            if (ruido() > 0.985f) chasquido = 1.0f;
            chasquido *= 0.92f;
            m[static_cast<std::size_t>(i)] = 3.0f * grave + chasquido * ruido();
        }
        return m;
    });
}

eng::AudioClipPtr sonidoImpacto() {
    // A crunch: a noise burst with a falling thump, 0.6 s, not looped.
    const int n = kFrecuenciaMuestreo * 6 / 10;
    return Clip("Impacto", n, [n] {
        std::vector<float> m(static_cast<std::size_t>(n));
        Ruido ruido;
        float filtrado = 0;
        for (int i = 0; i < n; ++i) {
            const float t = static_cast<float>(i) / kFrecuenciaMuestreo;
            filtrado = filtrado * 0.6f + ruido() * 0.4f;
            const float golpe = std::sin(2 * kPi * (90.0f - 60.0f * t) * t);
            m[static_cast<std::size_t>(i)] = (0.7f * filtrado + 0.8f * golpe) * std::exp(-7.0f * t);
        }
        return m;
    });
}

}  // namespace content
