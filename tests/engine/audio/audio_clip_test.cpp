/*
 * Exercises AudioClip::Load end to end: a file is put under a scratch folder, the asset root is
 * pointed at that folder, and the clip is loaded by a path relative to it. The root is static
 * state of Paths, so each loading test sets it, loads, and resets it.
 */
#include "engine/audio/audio_clip.h"

#include <gtest/gtest.h>

#include "engine/audio/wav_writer.h"
#include "engine/io/paths.h"
#include "tests/support/scratch_dir.h"

namespace engine {
namespace {

TEST(AudioClipTest, LoadsFromUnderTheAssetRootAndTakesTheFileStemAsName) {
    testing::ScratchDir scratch;
    PcmSound sound;
    sound.sampleRate = 8000;
    sound.channels = 2;
    // 8000 frames a second times 2 channels, over 4, is 4000 interleaved samples: the 2000 frames
    // and 0.25 s expected below.
    sound.samples.assign(8000 * 2 / 4, 100);  // a quarter second
    ASSERT_TRUE(WriteWav(sound, scratch.Path() / "sounds" / "Buy.wav").Ok());

    Paths::SetAssetRoot(scratch.Path());
    auto clip = AudioClip::Load("sounds/Buy.wav");
    // Reset before the ASSERT, which returns on failure and would leave the root set for later
    // tests.
    Paths::ResetAssetRoot();
    ASSERT_TRUE(clip.Ok()) << clip.Error().message;
    EXPECT_EQ((*clip)->name(), "Buy");
    EXPECT_EQ((*clip)->channels(), 2);
    EXPECT_EQ((*clip)->sampleRate(), 8000);
    EXPECT_EQ((*clip)->frameCount(), 2000u);
    EXPECT_FLOAT_EQ((*clip)->length(), 0.25f);
    EXPECT_EQ((*clip)->samples()[0], 100);
}

TEST(AudioClipTest, ABrokenFileIsAnErrorNamingTheResolvedFile) {
    testing::ScratchDir scratch;
    const auto file = scratch.Write("sounds/Hit.wav", "garbage garbage garbage");
    Paths::SetAssetRoot(scratch.Path());
    auto clip = AudioClip::Load("sounds/Hit.wav");
    Paths::ResetAssetRoot();
    ASSERT_FALSE(clip.Ok());
    EXPECT_EQ(clip.Error().message, file.string() + ": not a WAV file (no RIFF header)");
}

TEST(AudioClipTest, EveryClipHasItsOwnId) {
    AudioClip a("a", PcmSound{});
    AudioClip b("b", PcmSound{});
    EXPECT_NE(a.id(), b.id());
    EXPECT_NE(a.id(), 0u);
}

}  // namespace
}  // namespace engine
