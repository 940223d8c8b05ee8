/*
 * Uses the recording backend on its own, without an engine, to pin down what the other audio tests
 * rely on. One-shots go into a bounded history, oldest first, each with the effects and master
 * volume in force when it was played, while a separate counter covers dropped plays too. Music is
 * held apart from that history as one current clip with its own volume and a count of starts.
 */
#include "engine/audio/null_audio_backend.h"

#include <gtest/gtest.h>

#include "engine/audio/audio_clip.h"

namespace engine {
namespace {

TEST(NullAudioBackendTest, KeepsTheMostRecentPlaysAndCountsThemAll) {
    NullAudioBackend backend;
    auto clip = std::make_shared<const AudioClip>("c", PcmSound{});
    const size_t total = NullAudioBackend::kKeptPlays * 3 + 7;
    // The volume doubles as a serial number: play i has volume i, so the checks below can tell
    // which plays were kept.
    for (size_t i = 0; i < total; ++i) backend.PlayOneShot(clip, static_cast<float>(i), 1.f);
    EXPECT_EQ(backend.totalPlays(), total);
    ASSERT_LE(backend.plays().size(), NullAudioBackend::kKeptPlays);
    // The history may be trimmed in batches, so its length can lie anywhere from half the limit to
    // the limit.
    ASSERT_GE(backend.plays().size(), NullAudioBackend::kKeptPlays / 2);
    // Oldest first, ending with the last play.
    EXPECT_FLOAT_EQ(backend.plays().back().volume, static_cast<float>(total - 1));
    // Steps of exactly 1 show that no play is missing or out of order within the kept part.
    for (size_t i = 1; i < backend.plays().size(); ++i)
        EXPECT_FLOAT_EQ(backend.plays()[i].volume, backend.plays()[i - 1].volume + 1.f);
    backend.Clear();
    EXPECT_TRUE(backend.plays().empty());
    EXPECT_EQ(backend.totalPlays(), 0u);
}

TEST(NullAudioBackendTest, RecordsEachPlayWithItsPitchAndTheVolumesOfTheMoment) {
    NullAudioBackend backend;
    auto clip = std::make_shared<const AudioClip>("c", PcmSound{});
    backend.SetEffectsVolume(0.5f);
    backend.PlayOneShot(clip, 0.8f, 1.25f);
    backend.SetMasterVolume(0.2f);
    backend.SetEffectsVolume(0.f);
    backend.PlayOneShot(clip, 0.4f, 0.9f);
    ASSERT_EQ(backend.plays().size(), 2u);
    EXPECT_FLOAT_EQ(backend.plays()[0].pitch, 1.25f);
    EXPECT_FLOAT_EQ(backend.plays()[0].effectsVolume, 0.5f);
    // No master volume was set before the first play, so this is the default. Later changes must
    // not alter plays already recorded.
    EXPECT_FLOAT_EQ(backend.plays()[0].masterVolume, 1.f);
    EXPECT_FLOAT_EQ(backend.plays()[1].pitch, 0.9f);
    EXPECT_FLOAT_EQ(backend.plays()[1].effectsVolume, 0.f);
    EXPECT_FLOAT_EQ(backend.plays()[1].masterVolume, 0.2f);
}

TEST(NullAudioBackendTest, KeepsTheMusicUntilItIsStoppedOrReplaced) {
    NullAudioBackend backend;
    auto a = std::make_shared<const AudioClip>("a", PcmSound{});
    auto b = std::make_shared<const AudioClip>("b", PcmSound{});
    EXPECT_EQ(backend.music(), nullptr);
    backend.PlayMusic(a, 0.3f);
    backend.SetMusicVolume(0.5f);
    EXPECT_EQ(backend.music(), a);
    // The clip's volume and the music volume are stored separately, not multiplied to 0.15.
    EXPECT_FLOAT_EQ(backend.musicClipVolume(), 0.3f);
    EXPECT_FLOAT_EQ(backend.musicVolume(), 0.5f);
    backend.PlayMusic(b, 0.6f);
    EXPECT_EQ(backend.music(), b);
    EXPECT_EQ(backend.musicStarts(), 2);
    backend.StopMusic();
    EXPECT_EQ(backend.music(), nullptr);
    EXPECT_TRUE(backend.plays().empty()) << "music is no one-shot";
}

}  // namespace
}  // namespace engine
