#include "engine/backends/sdl_mixer/mixer_audio_backend.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/core/log.h"
#include "tests/support/scratch_dir.h"

namespace engine {
namespace {

std::shared_ptr<const AudioClip> Tone(const char* name, float seconds = 0.5f) {
    PcmSound sound;
    sound.sampleRate = 22050;
    sound.channels = 1;
    std::vector<float> samples(static_cast<size_t>(seconds * sound.sampleRate), 0.25f);
    sound.samples = ToPcm16(samples);
    return std::make_shared<const AudioClip>(name, std::move(sound));
}

class MixerAudioBackendTest : public ::testing::Test {
protected:
    MixerAudioBackendTest() { Log::SetEcho(false); }
    ~MixerAudioBackendTest() override { Log::SetEcho(true); }
    LogCapture log;
};

TEST_F(MixerAudioBackendTest, OneShotsOverlapEachOnItsOwnChannelAndVolume) {
    testing::ScopedEnv driver("SDL_AUDIODRIVER", "dummy");
    auto opened = MixerAudioBackend::Open();
    ASSERT_TRUE(opened) << opened.Error();
    MixerAudioBackend& mixer = **opened;
    EXPECT_EQ(mixer.driver(), "dummy");
    auto clip = Tone("hit");
    mixer.PlayOneShot(clip, 1.f);
    mixer.PlayOneShot(clip, 0.25f);
    mixer.PlayOneShot(nullptr, 1.f);
    EXPECT_EQ(mixer.playingCount(), 2) << "the same clip twice, at once";
    EXPECT_EQ(mixer.convertedClipCount(), 1u) << "converted once";
    EXPECT_EQ(Mix_Volume(0, -1), MIX_MAX_VOLUME);
    EXPECT_EQ(Mix_Volume(1, -1), MIX_MAX_VOLUME / 4);
    mixer.SetMasterVolume(0.5f);
    EXPECT_EQ(Mix_MasterVolume(-1), MIX_MAX_VOLUME / 2);
    mixer.SetMasterVolume(-3.f);
    EXPECT_EQ(Mix_MasterVolume(-1), 0);
    EXPECT_EQ(log.Lines().size(), 0u) << "a chosen dummy driver needs no word";
}

TEST_F(MixerAudioBackendTest, MorePlaysThanChannelsGrowThenStealTheOldest) {
    testing::ScopedEnv driver("SDL_AUDIODRIVER", "dummy");
    auto opened = MixerAudioBackend::Open();
    ASSERT_TRUE(opened) << opened.Error();
    MixerAudioBackend& mixer = **opened;
    auto clip = Tone("long", 5.f);
    for (int i = 0; i < MixerAudioBackend::kMaxChannels + 10; ++i) mixer.PlayOneShot(clip, 1.f);
    EXPECT_EQ(mixer.channelCount(), MixerAudioBackend::kMaxChannels);
    EXPECT_EQ(mixer.playingCount(), MixerAudioBackend::kMaxChannels) << "the newest still sound";
}

TEST_F(MixerAudioBackendTest, WithoutAWorkingDeviceTheDummyDriverPlaysOnWithOneInfoLine) {
    testing::ScopedEnv driver("SDL_AUDIODRIVER", "no-such-sound-driver");
    auto opened = MixerAudioBackend::Open();
    ASSERT_TRUE(opened) << opened.Error();
    EXPECT_EQ((*opened)->driver(), "dummy");
    ASSERT_EQ(log.Lines().size(), 1u);
    EXPECT_EQ(log.Lines()[0].level, LogLevel::Info);
    EXPECT_NE(log.Lines()[0].text.find("silent dummy driver"), std::string::npos);
    (*opened)->PlayOneShot(Tone("hit"), 1.f);
    EXPECT_EQ((*opened)->playingCount(), 1);
    EXPECT_STREQ(SDL_getenv("SDL_AUDIODRIVER"), "no-such-sound-driver") << "the wish is put back";
}

}  // namespace
}  // namespace engine
