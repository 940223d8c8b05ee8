/*
 * Tests how AudioSystem cleans up volumes and pitches, forwards plays to its backend, and carries
 * its settings and looping music over when the backend is swapped. Results are read either from
 * the recording backend, which a fresh system starts with, or from a fake mixer that writes into
 * variables of the test. A reference to the backend has to be fetched again after each swap.
 */
#include "engine/audio/audio_system.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/audio/null_audio_backend.h"
#include "tests/support/engine_fixture.h"

namespace engine {
namespace {

// Writes through pointers into the test's own variables, because the system takes ownership of the
// mixer and the results must stay readable after it is replaced. Both pointers have no default and
// must be set before SetBackend, which already sends the master volume.
struct FakeMixer final : AudioBackend {
    void PlayOneShot(const std::shared_ptr<const AudioClip>&, float volume, float) override {
        volumes->push_back(volume);
    }
    void SetMasterVolume(float volume) override { *master = volume; }
    void SetEffectsVolume(float) override {}
    void PlayMusic(const std::shared_ptr<const AudioClip>&, float) override {}
    void StopMusic() override {}
    void SetMusicVolume(float) override {}
    std::vector<float>* volumes;
    float* master;
};

class AudioSystemTest : public EngineFixture {
protected:
    AudioSystem& audio() { return engine.Service<AudioSystem>(); }
    // An empty sound will do, since the checks look at volumes, pitches and clip identity but not
    // at samples.
    std::shared_ptr<const AudioClip> clip = std::make_shared<const AudioClip>("c", PcmSound{});
};

TEST_F(AudioSystemTest, StartsWithTheRecorderAtFullVolume) {
    auto* recorder = dynamic_cast<NullAudioBackend*>(&audio().backend());
    ASSERT_NE(recorder, nullptr);
    EXPECT_FLOAT_EQ(audio().listenerVolume(), 1.f);
    EXPECT_FLOAT_EQ(recorder->masterVolume(), 1.f);
}

TEST_F(AudioSystemTest, ANewBackendHearsTheListenerVolumeAndEveryPlay) {
    std::vector<float> volumes;
    // Outside the 0 to 1 range, so the 0.3 seen later must have been sent by SetBackend itself.
    float master = -1;
    audio().SetListenerVolume(0.3f);
    auto mixer = std::make_unique<FakeMixer>();
    mixer->volumes = &volumes;
    mixer->master = &master;
    audio().SetBackend(std::move(mixer));
    EXPECT_FLOAT_EQ(master, 0.3f);
    audio().PlayOneShot(clip, 0.7f);
    audio().PlayOneShot(clip, -2.f);
    audio().PlayOneShot(clip, NAN);
    audio().PlayOneShot(nullptr, 1.f);
    // Four plays leave three entries: 0.7 passes unchanged, -2 and NaN become 0, and the null clip
    // never reaches the backend.
    EXPECT_EQ(volumes, (std::vector<float>{0.7f, 0.f, 0.f}));

    // A null backend means a return to the recorder, which is told the listener volume of 0.3 like
    // any new backend.
    audio().SetBackend(nullptr);
    EXPECT_NE(dynamic_cast<NullAudioBackend*>(&audio().backend()), nullptr);
    EXPECT_FLOAT_EQ(dynamic_cast<NullAudioBackend&>(audio().backend()).masterVolume(), 0.3f);
}

TEST_F(AudioSystemTest, ListenerVolumeIsClamped) {
    struct Case {
        float in, out;
    };
    // The same clamp holds for listener, effects and music volume. NaN has to give 0, and a plain
    // min/max may let it through because comparisons with NaN are false.
    for (const Case& c : {Case{-1.f, 0.f}, Case{0.4f, 0.4f}, Case{5.f, 1.f}, Case{NAN, 0.f}}) {
        audio().SetListenerVolume(c.in);
        EXPECT_FLOAT_EQ(audio().listenerVolume(), c.out) << c.in;
        audio().SetEffectsVolume(c.in);
        EXPECT_FLOAT_EQ(audio().effectsVolume(), c.out) << c.in;
        audio().SetMusicVolume(c.in);
        EXPECT_FLOAT_EQ(audio().musicVolume(), c.out) << c.in;
    }
}

// Unlike a volume, a NaN pitch becomes 1, the recorded speed, while a negative one is held at the
// minimum.
TEST_F(AudioSystemTest, PitchIsHeldToItsRangeAndNaNPlaysAsRecorded) {
    struct Case {
        float in, out;
    };
    for (const Case& c :
         {Case{1.f, 1.f}, Case{0.9f, 0.9f}, Case{0.01f, AudioSystem::kMinPitch},
          Case{-3.f, AudioSystem::kMinPitch}, Case{9.f, AudioSystem::kMaxPitch}, Case{NAN, 1.f}})
        audio().PlayOneShot(clip, 1.f, c.in);
    const auto& plays = dynamic_cast<NullAudioBackend&>(audio().backend()).plays();
    ASSERT_EQ(plays.size(), 6u);
    const float expected[] = {
        1.f, 0.9f, AudioSystem::kMinPitch, AudioSystem::kMinPitch, AudioSystem::kMaxPitch, 1.f};
    for (size_t i = 0; i < plays.size(); ++i) EXPECT_FLOAT_EQ(plays[i].pitch, expected[i]) << i;
}

TEST_F(AudioSystemTest, TheMusicLoopsOnUntilStoppedAndMovesToANewBackend) {
    auto music = std::make_shared<const AudioClip>("music", PcmSound{});
    audio().SetMusicVolume(0.4f);
    audio().SetEffectsVolume(0.7f);
    audio().PlayMusic(music, 0.3f);
    audio().PlayMusic(music, 0.3f);  // already looping: not started again
    auto& first = dynamic_cast<NullAudioBackend&>(audio().backend());
    EXPECT_EQ(first.music(), music);
    EXPECT_EQ(first.musicStarts(), 1);
    EXPECT_EQ(audio().music(), music);

    audio().SetBackend(std::make_unique<NullAudioBackend>());
    // Fetched anew, as first refers to the backend that was just replaced.
    auto& second = dynamic_cast<NullAudioBackend&>(audio().backend());
    EXPECT_EQ(second.music(), music) << "the music goes on on the new backend";
    EXPECT_FLOAT_EQ(second.musicClipVolume(), 0.3f);
    EXPECT_FLOAT_EQ(second.musicVolume(), 0.4f);
    EXPECT_FLOAT_EQ(second.effectsVolume(), 0.7f);

    // A null clip stops the music and makes the system forget it, so the next backend is started
    // without any.
    audio().PlayMusic(nullptr);
    EXPECT_EQ(second.music(), nullptr);
    EXPECT_EQ(audio().music(), nullptr);
    audio().SetBackend(std::make_unique<NullAudioBackend>());
    EXPECT_EQ(dynamic_cast<NullAudioBackend&>(audio().backend()).musicStarts(), 0)
        << "stopped music stays stopped";
}

}  // namespace
}  // namespace engine
