/*
 * Runs whole frames through a brain that picks one virtual camera and writes its view to a real
 * camera. The cases place virtual cameras, step time with Frame or Frames, and then read the
 * picture from the real camera's transform. A change made between frames shows only once the next
 * frame has run the brain. The tests cover the choice by priority, blends and their interruption,
 * scaled time, impulse shake, and a brain that is disabled or has no camera.
 */
#include "engine/vcam/camera_brain.h"

#include <cmath>
#include <numbers>

#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/render/camera.h"
#include "engine/vcam/impulse_source.h"
#include "tests/engine/vcam/vcam_test_support.h"
#include "tests/support/engine_fixture.h"

using namespace engine;
using namespace vcam_test;

namespace {

constexpr float kStep = 0.125f;  // exact in binary, so elapsed blend times are exact

class CameraBrainTest : public EngineFixture {
protected:
    CameraBrainTest() {
        GameObject* go = GameObject::Create("main camera");
        // The Camera goes on before the brain, because a brain added to an object without one logs
        // a warning.
        camera = go->AddComponent<Camera>();
        brain = go->AddComponent<CameraBrain>();
    }
    // The position on screen with impulse shake included, whereas the brain's outputState() leaves
    // the shake out.
    glm::vec3 Shown() const { return camera->transform().position(); }

