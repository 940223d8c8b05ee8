#include "engine/audio/null_audio_backend.h"

#include <gtest/gtest.h>

#include "engine/audio/audio_clip.h"

namespace engine {
namespace {

TEST(NullAudioBackendTest, KeepsTheMostRecentPlaysAndCountsThemAll) {
    NullAudioBackend backend;
    auto clip = std::make_shared<const AudioClip>("c", PcmSound{});
    const size_t total = NullAudioBackend::kKeptPlays * 3 + 7;
    for (size_t i = 0; i < total; ++i) backend.PlayOneShot(clip, static_cast<float>(i));
    EXPECT_EQ(backend.totalPlays(), total);
    ASSERT_LE(backend.plays().size(), NullAudioBackend::kKeptPlays);
    ASSERT_GE(backend.plays().size(), NullAudioBackend::kKeptPlays / 2);
    // Oldest first, ending with the last play.
    EXPECT_FLOAT_EQ(backend.plays().back().volume, static_cast<float>(total - 1));
    for (size_t i = 1; i < backend.plays().size(); ++i)
        EXPECT_FLOAT_EQ(backend.plays()[i].volume, backend.plays()[i - 1].volume + 1.f);
    backend.Clear();
    EXPECT_TRUE(backend.plays().empty());
    EXPECT_EQ(backend.totalPlays(), 0u);
}

}  // namespace
}  // namespace engine
