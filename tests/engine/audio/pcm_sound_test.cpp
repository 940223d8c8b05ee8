/*
 * Checks the conversion of floats to 16-bit samples, and the naming of problems in a sound's
 * format.
 */
#include "engine/audio/pcm_sound.h"

#include <gtest/gtest.h>

#include <cmath>

namespace engine {
namespace {

TEST(PcmSoundTest, FloatsBecomeClampedRoundedSamples) {
    // The scale is 32767 both ways, so -1 gives -32767. 0.5 becomes 16383.5 and rounds to 16384,
    // and 0.4 of a step rounds to 0.
    const float in[] = {0.f, 1.f, -1.f, 0.5f, 2.f, -3.f, NAN, 1.f / 32767.f * 0.4f};
    EXPECT_EQ(ToPcm16(in),
              (std::vector<std::int16_t>{0, 32767, -32767, 16384, 32767, -32767, 0, 0}));
}

TEST(PcmSoundTest, ProblemsAreNamed) {
    PcmSound ok;
    ok.samples = {1, 2, 3};
    EXPECT_EQ(PcmSoundProblem(ok), "");
    EXPECT_FLOAT_EQ(ok.durationSeconds(), 3.f / 44100.f);

    PcmSound oddStereo = ok;
    oddStereo.channels = 2;
    EXPECT_EQ(PcmSoundProblem(oddStereo), "3 samples do not fill whole stereo frames");
    PcmSound noRate = ok;
    noRate.sampleRate = 0;
    EXPECT_EQ(PcmSoundProblem(noRate), "sample rate 0");
    // A rate of 0 gives a length of 0 instead of a division by zero.
    EXPECT_FLOAT_EQ(noRate.durationSeconds(), 0.f);
}

}  // namespace
}  // namespace engine