    Camera* camera;
    CameraBrain* brain;
};

TEST_F(CameraBrainTest, HighestPriorityWins) {
    // With a cut, a single frame is enough for the winner's exact position to show.
    brain->defaultBlend = {BlendStyle::Cut, 0.0f, {}};
    VirtualCamera* a = MakeVirtualCamera("a", {1, 0, 0}, 1);
    VirtualCamera* b = MakeVirtualCamera("b", {2, 0, 0}, 3);
    VirtualCamera* c = MakeVirtualCamera("c", {3, 0, 0}, 2);
    Frame();
    EXPECT_EQ(brain->ActiveVirtualCamera(), b);
    EXPECT_EQ(Shown(), glm::vec3(2, 0, 0));

    // With b at 0, the order is c (2), a (1), b (0), so c takes over.
    b->priority = 0;
    Frame();
    EXPECT_EQ(brain->ActiveVirtualCamera(), c);
    EXPECT_EQ(brain->PreviousVirtualCamera(), b);
    EXPECT_EQ(Shown(), glm::vec3(3, 0, 0));

    c->gameObject().SetActive(false);
    Frame();
    EXPECT_EQ(brain->ActiveVirtualCamera(), a);
    EXPECT_EQ(Shown(), glm::vec3(1, 0, 0));
}

TEST_F(CameraBrainTest, PriorityTiesGoToTheCameraEnabledLast) {
    brain->defaultBlend = {BlendStyle::Cut, 0.0f, {}};
    VirtualCamera* a = MakeVirtualCamera("a", {1, 0, 0}, 5);
    VirtualCamera* b = MakeVirtualCamera("b", {2, 0, 0}, 5);
    Frame();
    EXPECT_EQ(brain->ActiveVirtualCamera(), b);
    // Switching a off and on makes it the camera enabled last, although b was created after it.
    a->SetEnabled(false);
    a->SetEnabled(true);
    Frame();
    EXPECT_EQ(brain->ActiveVirtualCamera(), a);
}

TEST_F(CameraBrainTest, APrioritizedCameraWinsTheTie) {
    brain->defaultBlend = {BlendStyle::Cut, 0.0f, {}};
    VirtualCamera* a = MakeVirtualCamera("a", {1, 0, 0}, 1);
    VirtualCamera* b = MakeVirtualCamera("b", {2, 0, 0}, 1);
    Frame();
    EXPECT_EQ(brain->ActiveVirtualCamera(), b);
    a->Prioritize();
    Frame();
    EXPECT_EQ(brain->ActiveVirtualCamera(), a);

    b->SetEnabled(false);
    // Read after the disabling, so only the Prioritize call could account for a different stamp.
    const auto stamp = b->activationStamp();
    b->Prioritize();  // a disabled camera is in no tie
    EXPECT_EQ(b->activationStamp(), stamp);
}

TEST_F(CameraBrainTest, TheFirstCameraIsCutTo) {
    brain->defaultBlend = {BlendStyle::EaseInOut, 2.0f, {}};
    MakeVirtualCamera("a", {4, 5, 6});
    Frame();
    EXPECT_EQ(Shown(), glm::vec3(4, 5, 6));
    // There is no earlier picture to blend from, so the two-second default blend is not used.
    EXPECT_FALSE(brain->IsBlending());
}

TEST_F(CameraBrainTest, HalfWayThroughABlendShowsTheEasedMix) {
    brain->defaultBlend = {BlendStyle::EaseIn, 1.0f, {}};
    VirtualCamera* a = MakeVirtualCamera("a", {0, 0, 0}, 0);
    a->lens.fieldOfView = 40.0f;
    // Camera a needs a frame of its own before b exists. Otherwise b would be the first camera
    // shown and would be cut to.
    Frame(kStep);
    VirtualCamera* b = MakeVirtualCamera("b", {10, -4, 2}, 1, {0, 90, 0});
    b->lens.fieldOfView = 80.0f;

    Frame(kStep);  // the change: elapsed 0
    EXPECT_TRUE(brain->IsBlending());
    EXPECT_EQ(brain->ActiveVirtualCamera(), b);
    EXPECT_EQ(brain->PreviousVirtualCamera(), a);
    EXPECT_EQ(Shown(), glm::vec3(0, 0, 0));

    Frames(4, kStep);  // half of the blend's second
    // w is 1 - 0.7071, about 0.293. That puts x near 2.93, the field of view near 51.7 and the
    // turn near 26.4 degrees.
    const float w = 1.0f - std::cos(std::numbers::pi_v<float> / 4.0f);  // ease-in at one half
    EXPECT_NEAR(brain->blendWeight(), w, 1e-6f);
    ExpectNear(Shown(), glm::vec3(10, -4, 2) * w, 1e-5f);
    EXPECT_NEAR(camera->fieldOfView(), 40.0f + 40.0f * w, 1e-4f);
    EXPECT_NEAR(Quaternion::Angle(camera->transform().rotation(), glm::quat(1, 0, 0, 0)), 90.0f * w,
                1e-2f);

    // Eight steps of 0.125 add up to exactly one second, so the end state can be compared without
    // a tolerance.
    Frames(4, kStep);
    EXPECT_EQ(Shown(), glm::vec3(10, -4, 2));
    EXPECT_EQ(camera->fieldOfView(), 80.0f);
    EXPECT_FALSE(brain->IsBlending());
}

TEST_F(CameraBrainTest, CutsAndZeroTimesChangeAtOnce) {
    for (const BlendDefinition& blend : {BlendDefinition{BlendStyle::Cut, 2.0f, {}},
                                         BlendDefinition{BlendStyle::Linear, 0.0f, {}}}) {
        VirtualCamera* a = MakeVirtualCamera("a", {0, 0, 0}, 10);
        Frame();
        brain->defaultBlend = blend;
        VirtualCamera* b = MakeVirtualCamera("b", {0, 7, 0}, 11);
        Frame();
        EXPECT_FALSE(brain->IsBlending());
        EXPECT_EQ(Shown(), glm::vec3(0, 7, 0));
        // Left alive, this round's b at priority 11 would outrank the next round's a.
        DestroyImmediate(&a->gameObject());
        DestroyImmediate(&b->gameObject());
    }
}

TEST_F(CameraBrainTest, TheBlendUsesTheDefaultBlendOfTheMomentOfChange) {
    brain->defaultBlend = {BlendStyle::Linear, 1.0f, {}};
    MakeVirtualCamera("a", {0, 0, 0}, 0);
    Frame(kStep);
    VirtualCamera* b = MakeVirtualCamera("b", {8, 0, 0}, 1);
    Frame(kStep);
    brain->defaultBlend = {BlendStyle::Cut, 0.0f, {}};  // too late for this blend
    // Two steps make 0.25 s of the one-second linear blend that was fixed at the change, so x is 8
    // * 0.25 = 2.
    Frames(2, kStep);
    EXPECT_TRUE(brain->IsBlending());
    ExpectNear(Shown(), {2, 0, 0});

    // Written in the same frame as the priority change, before the brain runs: used.
    b->priority = -1;
    // Camera a now wins, and this new change picks up the cut, which also ends the blend that was
    // still running.
    Frame(kStep);
    EXPECT_EQ(Shown(), glm::vec3(0, 0, 0));
    EXPECT_FALSE(brain->IsBlending());
}

TEST_F(CameraBrainTest, TheOutgoingCameraKeepsMovingDuringTheBlend) {
    brain->defaultBlend = {BlendStyle::Linear, 1.0f, {}};
    VirtualCamera* a = MakeVirtualCamera("a", {0, 0, 0}, 0);
    Frame(kStep);
    MakeVirtualCamera("b", {8, 0, 0}, 1);
    Frame(kStep);
    Frames(3, kStep);
    // The fourth step brings the weight to 0.5, and halfway from (0, 10, 0) to (8, 0, 0) is (4, 5,
    // 0). A blend from a frozen start would leave y at 0.
    a->transform().SetPosition({0, 10, 0});
    Frame(kStep);
    ExpectNear(Shown(), {4, 5, 0});
}

TEST_F(CameraBrainTest, AnInterruptedBlendStartsFromThePictureOnScreen) {
    brain->defaultBlend = {BlendStyle::Linear, 1.0f, {}};
    MakeVirtualCamera("a", {0, 0, 0}, 0);
    Frame(kStep);
    VirtualCamera* b = MakeVirtualCamera("b", {8, 0, 0}, 1);
    // The first of these frames is the change itself at elapsed 0, so four steps count: 0.5 s, and
    // x is 4.
    Frames(5, kStep);
    ExpectNear(Shown(), {4, 0, 0});

    VirtualCamera* c = MakeVirtualCamera("c", {4, 8, 0}, 2);
    Frame(kStep);
    EXPECT_EQ(brain->ActiveVirtualCamera(), c);
    EXPECT_EQ(brain->PreviousVirtualCamera(), b);
    ExpectNear(Shown(), {4, 0, 0});  // no jump
    // A quarter of the way from the picture at (4, 0, 0) to c gives y = 2. Blending from b's own
    // place at (8, 0, 0) would put x at 7.
    Frames(2, kStep);
    ExpectNear(Shown(), {4, 2, 0});
}

TEST_F(CameraBrainTest, WithNoCameraLeftThePictureStaysAndTheNextOneBlendsIn) {
    brain->defaultBlend = {BlendStyle::Linear, 1.0f, {}};
    VirtualCamera* a = MakeVirtualCamera("a", {3, 0, 0});
    Frame(kStep);
    a->gameObject().SetActive(false);
    Frame(kStep);
    EXPECT_EQ(brain->ActiveVirtualCamera(), nullptr);
    EXPECT_EQ(brain->PreviousVirtualCamera(), a);
    EXPECT_EQ(Shown(), glm::vec3(3, 0, 0));

    MakeVirtualCamera("b", {3, 8, 0});
    // One frame for the change and two steps of blending: 8 * 0.25 = 2. The held picture serves as
    // the start, so b is not cut to as a first camera would be.
    Frames(3, kStep);
    EXPECT_TRUE(brain->IsBlending());
    ExpectNear(Shown(), {3, 2, 0});
}

TEST_F(CameraBrainTest, BlendsRunOnGameTimeUnlessTimeScaleIsIgnored) {
    brain->defaultBlend = {BlendStyle::Linear, 1.0f, {}};
    MakeVirtualCamera("a", {0, 0, 0}, 0);
    Frame(kStep);
    MakeVirtualCamera("b", {8, 0, 0}, 1);
    Frame(kStep);
    // Stopped only after the change frame, so the blend has begun but cannot advance.
    Time::SetTimeScale(0.0f);
    Frames(2, kStep);
    ExpectNear(Shown(), {0, 0, 0});
    brain->ignoreTimeScale = true;
    // Only these two steps count, giving x = 2. If the real time spent while stopped were caught
    // up, x would be 4.
    Frames(2, kStep);
    ExpectNear(Shown(), {2, 0, 0});
}

TEST_F(CameraBrainTest, AnImpulseShakesTheViewAndDecaysToRest) {
    VirtualCamera* a = MakeVirtualCamera("a", {1, 2, 3});
    auto* source = GameObject::Create("shaker")->AddComponent<ImpulseSource>();
    // The last three values are the rise, hold and fall times: 0 + 0.25 + 0.5 = 0.75 s.
    source->definition = ImpulseDefinition{1.0f, 3.0f, 0.0f, 0.25f, 0.5f};
    Frame(kStep);
    source->GenerateImpulse({0.5f, 0.5f, 0});

    float largest = 0.0f;
    for (int frame = 0; frame < 6; ++frame) {  // 0.75 s: the impulse's whole length
        Frame(kStep);
        const glm::vec3 offset = Shown() - a->transform().position();
        EXPECT_NEAR(offset.x, offset.y, 1e-6f);  // along the impulse
        EXPECT_EQ(offset.z, 0.0f);
        largest = std::fmax(largest, std::fabs(offset.x));
        // The shake is laid over the real camera alone. The brain's own state stays at rest, so
        // offsets cannot pile up from frame to frame.
        EXPECT_EQ(brain->outputState().position, glm::vec3(1, 2, 3));
    }
    // After the first step the 3 Hz wave is at sin(0.75π), about 0.71, and with velocity 0.5 at
    // full strength that gives about 0.35.
    EXPECT_GT(largest, 0.2f);
    Frame(kStep);
    EXPECT_EQ(Shown(), glm::vec3(1, 2, 3));
    Frames(3, kStep);
    EXPECT_EQ(Shown(), glm::vec3(1, 2, 3));
}

TEST_F(CameraBrainTest, ImpulseGainZeroIgnoresImpulses) {
    brain->impulseGain = 0.0f;
    MakeVirtualCamera("a", {1, 2, 3});
    auto* source = GameObject::Create("shaker")->AddComponent<ImpulseSource>();
    Frame();
    source->GenerateImpulse({5, 5, 5});
    for (int frame = 0; frame < 30; ++frame) {
        Frame();
        ASSERT_EQ(Shown(), glm::vec3(1, 2, 3));
    }
}

TEST_F(CameraBrainTest, ADisabledBrainLeavesTheCameraAlone) {
    VirtualCamera* a = MakeVirtualCamera("a", {1, 0, 0});
    Frame();
    brain->SetEnabled(false);
    a->transform().SetPosition({9, 9, 9});
    Frame();
    EXPECT_EQ(Shown(), glm::vec3(1, 0, 0));
    brain->SetEnabled(true);
    // One frame must be enough to catch up with the move made while the brain was off.
    Frame();
    EXPECT_EQ(Shown(), glm::vec3(9, 9, 9));
}

TEST_F(CameraBrainTest, WithoutACameraTheBrainWarnsAndMovesItsObject) {
    // The capture has to exist before the brain is added, since the warning is already there
    // before any frame runs.
    LogCapture log;
    auto* bare = GameObject::Create("rig")->AddComponent<CameraBrain>();
    EXPECT_EQ(log.CountContaining("rig (GameObject) has no Camera"), 1);
    MakeVirtualCamera("a", {0, 3, 0});
    Frame();
    EXPECT_EQ(bare->transform().position(), glm::vec3(0, 3, 0));
}

}  // namespace
