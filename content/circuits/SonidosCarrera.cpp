#include "content/circuits/SonidosCarrera.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace content::circuitos {
namespace {

constexpr int kFrecuencia = 22050;
constexpr float kDosPi = 6.2831853f;

struct Ruido {
    std::uint32_t s;
    explicit Ruido(std::uint32_t semilla) : s(semilla) {}
    float operator()() {
        s ^= s << 13;
        s ^= s >> 17;
        s ^= s << 5;
        return static_cast<float>(s & 0xffffff) / 8388607.5f - 1.0f;
    }
};

// A clip of `frames` samples, what `muestras` returns scaled to peak at
// `pico_deseado`, made when first needed.
eng::AudioClipPtr Clip(const char* nombre, std::size_t frames, std::function<std::vector<float>()> muestras,
                       float pico_deseado) {
    return eng::AudioClip::synthesized(
        nombre, 1, kFrecuencia, frames, [muestras = std::move(muestras), pico_deseado](std::vector<std::int16_t>& out) {
            const std::vector<float> m = muestras();
            float pico = 1e-6f;
            for (float v : m) pico = std::max(pico, std::fabs(v));
            out.reserve(m.size());
            for (float v : m) out.push_back(static_cast<std::int16_t>(std::lround(v / pico * pico_deseado * 32767)));
        });
}

std::size_t Muestras(float segundos) { return static_cast<std::size_t>(segundos * kFrecuencia); }

float Nota(int semitono_desde_la440) { return 440.0f * std::pow(2.0f, static_cast<float>(semitono_desde_la440) / 12.0f); }

// ---- the music, note by note into a buffer ----

class Pista {
public:
    explicit Pista(float segundos) : m_(Muestras(segundos)) {}
    std::vector<float>& muestras() { return m_; }

    // `onda(t)` from `inicio` for `duracion` seconds (cut at the end of the loop).
    template <class F>
    void Sonar(float inicio, float duracion, F onda) {
        const int a = static_cast<int>(inicio * kFrecuencia);
        const int n = static_cast<int>(duracion * kFrecuencia);
        for (int i = 0; i < n && a + i < static_cast<int>(m_.size()); ++i)
            m_[static_cast<std::size_t>(a + i)] += onda(static_cast<float>(i) / kFrecuencia);
    }

private:
    std::vector<float> m_;
};

// A band-limited saw of a few harmonics.
float Sierra(float f, float t, int armonicos) {
    float s = 0;
    for (int h = 1; h <= armonicos; ++h) s += std::sin(kDosPi * f * static_cast<float>(h) * t) / static_cast<float>(h);
    return s;
}

float Cuadrada(float f, float t) {
    return std::sin(kDosPi * f * t) + std::sin(kDosPi * 3 * f * t) / 3 + std::sin(kDosPi * 5 * f * t) / 5;
}

// Attack and release in seconds around a note of `d` seconds.
float Envolvente(float t, float d, float ataque, float caida) {
    const float sube = std::min(1.0f, t / ataque);
    const float baja = std::clamp((d - t) / caida, 0.0f, 1.0f);
    return sube * baja;
}

}  // namespace

