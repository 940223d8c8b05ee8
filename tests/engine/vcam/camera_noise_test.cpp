/*
 * Checks that camera noise is smooth, bounded and repeatable, and that its two gains scale its
 * strength and speed. The component cases call Apply by hand with a chosen time step, so no frames
 * run and the noise clock is known. Apply moves that clock on and adds the shake to the given
 * state. PositionOffset and RotationOffset then give the shake at the current clock and gain
 * without advancing anything.
 */
#include "engine/vcam/camera_noise.h"

#include <cmath>

#include "tests/engine/vcam/vcam_test_support.h"
#include "tests/support/engine_fixture.h"

using namespace engine;
using namespace vcam_test;

namespace {

class CameraNoiseTest : public EngineFixture {
protected:
    static CameraNoise* MakeNoise() {
        auto* noise = GameObject::Create("cam")->AddComponent<CameraNoise>();
        // A layer is a frequency and an amplitude, and the amplitudes of an axis add up. A
        // position axis therefore stays within 0.3 + 0.1 = 0.4 and a rotation axis within 4.
        for (auto& axis : noise->profile.position) axis = {{1.5f, 0.3f}, {7.0f, 0.1f}};
        for (auto& axis : noise->profile.rotation) axis = {{2.0f, 4.0f}};
        return noise;
    }
    // The 30 degree turn makes the camera's own axes differ from the world's, so a shake added
    // along the wrong ones shows up.
    static CameraState Start() { return CameraState{{1, 2, 3}, Quaternion::Euler(0, 30, 0), {}}; }
};

TEST(GradientNoiseTest, SmoothBoundedRepeatableAndZeroOnWholeNumbers) {
    float largest = 0.0f;
    for (int i = -400; i < 400; ++i) {
        const double x = i * 0.0371;
        const float n = GradientNoise(x);
        EXPECT_LE(std::fabs(n), 1.0f);
        EXPECT_EQ(n, GradientNoise(x));
        // Inputs 0.0001 apart may differ by less than 0.01, which would catch a jump between
        // neighbouring cells.
        EXPECT_LT(std::fabs(GradientNoise(x + 1e-4) - n), 1e-2f);
        largest = std::fmax(largest, std::fabs(n));
    }
    EXPECT_GT(largest, 0.3f);  // it does move
    // Gradient noise multiplies a slope by the distance to the nearest lattice points, so it
    // vanishes on whole numbers, negative ones included.
    for (double whole : {-3.0, 0.0, 1.0, 250.0}) EXPECT_EQ(GradientNoise(whole), 0.0f);
}

TEST_F(CameraNoiseTest, GainZeroHoldsTheCameraStill) {
    CameraNoise* noise = MakeNoise();
    noise->amplitudeGain = 0.0f;
    noise->frequencyGain = 0.0f;
    for (int frame = 0; frame < 120; ++frame) {
        // Apply adds to the state it is given, so a fresh one is needed for a single frame's
        // shake.
        CameraState state = Start();
        noise->Apply(state, 1.0f / 60.0f);
        ASSERT_EQ(state.position, Start().position);
        ASSERT_EQ(state.rotation, Start().rotation);
    }
    // Amplitude alone is enough: the clock may run on.
    noise->frequencyGain = 3.0f;
    CameraState state = Start();
    noise->Apply(state, 0.5f);
    EXPECT_EQ(state.position, Start().position);
    EXPECT_EQ(state.rotation, Start().rotation);
}

TEST_F(CameraNoiseTest, AnEmptyProfileHoldsTheCameraStill) {
    auto* noise = GameObject::Create("cam")->AddComponent<CameraNoise>();
    noise->amplitudeGain = 5.0f;
    CameraState state = Start();
    noise->Apply(state, 0.3f);
    EXPECT_EQ(state.position, Start().position);
    EXPECT_EQ(state.rotation, Start().rotation);
}

TEST_F(CameraNoiseTest, AmplitudeGainScalesAndStaysWithinTheProfile) {
    CameraNoise* noise = MakeNoise();
    for (int frame = 0; frame < 200; ++frame) {
        CameraState state = Start();
        noise->amplitudeGain = 1.0f;
        noise->Apply(state, 1.0f / 60.0f);
        const glm::vec3 once = noise->PositionOffset();
        const glm::vec3 turnOnce = noise->RotationOffset();
        // Changed without another Apply: the offsets follow the gain at the moment they are read,
        // on the same clock.
        noise->amplitudeGain = 2.5f;
        ExpectNear(noise->PositionOffset(), once * 2.5f, 1e-6f);
        ExpectNear(noise->RotationOffset(), turnOnce * 2.5f, 1e-5f);
        for (int axis = 0; axis < 3; ++axis) {
            ASSERT_LE(std::fabs(once[axis]), 0.4f + 1e-6f);
            // The gain is still 2.5 here, hence the wider limit, while once was read at gain 1.
            ASSERT_LE(std::fabs(noise->RotationOffset()[axis]), 4.0f * 2.5f + 1e-5f);
        }
        // The shake is laid on in the camera's own axes.
        ExpectNear(state.position, Start().position + Start().rotation * once, 1e-5f);
    }
}

TEST_F(CameraNoiseTest, FrequencyGainSetsTheSpeedOfTheNoiseClock) {
    CameraNoise* noise = MakeNoise();
    CameraState state = Start();
    noise->frequencyGain = 2.0f;
    noise->Apply(state, 0.25f);
    EXPECT_DOUBLE_EQ(noise->noiseTime(), 0.5);
    noise->frequencyGain = 0.0f;
    const glm::vec3 frozen = noise->PositionOffset();
    // Zero frequency stops the clock at 0.5 but does not remove the shake, which stays at its last
    // offset.
    noise->Apply(state, 0.25f);
    EXPECT_DOUBLE_EQ(noise->noiseTime(), 0.5);
    EXPECT_EQ(noise->PositionOffset(), frozen);
}

TEST_F(CameraNoiseTest, SameProfileSameShakeAndTheAxesMoveApart) {
    CameraNoise* a = MakeNoise();
    CameraNoise* b = MakeNoise();
    bool axesDiffer = false;
    for (int frame = 0; frame < 30; ++frame) {
        CameraState sa = Start();
        CameraState sb = Start();
        a->Apply(sa, 1.0f / 30.0f);
        b->Apply(sb, 1.0f / 30.0f);
        // Two separate components match exactly, because the shake depends on profile and clock
        // and not on a seed per component.
        ASSERT_EQ(sa.position, sb.position);
        ASSERT_EQ(sa.rotation, sb.rotation);
        const glm::vec3 offset = a->PositionOffset();
        axesDiffer = axesDiffer || offset.x != offset.y || offset.y != offset.z;
    }
    EXPECT_TRUE(axesDiffer);
}

}  // namespace
