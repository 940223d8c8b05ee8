/*
 * Sets the volume through AudioListener's static calls and reads the effect back from the
 * recording backend of the fixture's engine, where each recorded play carries the master volume of
 * its moment.
 */
#include "engine/audio/audio_listener.h"

#include <gtest/gtest.h>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_system.h"
#include "engine/audio/null_audio_backend.h"
#include "tests/support/engine_fixture.h"

namespace engine {
namespace {

using AudioListenerTest = EngineFixture;

TEST_F(AudioListenerTest, VolumeGoesToTheCurrentEnginesBackendAndIsRecordedWithEachPlay) {
    AudioListener::SetVolume(0.25f);
    EXPECT_FLOAT_EQ(AudioListener::volume(), 0.25f);
    AudioSystem& audio = engine.Service<AudioSystem>();
    auto clip = std::make_shared<const AudioClip>("c", PcmSound{});
    audio.PlayOneShot(clip, 1.f);
    AudioListener::SetVolume(0.f);
    audio.PlayOneShot(clip, 1.f);
    const auto& plays = dynamic_cast<NullAudioBackend&>(audio.backend()).plays();
    ASSERT_EQ(plays.size(), 2u);
    EXPECT_FLOAT_EQ(plays[0].masterVolume, 0.25f);
    EXPECT_FLOAT_EQ(plays[1].masterVolume, 0.f);
    {
        // The new engine becomes the current one, so the static getter reads its starting volume
        // of 1. After the scope the first engine is current again, still at 0.
        Engine other;
        EXPECT_FLOAT_EQ(AudioListener::volume(), 1.f) << "each engine has its own listener";
    }
    EXPECT_FLOAT_EQ(AudioListener::volume(), 0.f);
}

}  // namespace
}  // namespace engine