eng::AudioClipPtr MusicaCarrera() {
    using D = DatosMusicaCarrera;
    static const eng::AudioClipPtr clip = Clip("MusicaCarrera", Muestras(D::Duracion()), [] {
        const float pulso = 60.0f / D::kPulsosPorMinuto;
        const float compas = pulso * D::kPulsosPorCompas;
        Pista p(D::Duracion());
        Ruido ruido(0x9e3779b9u);
        // A minor: Am, F, C, G, twice; the chord tones in semitones from A440.
        const std::array<std::array<int, 3>, 4> acordes{{{0, 3, 7}, {-4, 0, 3}, {3, 7, 10}, {-2, 2, 5}}};
        for (int c = 0; c < D::kCompases; ++c) {
            const float t0 = c * compas;
            const auto& acorde = acordes[static_cast<std::size_t>(c % 4)];
            // Drums: kick on every beat, snare on 2 and 4, hats on the off-beats.
            for (int b = 0; b < D::kPulsosPorCompas; ++b) {
                const float tb = t0 + b * pulso;
                p.Sonar(tb, 0.35f, [](float t) {
                    const float f = 45 + 90 * std::exp(-t * 30);
                    return 0.9f * std::sin(kDosPi * f * t) * std::exp(-t * 9);
                });
                if (b % 2 == 1)
                    p.Sonar(tb, 0.25f, [&ruido](float t) {
                        return (0.35f * ruido() + 0.25f * std::sin(kDosPi * 190 * t)) * std::exp(-t * 22);
                    });
                p.Sonar(tb + pulso * 0.5f, 0.06f, [&ruido](float t) { return 0.12f * ruido() * std::exp(-t * 70); });
            }
            // Bass: eighth notes on the root, the octave on every other one.
            for (int k = 0; k < 8; ++k) {
                const float f = Nota(acorde[0] - 24 + (k % 2 == 1 ? 12 : 0));
                p.Sonar(t0 + k * pulso * 0.5f, pulso * 0.45f, [f, d = pulso * 0.45f](float t) {
                    return 0.32f * Sierra(f, t, 6) * Envolvente(t, d, 0.005f, 0.04f) * (0.6f + 0.4f * std::exp(-t * 8));
                });
            }
            // Pad: the chord held through the bar, soft and slightly detuned.
            for (int nota : acorde) {
                const float f = Nota(nota - 12);
                p.Sonar(t0, compas, [f, compas](float t) {
                    return 0.05f * (Sierra(f, t, 4) + Sierra(f * 1.004f, t, 4)) * Envolvente(t, compas, 0.15f, 0.25f);
                });
            }
            // Lead: a sixteenth arpeggio up the chord in the first half, a tune over it in the second.
            const std::array<int, 8> subida{0, 1, 2, 1, 0, 2, 1, 2};
            for (int k = 0; k < 16; ++k) {
                const int grado = subida[static_cast<std::size_t>(k % 8)];
                const float f = Nota(acorde[static_cast<std::size_t>(grado)] + 12 * (k >= 8 ? 1 : 0));
                const float d = pulso * 0.25f;
                p.Sonar(t0 + k * d, d, [f, d](float t) { return 0.07f * Cuadrada(f, t) * Envolvente(t, d, 0.003f, 0.05f); });
            }
            if (c >= D::kCompases / 2) {
                // Quarter notes over each chord, in semitones from A440.
                static constexpr std::array<std::array<int, 4>, 4> kMelodia{
                    {{12, 10, 7, 3}, {5, 3, 0, 3}, {7, 10, 12, 10}, {5, 2, -2, 2}}};
                for (int k = 0; k < 4; ++k) {
                    const float f = Nota(kMelodia[static_cast<std::size_t>(c % 4)][static_cast<std::size_t>(k)]);
                    const float d = pulso * 0.9f;
                    p.Sonar(t0 + k * pulso, d, [f, d](float t) {
                        return 0.12f * Sierra(f, t, 5) * Envolvente(t, d, 0.02f, 0.15f);
                    });
                }
            }
        }
        return std::move(p.muestras());
    }, 0.8f);
    return eng::AudioClip::readyToPlay(clip);
}

