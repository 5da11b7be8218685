// The race's synthesised sounds: the music has a beat and changes from bar to
// bar and loops without a click; the start sound lasts until lights-out and
// builds up; the crowd loops.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <vector>

#include "content/circuits/SonidosCarrera.h"

namespace {

using namespace content::circuitos;

float Rms(const eng::AudioClip& c, float desde, float hasta) {
    const int a = std::max(0, static_cast<int>(desde * c.sampleRate));
    const int b = std::min(c.frames(), static_cast<int>(hasta * c.sampleRate));
    double s = 0;
    for (int i = a; i < b; ++i) s += static_cast<double>(c.samples[i]) * c.samples[i];
    return b > a ? static_cast<float>(std::sqrt(s / (b - a))) : 0.0f;
}

// How far the last sample is from the first, over the largest step between neighbours.
float Costura(const eng::AudioClip& c) {
    int mayor = 1;
    for (std::size_t i = 1; i < c.samples.size(); ++i) mayor = std::max(mayor, std::abs(c.samples[i] - c.samples[i - 1]));
    return static_cast<float>(std::abs(c.samples.back() - c.samples.front())) / static_cast<float>(mayor);
}

TEST(SonidosCarrera, TheMusicHasABeatChangesChordsAndLoopsWithoutAClick) {
    const eng::AudioClipPtr m = MusicaCarrera();
    ASSERT_TRUE(m);
    using D = DatosMusicaCarrera;
    EXPECT_NEAR(m->length(), D::Duracion(), 1.0f / m->sampleRate * 2);
    const float pulso = 60.0f / D::kPulsosPorMinuto;
    // Each beat is louder just after it falls than just before.
    for (int b = 1; b < D::kCompases * D::kPulsosPorCompas; ++b) {
        const float t = b * pulso;
        EXPECT_GT(Rms(*m, t, t + 0.05f), 1.3f * Rms(*m, t - 0.08f, t - 0.03f)) << "beat " << b;
    }
    // Successive bars are different music, not one bar repeated.
    const float compas = pulso * D::kPulsosPorCompas;
    const int n = static_cast<int>(compas * m->sampleRate);
    double cruzado = 0, propio = 0;
    for (int i = 0; i < n; ++i) {
        cruzado += static_cast<double>(m->samples[i]) * m->samples[i + n];
        propio += static_cast<double>(m->samples[i]) * m->samples[i];
    }
    EXPECT_LT(cruzado / propio, 0.8);
    EXPECT_LT(Costura(*m), 1.0f);
    EXPECT_LT(*std::max_element(m->samples.begin(), m->samples.end()), 32767);
}

TEST(SonidosCarrera, TheStartSoundBuildsUpToLightsOut) {
    const eng::AudioClipPtr s = SonidoSalida();
    ASSERT_TRUE(s);
    EXPECT_GE(s->length(), 6.5f);
    EXPECT_LE(s->length(), 7.5f);
    EXPECT_GT(Rms(*s, 6.5f, 7.0f), Rms(*s, 1.0f, 1.5f));
    EXPECT_LT(Rms(*s, 0, 0.05f), Rms(*s, 1.0f, 1.5f) * 0.3f);  // faded in
}

TEST(SonidosCarrera, TheCrowdLoopsWithoutAClick) {
    const eng::AudioClipPtr g = SonidoGenteCarrera();
    ASSERT_TRUE(g);
    EXPECT_NEAR(g->length(), 6.0f, 0.01f);
    EXPECT_LT(Costura(*g), 1.0f);
    for (float t = 0; t < 6; t += 1) EXPECT_GT(Rms(*g, t, t + 1), 200) << t;  // never falls silent
}

}  // namespace
