#include "engine/audio/audio_system.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/audio/null_audio_backend.h"
#include "tests/support/engine_fixture.h"

namespace engine {
namespace {

struct FakeMixer final : AudioBackend {
    void PlayOneShot(const std::shared_ptr<const AudioClip>&, float volume) override {
        volumes->push_back(volume);
    }
    void SetMasterVolume(float volume) override { *master = volume; }
    std::vector<float>* volumes;
    float* master;
};

class AudioSystemTest : public EngineFixture {
protected:
    AudioSystem& audio() { return engine.Service<AudioSystem>(); }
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
    EXPECT_EQ(volumes, (std::vector<float>{0.7f, 0.f, 0.f}));

    audio().SetBackend(nullptr);
    EXPECT_NE(dynamic_cast<NullAudioBackend*>(&audio().backend()), nullptr);
    EXPECT_FLOAT_EQ(dynamic_cast<NullAudioBackend&>(audio().backend()).masterVolume(), 0.3f);
}

TEST_F(AudioSystemTest, ListenerVolumeIsClamped) {
    struct Case {
        float in, out;
    };
    for (const Case& c : {Case{-1.f, 0.f}, Case{0.4f, 0.4f}, Case{5.f, 1.f}, Case{NAN, 0.f}}) {
        audio().SetListenerVolume(c.in);
        EXPECT_FLOAT_EQ(audio().listenerVolume(), c.out) << c.in;
    }
}

}  // namespace
}  // namespace engine
