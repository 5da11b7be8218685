/*
 * Synthesises the menu music sample by sample and hands it out as one shared clip. Renderizar
 * walks the bars and, for each drum hit or note, has Pista::Sumar run an instrument function over
 * time and add it to a float buffer; the sum is then scaled to its peak and stored as 16-bit
 * samples. An instrument takes the time since the note began, its frequency and one float of state
 * that Sumar keeps for that note. The drums' noise comes from one global generator, so the order
 * of the Sumar calls shapes the result.
 */
#include "content/frontend/MusicaMenu.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

namespace content {

namespace {

constexpr int kMuestreo = 22050;
constexpr float kDosPi = 6.2831853f;
constexpr float kPulsosPorMinuto = 120;
constexpr float kPulso = 60.0f / kPulsosPorMinuto;    // s
constexpr float kSemicorchea = kPulso / 4;
constexpr int kCompases = 16;
constexpr float kDuracion = kCompases * 4 * kPulso;   // 32 s

// Equal temperament around note 69 at 440 Hz: 12 semitones halve or double the frequency, so 57
// gives 220 Hz and 33 gives 55 Hz.
float Nota(int midi) { return 440.0f * std::pow(2.0f, static_cast<float>(midi - 69) / 12.0f); }

// The mix, written with wrap-around so that a note ringing past the end sounds
// at the start: the loop has no seam.
class Pista {
public:
    Pista() : m_(static_cast<std::size_t>(kDuracion * kMuestreo), 0.0f) {}
    void Sumar(float inicio, float duracion, float (*onda)(float, float, float&), float frecuencia, float volumen) {
        const int n0 = static_cast<int>(inicio * kMuestreo), n = static_cast<int>(duracion * kMuestreo);
        const int total = static_cast<int>(m_.size());
        // The instrument's filter memory, new for each note, so overlapping notes don't disturb
        // each other.
        float estado = 0;
        for (int i = 0; i < n; ++i) {
            const float t = static_cast<float>(i) / kMuestreo;
            // `inicio` must not be negative, or the index could be too. The last pad starts at 28
            // s and rings for 4.8 s, so its final 0.8 s lands at the start of the buffer.
            m_[static_cast<std::size_t>((n0 + i) % total)] += volumen * onda(t, frecuencia, estado);
        }
    }
    std::vector<float>& muestras() { return m_; }

private:
    std::vector<float> m_;
};

// Xorshift state: it must not be zero, because the shifts would then yield zero for ever.
std::uint32_t g_semilla = 0x9e3779b9u;
float Ruido() {
    g_semilla ^= g_semilla << 13;
    g_semilla ^= g_semilla >> 17;
    g_semilla ^= g_semilla << 5;
    // The low 16 bits mapped to -1..1: 0 gives -1 and 65535 gives 1.
    return static_cast<float>(g_semilla & 0xffff) / 32767.5f - 1.0f;
}

float Sierra(float fase) { return 2.0f * (fase - std::floor(fase + 0.5f)); }

float Bombo(float t, float, float&) {
    const float f = 45.0f + 85.0f * std::exp(-t * 30.0f);
    return std::sin(kDosPi * f * t) * std::exp(-t * 9.0f) * std::min(1.0f, t * 400.0f);
}

float Caja(float t, float, float& lp) {
    lp += 0.5f * (Ruido() - lp);
    return (0.8f * lp * std::exp(-t * 18.0f) + 0.5f * std::sin(kDosPi * 185.0f * t) * std::exp(-t * 28.0f));
}

float Charles(float t, float, float& anterior) {
    const float r = Ruido();
    const float agudo = r - anterior;  // a first difference: the noise's top end
    anterior = r;
    return agudo * std::exp(-t * 55.0f);
}

float Bajo(float t, float f, float& lp) {
    const float crudo = Sierra(f * t) * 0.7f + 0.3f * std::sin(kDosPi * f * t);
    const float corte = 0.08f + 0.25f * std::exp(-t * 9.0f);  // a filter that closes after the pluck
    lp += corte * (crudo - lp);
    return lp * std::min(1.0f, t * 200.0f) * std::exp(-t * 2.5f);
}

float Colchon(float t, float f, float& lp) {
    // Three saws, two of them 0.4% sharp and flat, beat slowly against each other; the phase
    // offsets keep them from starting in step.
    const float crudo = (Sierra(f * t) + Sierra(f * 1.004f * t + 0.3f) + Sierra(f * 0.996f * t + 0.6f)) / 3.0f;
    lp += 0.06f * (crudo - lp);
    // Has to agree with the length Renderizar passes, 8 beats plus 0.8 s: the fade begins at 4 s
    // and reaches zero at 4.8 s.
    const float dur = 8 * kPulso;  // two bars
    const float env = std::min(1.0f, t / 0.6f) * std::min(1.0f, (dur + 0.8f - t) / 0.8f);
    return lp * std::max(0.0f, env);
}

float Solista(float t, float f, float& lp) {
    const float vibrato = 1.0f + 0.004f * std::sin(kDosPi * 5.5f * t) * std::min(1.0f, t * 3);
    const float fase = f * vibrato * t;
    const float pulso = (fase - std::floor(fase)) < 0.35f ? 1.0f : -1.0f;
    lp += 0.22f * (0.6f * pulso + 0.4f * std::sin(kDosPi * fase) - lp);
    return lp * std::min(1.0f, t * 60.0f) * std::exp(-t * 2.2f);
}

eng::AudioClipPtr Renderizar() {
    Pista pista;
    // Two bars each: Am, F, C, G (midi roots 45, 41, 48, 43), twice.
    const int raices[4] = {45, 41, 48, 43};
    const int acordes[4][3] = {{57, 60, 64}, {53, 57, 60}, {55, 60, 64}, {55, 59, 62}};
    // The bass line over one bar, in sixteenths: offset from the root in semitones (-1: rest).
    const int bajo[16] = {0, -1, 0, 12, -1, 0, -1, 7, 0, -1, 0, 12, -1, 10, 7, -1};
    // The lead over two bars, in eighths (-1: rest), A minor pentatonic.
    const int solos[4][16] = {{76, -1, 74, 72, -1, 69, 72, -1, 74, -1, 76, -1, 79, 76, -1, -1},
                              {72, -1, 69, 72, -1, 74, -1, 72, 69, -1, 67, -1, 69, -1, -1, -1},
                              {76, -1, 79, 76, -1, 74, 72, -1, 74, -1, 72, -1, 67, -1, 72, -1},
                              {74, -1, 71, 74, -1, 79, -1, 76, 74, -1, 71, -1, 67, -1, -1, -1}};
    for (int compas = 0; compas < kCompases; ++compas) {
        const float t0 = static_cast<float>(compas) * 4 * kPulso;
        // The chord changes every two bars: bars 0-1 and 8-9 use entry 0, bars 6-7 and 14-15 entry
        // 3.
        const int bloque = (compas / 2) % 4;
        const bool entrada = compas < 2;  // the first two bars build up
        for (int p = 0; p < 4; ++p) {
            const float tp = t0 + static_cast<float>(p) * kPulso;
            if (!entrada || p % 2 == 0) pista.Sumar(tp, 0.45f, Bombo, 0, 0.9f);
            if (!entrada && (p == 1 || p == 3)) pista.Sumar(tp, 0.3f, Caja, 0, 0.45f);
            for (int c = 0; c < 2; ++c) pista.Sumar(tp + c * kPulso / 2, 0.1f, Charles, 0, c == 1 ? 0.28f : 0.16f);
        }
        if (compas == kCompases - 1)  // a fill into the loop's start
            for (int s = 12; s < 16; ++s) pista.Sumar(t0 + s * kSemicorchea, 0.2f, Caja, 0, 0.25f + 0.05f * (s - 12));
        for (int s = 0; s < 16; ++s)
            if (bajo[s] >= 0)
                pista.Sumar(t0 + s * kSemicorchea, 0.32f, Bajo, Nota(raices[bloque] - 12 + bajo[s]), 0.55f);
        if (compas % 2 == 0)
            for (int n : acordes[bloque]) pista.Sumar(t0, 8 * kPulso + 0.8f, Colchon, Nota(n), 0.16f);
        if (compas >= kCompases / 2) {
            const int* frase = solos[bloque];
            for (int e = 0; e < 8; ++e) {
                // Odd bars read the second half of the phrase: bar 9, eighth 2 is entry 10.
                const int nota = frase[(compas % 2) * 8 + e];
                if (nota < 0) continue;
                const float te = t0 + static_cast<float>(e) * kPulso / 2;
                pista.Sumar(te, 0.6f, Solista, Nota(nota), 0.22f);
                // Three sixteenths later, 0.375 s, and much quieter.
                pista.Sumar(te + 3 * kPulso / 4, 0.6f, Solista, Nota(nota), 0.08f);  // an echo
            }
        }
    }
    std::vector<float>& m = pista.muestras();
    // Starts above zero so that a silent mix would not divide by zero.
    float pico = 1e-6f;
    for (float v : m) pico = std::max(pico, std::fabs(v));
    auto clip = std::make_shared<eng::AudioClip>();
    clip->name = kMusicaMenu;
    clip->channels = 1;
    clip->sampleRate = kMuestreo;
    clip->samples.resize(m.size());
    // The loudest sample ends at 0.9 * 32000 = 28800, inside the 16-bit range.
    for (std::size_t i = 0; i < m.size(); ++i)
        clip->samples[i] = static_cast<std::int16_t>(std::lround(std::clamp(m[i] / pico * 0.9f, -1.0f, 1.0f) * 32000.0f));
    return clip;
}

}  // namespace

eng::AudioClipPtr MusicaMenu() {
    static const eng::AudioClipPtr clip = Renderizar();  // the same loop for every engine of the run
    return clip;
}

}  // namespace content
