/*
 * Checks how CameraShake drives the two gains of an engine::CameraNoise over time. The fixture
 * makes one noise with both gains at zero and one setting of 0.3 seconds, amplitude 0.5 and
 * frequency 2. Each test builds its own CameraShake on them, starts a shake and runs frames
 * through Step, which advances time before it calls Update.
 */
#include "game/camera/camera_shake.h"

#include "engine/core/scene.h"
#include "tests/support/game_fixture.h"

namespace {

// An eighth of a second is exact in binary, so the steps themselves add no rounding error to the
// timer.
constexpr float kStep = 0.125f;

class CameraShakeTest : public GameFixture {
protected:
    CameraShakeTest() {
        noise = engine::GameObject::Create("vcam")->AddComponent<engine::CameraNoise>();
        noise->amplitudeGain = 0.f;
        noise->frequencyGain = 0.f;
    }
    // One frame, then the manager's per-frame call.
    void Step(CameraShake& shake) {
        Frame(kStep);
        shake.Update();
    }
    CameraShakeSetting setting{0.3f, 0.5f, 2.f};
    engine::CameraNoise* noise;
};

TEST_F(CameraShakeTest, ManualShakeHoldsItsGainsThenStopsOnTheFirstFrameWithNoTimeLeft) {
    CameraShake shake(&setting, noise);
    shake.ManualShake(0.3f, 0.5f, 2.f);
    EXPECT_FLOAT_EQ(noise->amplitudeGain, 0.5f);
    EXPECT_FLOAT_EQ(noise->frequencyGain, 2.f);
    for (int frame = 0; frame < 3; ++frame) {  // 0.3 -> 0.175 -> 0.05 -> -0.075
        Step(shake);
        EXPECT_FLOAT_EQ(noise->amplitudeGain, 0.5f) << "frame " << frame;
    }
    // The time is used up by now, but the gains drop only in the next Update, so a shake lasts one
    // frame past its timer.
    EXPECT_LE(shake.ShakeTimer(), 0.f);
    Step(shake);
    EXPECT_EQ(noise->amplitudeGain, 0.f);
    EXPECT_EQ(noise->frequencyGain, 0.f);
    EXPECT_EQ(shake.CurrentState(), eCamState::Idle);
}

TEST_F(CameraShakeTest, ShakeCameraRestartsTheConfiguredTimeButNotTheGains) {
    CameraShake shake(&setting, noise);
    shake.ManualShake(0.f, 0.7f, 3.f);
    shake.ShakeCamera();
    // The 0.3 comes from the setting, while the amplitude stays at the manual 0.7 and does not
    // become the setting's 0.5.
    EXPECT_FLOAT_EQ(shake.ShakeTimer(), 0.3f);
    EXPECT_FLOAT_EQ(noise->amplitudeGain, 0.7f);
    Step(shake);
    EXPECT_FLOAT_EQ(noise->amplitudeGain, 0.7f);
}

TEST_F(CameraShakeTest, StopShakeingStillsAtOnce) {
    CameraShake shake(&setting, noise);
    shake.ManualShake(5.f, 0.5f, 2.f);
    shake.StopShakeing();
    EXPECT_EQ(noise->amplitudeGain, 0.f);
    EXPECT_EQ(noise->frequencyGain, 0.f);
}

TEST_F(CameraShakeTest, WithoutASettingTheTimerNeverRuns) {
    CameraShake shake(nullptr, noise);
    shake.ManualShake(0.1f, 0.5f, 2.f);  // still sets the gains
    shake.ShakeCamera();
    EXPECT_FLOAT_EQ(shake.ShakeTimer(), 0.1f);
    // Four steps make 0.5 seconds, well past the 0.1 on the timer, so a running timer would show.
    for (int i = 0; i < 4; ++i) Step(shake);
    EXPECT_FLOAT_EQ(noise->amplitudeGain, 0.5f);
    EXPECT_FLOAT_EQ(shake.ShakeTimer(), 0.1f);
}

TEST_F(CameraShakeTest, AGoneNoiseIsLeftAlone) {
    CameraShake shake(&setting, noise);
    engine::DestroyImmediate(&noise->gameObject());
    shake.ManualShake(0.1f, 0.5f, 2.f);
    // The first step takes 0.1 to -0.025 and the second reaches the stop, so setting, holding and
    // clearing the gains all meet the destroyed noise.
    Step(shake);
    Step(shake);
    EXPECT_EQ(shake.Noise(), nullptr);
}

}  // namespace
