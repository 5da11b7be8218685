// Sound sources on the null back-end (every state kept, no sound), and on
// OpenAL Soft's silent device when it opens.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/audio/AudioSource.h"
#include "engine/core/Object.h"
#include "engine/render/Camera.h"
#include "support/EngineFixture.h"

using namespace eng;

namespace {

// Drives one AudioSource through a loaded scene and checks the state it reports, since the null
// back-end gives no sound to listen to. Most tests use the source that the fixture's SetUp
// prepares, start it, move time on with frames() and then ask isPlaying(). Clip lengths are
// therefore measured in frames of 1/60 s, with one check shortly before the expected end and one
// shortly after. The last test builds its own engine and repeats the main state checks on the
// OpenAL back-end, or skips when that can't open.
class AudioTest : public testsupport::EngineTest {
protected:
    // Every test begins with a silent source: with playOnAwake left on, loading the scene would
    // already start the one-second clip and shift the frame counts.
    void SetUp() override {
        loadScene("sonido", [this](Scene& s) {
            Object& o = s.createObject("Motor");
            source = &o.addComponent<AudioSource>();
            source->playOnAwake = false;
            source->clip = oneSecond;
        });
    }
    AudioClipPtr oneSecond = AudioClip::tone(1.0f);
    AudioClipPtr half = AudioClip::tone(0.5f);
    AudioSource* source = nullptr;
};

TEST_F(AudioTest, NullBackEndIsUsedHeadless) { EXPECT_EQ(AudioDevice::current().kind(), AudioBackendKind::Null); }

// The two values differ only for a request outside the device range, which must read back as the
// nearest limit.
struct PitchCase {
    float set;
    float readBack;
};

TEST_F(AudioTest, PitchReadsBackClampedToTheDeviceRange) {
    const PitchCase cases[] = {
        {1.0f, 1.0f}, {1.2f, 1.2f}, {2.0f, 2.0f}, {3.5f, AudioDevice::kMaxPitch}, {-1.0f, AudioDevice::kMinPitch},
    };
    for (const PitchCase& c : cases) {
        source->setPitch(c.set);
        EXPECT_FLOAT_EQ(source->pitch(), c.readBack) << c.set;
    }
    // 1.5 is none of the values read back above, so finding it again after the NaN shows that the
    // last good pitch was kept, not reset or clamped to a limit.
    source->setPitch(1.5f);
    source->setPitch(std::nanf(""));
    EXPECT_FLOAT_EQ(source->pitch(), 1.5f);  // not a number: ignored
    source->setVolume(1.7f);
    EXPECT_FLOAT_EQ(source->volume(), 1.0f);
    source->setVolume(-0.2f);
    EXPECT_FLOAT_EQ(source->volume(), 0.0f);
}

TEST_F(AudioTest, PlayLastsTheClipLengthAtItsPitch) {
    source->play();
    EXPECT_TRUE(source->isPlaying());
    frames(54, 1.0f / 60);  // 0.9 s
    EXPECT_TRUE(source->isPlaying());
    // 54 + 12 frames make 1.1 s, past the end of the one-second clip. The margin of about 0.1 s on
    // each side keeps rounding in the summed frame times from deciding the result.
    frames(12, 1.0f / 60);
    EXPECT_FALSE(source->isPlaying());
    // Twice the pitch, half the time.
    source->setPitch(2);
    source->play();
    // 27 frames last 0.45 s and use up 0.9 s of clip at pitch 2; the 6 that follow bring it to 1.1
    // s.
    frames(27, 1.0f / 60);
    EXPECT_TRUE(source->isPlaying());
    frames(6, 1.0f / 60);
    EXPECT_FALSE(source->isPlaying());
    // A change of pitch mid-way counts from there.
    source->setPitch(1);
    source->play();
    frames(30, 1.0f / 60);  // half the clip at pitch 1
    source->setPitch(0.5f);
    frames(54, 1.0f / 60);  // 0.45 s of clip more
    EXPECT_TRUE(source->isPlaying());
    // 0.5 s of clip at pitch 1 and 0.45 s at half pitch leave 0.05 s to play; these 12 frames
    // cover 0.1 s of clip.
    frames(12, 1.0f / 60);
    EXPECT_FALSE(source->isPlaying());
}

TEST_F(AudioTest, LoopPlaysUntilStoppedAndPlayRestarts) {
    source->loop = true;
    source->play();
    frames(200, 1.0f / 60);
    EXPECT_TRUE(source->isPlaying());
    source->stop();
    EXPECT_FALSE(source->isPlaying());
    source->loop = false;
    source->play();
    frames(30, 1.0f / 60);
    source->play();  // from the start again
    // 75 frames (1.25 s) after the first play() but only 0.75 s after the second, so the source is
    // still playing only if the second call started the clip over.
    frames(45, 1.0f / 60);
    EXPECT_TRUE(source->isPlaying());
}

TEST_F(AudioTest, OneShotsPlayOverTheClip) {
    source->play();
    frames(30, 1.0f / 60);
    source->playOneShot(oneSecond, 0.5f);  // ends 0.5 s after the clip
    // This half-second shot ends together with the clip, at 1.0 s, so only the longer one can keep
    // the source playing afterwards.
    source->playOneShot(half, 2.0f);
    frames(40, 1.0f / 60);  // the clip has ended
    EXPECT_TRUE(source->isPlaying());
    // 95 frames in all, about 1.58 s, pass the end of the long one-shot at 1.5 s. isPlaying()
    // covers one-shots as well as the main clip.
    frames(25, 1.0f / 60);
    EXPECT_FALSE(source->isPlaying());
    // Stop ends the one-shots too.
    source->playOneShot(oneSecond);
    source->play();
    source->stop();
    EXPECT_FALSE(source->isPlaying());
    // A null clip is accepted and starts nothing.
    source->playOneShot(nullptr);
    EXPECT_FALSE(source->isPlaying());
}

TEST_F(AudioTest, MasterVolumeZeroKeepsEveryState) {
    source->loop = true;
    source->play();
    Audio::setMasterVolume(0);
    frames(10);
    EXPECT_FLOAT_EQ(Audio::masterVolume(), 0.0f);
    EXPECT_TRUE(source->isPlaying());
    // A one-shot started at zero master volume must leave the source playing too; volume affects
    // what is heard, not the state.
    source->playOneShot(half);
    EXPECT_TRUE(source->isPlaying());
    Audio::setMasterVolume(3);
    EXPECT_FLOAT_EQ(Audio::masterVolume(), 1.0f);
    Audio::setMasterVolume(-1);
    EXPECT_FLOAT_EQ(Audio::masterVolume(), 0.0f);
    source->mute = true;
    frames(1);
    EXPECT_TRUE(source->isPlaying());  // muted, still playing
}

TEST_F(AudioTest, InactiveObjectSilencesAndActivationPlaysAgain) {
    source->loop = true;
    source->play();
    source->object().setActive(false);
    EXPECT_FALSE(source->isPlaying());
    source->play();  // refused while inactive
    source->playOneShot(half);
    EXPECT_FALSE(source->isPlaying());
    // Both calls made while inactive left nothing waiting, so it is playOnAwake, off since SetUp,
    // that starts the source when the object becomes active again.
    source->playOnAwake = true;
    source->object().setActive(true);
    EXPECT_TRUE(source->isPlaying());
    source->setEnabled(false);
    EXPECT_FALSE(source->isPlaying());
}

// Neither source sets playOnAwake, so this relies on it being on by default. The hidden object is
// switched off before its source is added, and must stay silent through the load and the frame
// after it.
TEST_F(AudioTest, PlayOnAwakeAtSceneLoad) {
    AudioSource* music = nullptr;
    loadScene("menu", [&](Scene& s) {
        music = &s.createObject("MusicaFondo").addComponent<AudioSource>();
        music->clip = oneSecond;
        music->loop = true;
        Object& hidden = s.createObject("hidden");
        hidden.setActive(false);
        hidden.addComponent<AudioSource>().clip = oneSecond;
    });
    EXPECT_TRUE(music->isPlaying());
    frames(1);
    auto* hidden = scene().findPath("hidden")->getComponent<AudioSource>();
    EXPECT_FALSE(hidden->isPlaying());
}

TEST(AudioOpenALTest, SilentDeviceKeepsTheSameStates) {
    // The test runner sets ALSOFT_DRIVERS=null, so OpenAL Soft opens a silent device.
    Engine engine;
    engine.registerScene("s", [](Scene& s) {
        s.createObject("Camara").addComponent<Camera>();
        auto& src = s.createObject("fuente").addComponent<AudioSource>();
        src.playOnAwake = false;
        src.spatial = true;
    });
    ASSERT_TRUE(engine.loadSceneNow("s"));
    AudioDevice& dev = AudioDevice::current();
    // A machine where OpenAL can't open skips the test instead of failing it.
    if (!dev.open(AudioBackendKind::OpenAL)) GTEST_SKIP() << "OpenAL does not open here";
    EXPECT_EQ(dev.kind(), AudioBackendKind::OpenAL);
    auto* src = engine.scene().findComponent<AudioSource>();
    src->clip = AudioClip::tone(0.3f);
    src->setPitch(9);
    EXPECT_FLOAT_EQ(src->pitch(), AudioDevice::kMaxPitch);
    src->setPitch(1);
    src->play();
    EXPECT_TRUE(src->isPlaying());
    src->playOneShot(AudioClip::tone(0.1f), 0.5f);
    Audio::setMasterVolume(0);
    // One frame is far shorter than the 0.3 s clip, so the source can't have ended by itself
    // before the check.
    engine.frame(1.0f / 60);
    EXPECT_TRUE(src->isPlaying());
    src->stop();
    EXPECT_FALSE(src->isPlaying());
    src->loop = true;
    src->play();
    src->object().setActive(false);
    EXPECT_FALSE(src->isPlaying());
}

}  // namespace
