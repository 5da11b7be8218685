// Pictures and clips made by code: made once, when first read, the same as
// made at once; made as they are created where an engine shows pictures or
// plays sound aloud.
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioDevice.h"
#include "engine/core/Engine.h"
#include "engine/core/LazyBuffer.h"
#include "engine/core/Texture.h"

using namespace eng;

namespace {

// A maker that counts its runs and writes 0, 1, 2... `n` values.
struct Contador {
    int veces = 0;
    LazyBuffer<std::int16_t>::Maker maker(std::size_t n) {
        return [this, n](std::vector<std::int16_t>& out) {
            ++veces;
            for (std::size_t i = 0; i < n; ++i) out.push_back(static_cast<std::int16_t>(i));
        };
    }
};

std::vector<std::int16_t> Rampa(std::size_t n) {
    std::vector<std::int16_t> v(n);
    for (std::size_t i = 0; i < n; ++i) v[i] = static_cast<std::int16_t>(i);
    return v;
}

// A picture whose pixels tell where they are.
void PintarPosiciones(Texture& t) {
    t.paint([w = t.width](std::vector<std::uint8_t>& px) {
        for (std::size_t i = 0; i < px.size(); ++i) px[i] = static_cast<std::uint8_t>((i / 4) % 251 + (i % 4) * w);
    });
}

}  // namespace

TEST(LazyBufferTest, SizeIsKnownAndTheContentsAreMadeOnceOnFirstRead) {
    Contador c;
    LazyBuffer<std::int16_t> b;
    b.makeLater(5, c.maker(5));
    // A copy taken before takes the maker along and makes the same.
    const LazyBuffer<std::int16_t> copia_antes = b;
    EXPECT_EQ(copia_antes.vector(), Rampa(5));
    c.veces = 0;
    EXPECT_EQ(b.size(), 5u);
    EXPECT_FALSE(b.empty());
    EXPECT_TRUE(b.pending());
    EXPECT_EQ(c.veces, 0);
    EXPECT_EQ(b[3], 3);
    EXPECT_FALSE(b.pending());
    EXPECT_EQ(b.vector(), Rampa(5));
    std::vector<std::int16_t> copia(b.begin(), b.end());
    EXPECT_EQ(copia, Rampa(5));
    EXPECT_EQ(c.veces, 1);
}

TEST(LazyBufferTest, EveryKindOfAccessMakesTheContentsFirst) {
    // Each reader or writer sees the made contents, never the empty vector.
    using Acceso = void (*)(LazyBuffer<std::int16_t>&);
    const std::vector<std::pair<const char*, Acceso>> accesos = {
        {"data", [](LazyBuffer<std::int16_t>& b) { EXPECT_EQ(b.data()[2], 2); }},
        {"back", [](LazyBuffer<std::int16_t>& b) { EXPECT_EQ(b.back(), 3); }},
        {"resize", [](LazyBuffer<std::int16_t>& b) {
             b.resize(6);
             EXPECT_EQ(b.vector(), (std::vector<std::int16_t>{0, 1, 2, 3, 0, 0}));
         }},
        {"push_back", [](LazyBuffer<std::int16_t>& b) {
             b.push_back(9);
             EXPECT_EQ(b.vector(), (std::vector<std::int16_t>{0, 1, 2, 3, 9}));
         }},
        {"insert", [](LazyBuffer<std::int16_t>& b) {
             b.insert(b.end(), {7});
             EXPECT_EQ(b.size(), 5u);
         }},
        {"compare", [](LazyBuffer<std::int16_t>& b) { EXPECT_TRUE(b == Rampa(4)); }},
    };
    for (const auto& [nombre, acceso] : accesos) {
        SCOPED_TRACE(nombre);
        Contador c;
        LazyBuffer<std::int16_t> b;
        b.makeLater(4, c.maker(4));
        acceso(b);
        EXPECT_FALSE(b.pending());
        EXPECT_EQ(c.veces, 1);
    }
}

TEST(LazyBufferTest, ReplacedContentsDropTheMaker) {
    Contador c;
    LazyBuffer<std::int16_t> b;
    b.makeLater(4, c.maker(4));
    b = std::vector<std::int16_t>{5, 6};
    EXPECT_EQ(b.size(), 2u);
    EXPECT_EQ(b[1], 6);
    b.makeLater(3, c.maker(3));
    b.assign(2, 8);
    EXPECT_EQ(b.vector(), (std::vector<std::int16_t>{8, 8}));
    EXPECT_EQ(c.veces, 0);
}

TEST(GeneratedContentTest, HeadlessEngineMakesPicturesAndClipsOnFirstRead) {
    Engine engine;  // headless
    Texture t;
    t.width = 8;
    t.height = 4;
    PintarPosiciones(t);
    EXPECT_TRUE(t.pixels.pending());
    EXPECT_EQ(t.pixels.size(), 8u * 4u * 4u);

    Contador c;
    auto clip = AudioClip::synthesized("rampa", 2, 11025, 50, c.maker(100));
    EXPECT_TRUE(clip->samples.pending());
    // Its length is known without making it: the null device times it so.
    EXPECT_EQ(clip->frames(), 50);
    EXPECT_FLOAT_EQ(clip->length(), 50.0f / 11025);
    EXPECT_EQ(c.veces, 0);
    EXPECT_EQ(AudioClip::readyToPlay(clip), clip);
    EXPECT_TRUE(clip->samples.pending());
    EXPECT_EQ(clip->samples.vector(), Rampa(100));
    EXPECT_EQ(c.veces, 1);
}

TEST(GeneratedContentTest, MadeLaterTheSameAsMadeAtOnce) {
    auto pintada = [](bool ventana) {
        EngineConfig cfg;
        cfg.headless = !ventana;
        Engine engine(cfg);
        Texture t;
        t.width = 16;
        t.height = 8;
        PintarPosiciones(t);
        EXPECT_NE(t.pixels.pending(), ventana);
        return t.pixels.vector();
    };
    const std::vector<std::uint8_t> luego = pintada(false), ya = pintada(true);
    EXPECT_EQ(luego.size(), 16u * 8u * 4u);
    EXPECT_EQ(luego, ya);
}

TEST(GeneratedContentTest, EngineThatPlaysAloudMakesClipsAsTheyAreCreated) {
    // The test runner sets ALSOFT_DRIVERS=null: OpenAL Soft opens a silent device.
    EngineConfig cfg;
    cfg.headless = false;
    Engine engine(cfg);
    if (AudioDevice::current().kind() != AudioBackendKind::OpenAL) GTEST_SKIP() << "OpenAL does not open here";
    Contador c;
    auto clip = AudioClip::synthesized("rampa", 1, 22050, 10, c.maker(10));
    EXPECT_FALSE(clip->samples.pending());
    EXPECT_EQ(c.veces, 1);

    // A clip kept from a silent engine is made when a loud one asks for it.
    auto guardado = std::make_shared<AudioClip>();
    guardado->samples.makeLater(10, c.maker(10));
    AudioClip::readyToPlay(guardado);
    EXPECT_FALSE(guardado->samples.pending());
    EXPECT_EQ(guardado->samples.vector(), Rampa(10));
    EXPECT_EQ(c.veces, 2);
}
