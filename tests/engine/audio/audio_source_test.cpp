/*
 * Drives one AudioSource through its public calls and judges it by what arrives at the recording
 * backend of the fixture's engine: clip, volume, pitch and frame of each play. Where nothing
 * should play, captured log lines tell a silent refusal from one with a warning. The tests use
 * Frame() to move the engine on, since plays are stamped with the frame they were made in.
 */
#include "engine/audio/audio_source.h"

#include <gtest/gtest.h>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_system.h"
#include "engine/audio/null_audio_backend.h"
#include "engine/core/scene.h"
#include "tests/support/engine_fixture.h"

namespace engine {
namespace {

class AudioSourceTest : public EngineFixture {
protected:
    // The source below is created by its member initializer, which runs before this body, so it
    // already exists during this first frame.
    AudioSourceTest() { Frame(); }

    NullAudioBackend& recorder() {
        // Casting to a reference throws std::bad_cast if the engine has another backend, so a test
        // can't go on with a wrong recorder.
        return dynamic_cast<NullAudioBackend&>(engine.Service<AudioSystem>().backend());
    }
    static std::shared_ptr<const AudioClip> Clip(const char* name) {
        PcmSound s;
        // 441 samples at the default 44100 Hz mono last 10 ms.
        s.samples.assign(441, 0);
        return std::make_shared<const AudioClip>(name, std::move(s));
    }

    AudioSource* source = GameObject::Create("SoundManager")->AddComponent<AudioSource>();
};

TEST_F(AudioSourceTest, TwoOneShotsInOneFrameBothPlay) {
    auto buy = Clip("Buy");
    auto click = Clip("MenuClick");
    source->PlayOneShot(buy, 0.5f);
    source->PlayOneShot(click, 0.8f);

    const auto& plays = recorder().plays();
    ASSERT_EQ(plays.size(), 2u);
    // Compares shared pointers, so the very same clip object must arrive, not an equal one.
    EXPECT_EQ(plays[0].clip, buy);
    EXPECT_FLOAT_EQ(plays[0].volume, 0.5f);
    EXPECT_EQ(plays[1].clip, click);
    EXPECT_FLOAT_EQ(plays[1].volume, 0.8f);
    EXPECT_EQ(plays[0].frame, plays[1].frame);
    EXPECT_EQ(recorder().PlaysInFrame(plays[0].frame), 2);
}

TEST_F(AudioSourceTest, TheSameClipTwiceOverlapsToo) {
    auto hit = Clip("Hit");
    source->PlayOneShot(hit);
    source->PlayOneShot(hit);
    Frame();
    source->PlayOneShot(hit);
    ASSERT_EQ(recorder().plays().size(), 3u);
    EXPECT_EQ(recorder().plays()[0].frame, recorder().plays()[1].frame);
    EXPECT_EQ(recorder().plays()[2].frame, recorder().plays()[0].frame + 1);
}

TEST_F(AudioSourceTest, SourceVolumeScalesEveryShot) {
    source->SetVolume(0.5f);
    source->PlayOneShot(Clip("a"), 0.5f);
    // Held to 1, so the second shot is 1 × 0.5 = 0.5, where an unclamped 3 would give 1.5. The
    // first was 0.5 × 0.5 = 0.25.
    source->SetVolume(3.f);  // clamped
    source->PlayOneShot(Clip("b"), 0.5f);
    ASSERT_EQ(recorder().plays().size(), 2u);
    EXPECT_FLOAT_EQ(recorder().plays()[0].volume, 0.25f);
    EXPECT_FLOAT_EQ(recorder().plays()[1].volume, 0.5f);
}

TEST_F(AudioSourceTest, APitchGoesWithTheShot) {
    source->PlayOneShot(Clip("a"), 1.f, 1.06f);
    source->PlayOneShot(Clip("a"));
    ASSERT_EQ(recorder().plays().size(), 2u);
    EXPECT_FLOAT_EQ(recorder().plays()[0].pitch, 1.06f);
    EXPECT_FLOAT_EQ(recorder().plays()[1].pitch, 1.f);
}

TEST_F(AudioSourceTest, MutedSourcesPlayNothingQuietly) {
    LogCapture log;
    source->SetMute(true);
    source->PlayOneShot(Clip("a"));
    EXPECT_TRUE(recorder().plays().empty());
    EXPECT_TRUE(log.Lines().empty());
}

TEST_F(AudioSourceTest, DisabledSourcesAndMissingClipsWarnAndPlayNothing) {
    LogCapture log;
    source->PlayOneShot(nullptr);
    // Disabled only after the null clip was tried, so each warning has a single cause and is
    // counted once.
    source->SetEnabled(false);
    source->PlayOneShot(Clip("a"));
    EXPECT_TRUE(recorder().plays().empty());
    EXPECT_EQ(
        log.Count(LogLevel::Warning, "SoundManager (GameObject): PlayOneShot was given no clip"),
        1);
    EXPECT_EQ(log.Count(LogLevel::Warning,
                        "SoundManager (GameObject): cannot play on a disabled audio source"),
              1);
}

}  // namespace
}  // namespace engine
