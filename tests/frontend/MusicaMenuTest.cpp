// The menu music is a seamless loop with a steady level: no silence, no
// clipping, no click where it wraps.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>

#include "content/frontend/MusicaMenu.h"

namespace {

TEST(MusicaMenuTest, BucleSinCorteConNivelEstable) {
    const eng::AudioClipPtr clip = content::MusicaMenu();
    ASSERT_NE(clip, nullptr);
    EXPECT_NEAR(clip->length(), 32.0f, 0.01f);
    const auto& m = clip->samples;
    const int por_compas = clip->sampleRate * 2;  // a bar lasts 2 s
    int pico = 0;
    for (int c = 0; c < 16; ++c) {
        double suma = 0;
        for (int i = 0; i < por_compas; ++i) {
            const int v = m[static_cast<std::size_t>(c * por_compas + i)];
            suma += static_cast<double>(v) * v;
            pico = std::max(pico, std::abs(v));
        }
        const double rms = std::sqrt(suma / por_compas) / 32767.0;
        EXPECT_GT(rms, 0.04) << "bar " << c;  // never silent
        EXPECT_LT(rms, 0.6) << "bar " << c;
    }
    EXPECT_LT(pico, 32767);  // no clipping
    // Where the loop wraps the wave goes on as between any two samples.
    const int salto = std::abs(m.back() - m.front());
    EXPECT_LT(salto, 4000);
}

}  // namespace
