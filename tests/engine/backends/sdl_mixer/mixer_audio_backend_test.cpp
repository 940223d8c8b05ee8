/*
 * Checks the SDL_mixer audio backend at two levels. The first tests run on SDL's dummy driver and
 * look at channel counts, volumes and log lines without any sound. The later ones use the disk
 * driver, play against the backend's own output clock, close the device and then measure the
 * recorded samples. In both cases the driver is chosen through environment variables, which have
 * to be set before Open is called. Times noted during play are the positions used later to look
 * into the recording.
 */
#include "engine/backends/sdl_mixer/mixer_audio_backend.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/core/log.h"
#include "tests/support/disk_audio.h"
#include "tests/support/scratch_dir.h"

namespace engine {
namespace {

// Every sample has the same value, so the peak is 0.25 of full scale wherever the recording is
// measured. That makes a tone easy to tell from a sine in a mix, and 0.5 s gives 11025 samples.
std::shared_ptr<const AudioClip> Tone(const char* name, float seconds = 0.5f) {
    PcmSound sound;
    sound.sampleRate = 22050;
    sound.channels = 1;
    std::vector<float> samples(static_cast<size_t>(seconds * sound.sampleRate), 0.25f);
    sound.samples = ToPcm16(samples);
    return std::make_shared<const AudioClip>(name, std::move(sound));
}

// A sine of `hz` at a quarter of full scale.
std::shared_ptr<const AudioClip> Sine(const char* name, double hz, float seconds) {
    PcmSound sound;
    sound.sampleRate = 22050;
    std::vector<float> samples(static_cast<size_t>(seconds * sound.sampleRate));
    // The 22050 in the sine has to match the sample rate set above, or the pitch would be off.
    for (size_t i = 0; i < samples.size(); ++i)
        samples[i] = 0.25f * static_cast<float>(std::sin(2 * std::numbers::pi * hz *
                                                         static_cast<double>(i) / 22050.0));
    sound.samples = ToPcm16(samples);
    return std::make_shared<const AudioClip>(name, std::move(sound));
}

// Turns off log echo for the length of each test, as some lines are expected, and turns it on
// again afterwards because the setting is shared by the whole program. The capture still records
// the lines.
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
    // The result holds a unique pointer, hence the two stars. The reference is good only as long
    // as `opened` lives.
    MixerAudioBackend& mixer = **opened;
    EXPECT_EQ(mixer.driver(), "dummy");
    auto clip = Tone("hit");
    mixer.PlayOneShot(clip, 1.f, 1.f);
    mixer.PlayOneShot(clip, 0.25f, 1.f);
    // A null clip is ignored and takes no channel, so the count below stays at two.
    mixer.PlayOneShot(nullptr, 1.f, 1.f);
    EXPECT_EQ(mixer.playingCount(), 2) << "the same clip twice, at once";
    EXPECT_EQ(mixer.convertedClipCount(), 1u) << "converted once";
    // Passing -1 asks for a channel's volume without changing it. The first effect sounds on
    // channel 1, not on channel 0.
    EXPECT_EQ(Mix_Volume(1, -1), MIX_MAX_VOLUME);
    EXPECT_EQ(Mix_Volume(2, -1), MIX_MAX_VOLUME / 4);
    mixer.SetEffectsVolume(0.5f);
    EXPECT_EQ(Mix_Volume(1, -1), MIX_MAX_VOLUME / 2) << "playing effects follow the effects volume";
    // The volume of the play and the effects volume multiply: 0.25 × 0.5 = 1/8.
    EXPECT_EQ(Mix_Volume(2, -1), MIX_MAX_VOLUME / 8);
    mixer.PlayOneShot(clip, 1.f, 1.1f);
    EXPECT_EQ(mixer.convertedClipCount(), 2u) << "a converted copy per pitch";
    // A play started after the change takes the effects volume from the beginning.
    EXPECT_EQ(Mix_Volume(3, -1), MIX_MAX_VOLUME / 2);
    mixer.SetMasterVolume(0.5f);
    EXPECT_EQ(Mix_MasterVolume(-1), MIX_MAX_VOLUME / 2);
    // SDL_mixer treats a negative volume as a question and changes nothing, so without clamping
    // the master volume would stay at half.
    mixer.SetMasterVolume(-3.f);
    EXPECT_EQ(Mix_MasterVolume(-1), 0);
    EXPECT_EQ(log.Lines().size(), 0u) << "a chosen dummy driver needs no word";
}

TEST_F(MixerAudioBackendTest, MorePlaysThanChannelsGrowThenStealTheOldest) {
    testing::ScopedEnv driver("SDL_AUDIODRIVER", "dummy");
    auto opened = MixerAudioBackend::Open();
    ASSERT_TRUE(opened) << opened.Error();
    MixerAudioBackend& mixer = **opened;
    // Five seconds is long enough that no play ends by itself while the loop runs, so the counts
    // show only growing and stealing.
    auto clip = Tone("long", 5.f);
    mixer.PlayMusic(clip, 1.f);
    for (int i = 0; i < MixerAudioBackend::kMaxChannels + 10; ++i)
        mixer.PlayOneShot(clip, 1.f, 1.f);
    // Ten plays more than the limit leave both counts at one below it, while the music goes on.
    EXPECT_EQ(mixer.channelCount(), MixerAudioBackend::kMaxChannels - 1);
    EXPECT_EQ(mixer.playingCount(), MixerAudioBackend::kMaxChannels - 1)
        << "the newest still sound";
    EXPECT_TRUE(mixer.musicPlaying()) << "the music never gives way to an effect";
}

TEST_F(MixerAudioBackendTest, WithoutAWorkingDeviceTheDummyDriverPlaysOnWithOneInfoLine) {
    // An unknown driver name makes the first attempt to open fail, whether or not the machine has
    // a sound card.
    testing::ScopedEnv driver("SDL_AUDIODRIVER", "no-such-sound-driver");
    auto opened = MixerAudioBackend::Open();
    ASSERT_TRUE(opened) << opened.Error();
    EXPECT_EQ((*opened)->driver(), "dummy");
    ASSERT_EQ(log.Lines().size(), 1u);
    EXPECT_EQ(log.Lines()[0].level, LogLevel::Info);
    // Only a part of the line is compared, so the rest of its wording may change.
    EXPECT_NE(log.Lines()[0].text.find("silent dummy driver"), std::string::npos);
    (*opened)->PlayOneShot(Tone("hit"), 1.f, 1.f);
    EXPECT_EQ((*opened)->playingCount(), 1);
    EXPECT_STREQ(SDL_getenv("SDL_AUDIODRIVER"), "no-such-sound-driver") << "the wish is put back";
}

// SDL's disk driver writes what the device would have played to a file, at the pace of a real
// device, so what a player would hear can be read back.
class DiskOutputTest : public MixerAudioBackendTest {
protected:
    DiskOutputTest()
        : driver("SDL_AUDIODRIVER", "disk"),
          file("SDL_DISKAUDIOFILE", (dir.Path() / "out.raw").c_str()) {}
    // A failed expectation does not end the helper, so it returns null and the caller has to
    // assert on the pointer. On success the backend is moved out to the caller.
    std::unique_ptr<MixerAudioBackend> Open() {
        auto opened = MixerAudioBackend::Open();
        EXPECT_TRUE(opened) << (opened ? "" : opened.Error());
        if (!opened) return nullptr;
        EXPECT_EQ((*opened)->driver(), "disk");
        return std::move(*opened);
    }
    // Waits until the output has reached `seconds`.
    void Until(const MixerAudioBackend& mixer, double seconds) {
        // An assertion in a helper ends only the helper; the test goes on after a timeout.
        ASSERT_TRUE(testing::WaitForClock([&] { return mixer.outputSeconds(); }, seconds))
            << "the output clock stands at " << mixer.outputSeconds();
    }
    // Closes the device, which ends the file, and reads it.
    testing::DiskAudio Close(std::unique_ptr<MixerAudioBackend>& mixer) {
        // Takes the caller's pointer by reference and leaves it null, so the mixer cannot be used
        // after this.
        mixer.reset();
        return testing::DiskAudio::Read(dir.Path() / "out.raw");
    }
    // The folder has to be declared before the variables, because members are set up in this order
    // and the file name is built from its path.
    testing::ScratchDir dir;
    testing::ScopedEnv driver, file;
};

TEST_F(DiskOutputTest, AOneShotIsHeardWithinATenthOfASecondAndAtItsPitch) {
    std::unique_ptr<MixerAudioBackend> mixer = Open();
    ASSERT_TRUE(mixer);
    auto tone = Sine("tone", 441, 0.3f);
    // Records some silence first, so that there is something to check before the play.
    Until(*mixer, 0.2);
    const double plain = mixer->outputSeconds();
    mixer->PlayOneShot(tone, 1.f, 1.f);
    Until(*mixer, plain + 0.6);
    const double high = mixer->outputSeconds();
    // Pitch 2 should turn 0.3 s at 441 Hz into 0.15 s at 882 Hz.
    mixer->PlayOneShot(tone, 1.f, 2.f);
    Until(*mixer, high + 0.5);
    const testing::DiskAudio out = Close(mixer);
    // The last look into the file ends 0.3 s after a start that may be 0.1 s late, so the
    // recording has to reach this far.
    ASSERT_GE(out.seconds(), high + 0.4);

    EXPECT_EQ(out.Peak(0, plain), 0) << "nothing before the first play";
    const double heard = out.FirstSoundAfter(plain, plain + 1);
    // The result is an offset from the first argument; the check for 0 or more catches the case
    // where no sound was found.
    EXPECT_GE(heard, 0);
    EXPECT_LE(heard, 0.1) << "heard " << heard << " s after the play";
    // 441 Hz crosses zero 882 times a second; an octave up, twice as often and half as long.
    const double at = plain + heard;
    EXPECT_NEAR(out.Peak(at + 0.05, at + 0.25), 0.25 * 32767, 300);
    // 0.2 s × 882 crossings is about 176. Below, half the time at twice the rate gives the same
    // number.
    EXPECT_NEAR(out.ZeroCrossings(at + 0.02, at + 0.22), 176, 4);
    EXPECT_EQ(out.Peak(high - 0.05, high), 0) << "the first has ended";
    const double highHeard = out.FirstSoundAfter(high, high + 1);
    EXPECT_LE(highHeard, 0.1);
    const double h = high + highHeard;
    EXPECT_NEAR(out.ZeroCrossings(h + 0.02, h + 0.12), 176, 4);
    EXPECT_EQ(out.Peak(h + 0.16, h + 0.3), 0) << "the octave lasts half as long";
}

TEST_F(DiskOutputTest, MusicLoopsUnderItsOwnVolumeAndEffectsUnderTheirs) {
    std::unique_ptr<MixerAudioBackend> mixer = Open();
    ASSERT_TRUE(mixer);
    Until(*mixer, 0.1);
    const double start = mixer->outputSeconds();
    mixer->PlayMusic(Sine("loop", 441, 0.2f), 0.5f);
    mixer->SetEffectsVolume(0.f);
    // The hit has to outlast all the steps that follow, which take about 1.0 + 0.4 + 0.4 + 0.5 =
    // 2.3 s, so it lasts 3 s.
    mixer->PlayOneShot(Tone("hit", 3.f), 1.f, 1.f);  // silenced: effects are off
    Until(*mixer, start + 1.0);
    const double quiet = mixer->outputSeconds();
    mixer->SetMusicVolume(0.f);
    Until(*mixer, quiet + 0.4);
    const double back = mixer->outputSeconds();
    mixer->SetMusicVolume(1.f);
    mixer->SetEffectsVolume(1.f);  // the hit still sounding is heard again
    Until(*mixer, back + 0.4);
    const double stop = mixer->outputSeconds();
    mixer->StopMusic();
    EXPECT_FALSE(mixer->musicPlaying());
    Until(*mixer, stop + 0.5);
    const testing::DiskAudio out = Close(mixer);

    // The 0.2 s clip plays over and over at half of a quarter of full scale, and only it.
    EXPECT_LE(out.FirstSoundAfter(start, start + 1), 0.1);
    // Starts 0.15 s in to allow for the delay before the music is heard. Looking every 0.1 s for
    // almost a second takes in several repeats of the 0.2 s clip, so music that did not loop would
    // fail.
    for (double t = start + 0.15; t < quiet - 0.1; t += 0.1)
        EXPECT_NEAR(out.Peak(t, t + 0.05), 0.125 * 32767, 300) << "at " << t;
    // The first 0.1 s is left out, since sound mixed before the change may still be on its way to
    // the output.
    EXPECT_EQ(out.Peak(quiet + 0.1, back), 0) << "music volume 0";
    // The music gives 0.25 × 0.5 = 0.125 and the constant hit 0.25, so the peaks add up to 0.375.
    EXPECT_NEAR(out.Peak(back + 0.1, stop), 0.375 * 32767, 500) << "the music and the hit";
    EXPECT_NEAR(out.Peak(stop + 0.1, stop + 0.4), 0.25 * 32767, 300) << "the hit alone";
}

}  // namespace
}  // namespace engine