eng::AudioClipPtr SonidoSalida() {
    // Eight engines on the grid, each idling and blipping its throttle, the
    // whole field rising to full revs in the last second and a half.
    constexpr float kSegundosSalida = 7.2f;
    static const eng::AudioClipPtr clip = Clip("SalidaCarrera", Muestras(kSegundosSalida), [] {
        const float segundos = kSegundosSalida;
        const int n = static_cast<int>(segundos * kFrecuencia);
        std::vector<float> m(static_cast<std::size_t>(n), 0.0f);
        Ruido ruido(0x2545f491u);
        for (int motor = 0; motor < 8; ++motor) {
            const float ralenti = 55 + 7.0f * static_cast<float>(motor) + 3 * ruido();
            const float desfase = 0.37f * static_cast<float>(motor);
            const float volumen = 0.6f + 0.4f * std::fabs(ruido());
            float fase = 0, grave = 0;
            for (int i = 0; i < n; ++i) {
                const float t = static_cast<float>(i) / kFrecuencia;
                // Blips of about half a second, a few per engine.
                const float ciclo = std::fmod(t * 0.55f + desfase, 1.0f);
                const float golpe = ciclo < 0.25f ? std::sin(3.14159f * ciclo / 0.25f) : 0.0f;
                const float final = std::clamp((t - 5.6f) / 1.4f, 0.0f, 1.0f);
                const float f = ralenti * (1 + 1.6f * golpe + 3.2f * final * final);
                fase += f / kFrecuencia;
                fase -= std::floor(fase);
                const float sierra = 2 * fase - 1;
                grave += (sierra - grave) * 0.25f;
                const float pulso = 0.75f + 0.25f * std::sin(kDosPi * fase * 0.5f);
                // Louder as the revs rise, the filter above notwithstanding.
                const float fuerza = 1 + 0.5f * golpe + 1.2f * final;
                m[static_cast<std::size_t>(i)] += volumen * fuerza * (grave * pulso + 0.15f * ruido() * (0.3f + golpe + final));
            }
        }
        // Fade in over the first half second.
        for (int i = 0; i < n && i < kFrecuencia / 2; ++i) m[static_cast<std::size_t>(i)] *= static_cast<float>(i) / (kFrecuencia / 2);
        return m;
    }, 0.7f);
    return eng::AudioClip::readyToPlay(clip);
}

eng::AudioClipPtr SonidoGenteCarrera() {
    // A murmur of voices (noise through two soft resonances), a swell of
    // cheering in the middle and scattered clapping. The loop joins up: every
    // swell and clap ends inside it and the murmur is steady at both ends.
    constexpr float kSegundosGente = 6;
    static const eng::AudioClipPtr clip = Clip("GenteCarrera", Muestras(kSegundosGente), [] {
        const float segundos = kSegundosGente;
        const int n = static_cast<int>(segundos * kFrecuencia);
        std::vector<float> m(static_cast<std::size_t>(n), 0.0f);
        Ruido ruido(0x5bd1e995u);
        // Two resonant filters on white noise, near the voice's formants.
        auto resonador = [](float f, float q) {
            const float w = kDosPi * f / kFrecuencia;
            const float r = 1 - w / (2 * q);
            return std::array<float, 2>{2 * r * std::cos(w), -r * r};
        };
        const auto r1 = resonador(500, 3), r2 = resonador(1400, 4);
        float a1 = 0, a2 = 0, b1 = 0, b2 = 0;
        for (int i = 0; i < n; ++i) {
            const float t = static_cast<float>(i) / kFrecuencia;
            const float x = ruido();
            const float ya = x + r1[0] * a1 + r1[1] * a2;
            a2 = a1;
            a1 = ya;
            const float yb = x + r2[0] * b1 + r2[1] * b2;
            b2 = b1;
            b1 = yb;
            const float ola = 1 + 0.8f * std::pow(std::max(0.0f, std::sin(3.14159f * (t - 1.5f) / 3.0f)), 2.0f) *
                                      (t > 1.5f && t < 4.5f ? 1.0f : 0.0f);
            const float murmullo = 0.8f + 0.2f * std::sin(kDosPi * t / segundos * 2);
            m[static_cast<std::size_t>(i)] = (0.02f * ya + 0.012f * yb) * murmullo * ola;
        }
        // Claps: short bright bursts at random.
        for (int k = 0; k < 90; ++k) {
            const int inicio = static_cast<int>((0.5f * (ruido() + 1)) * (n - kFrecuencia / 10));
            const float fuerza = 0.15f + 0.1f * std::fabs(ruido());
            for (int i = 0; i < kFrecuencia / 25; ++i) {
                const float t = static_cast<float>(i) / kFrecuencia;
                m[static_cast<std::size_t>(inicio + i)] += fuerza * ruido() * std::exp(-t * 160);
            }
        }
        return m;
    }, 0.6f);
    return eng::AudioClip::readyToPlay(clip);
}

}  // namespace content::circuitos
