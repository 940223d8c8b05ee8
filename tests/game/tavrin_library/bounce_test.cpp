/*
 * These tests step a two-phase scale animation frame by frame: the target's scale goes from its
 * start value to a first value and then on to a second, followed by a completion callback. Each
 * test builds a Bounce, hands its routine to the shared runner and advances the engine by a fixed
 * frame time, reading the scale after each frame. Delay, easing and a target destroyed midway are
 * covered as well.
 */
#include "game/tavrin_library/bounce.h"

#include "engine/core/scene.h"
#include "game/tavrin_library/routine_runner.h"
#include "tests/support/game_fixture.h"

using TavrinLibrary::Core::RoutineRunner;
using TavrinLibrary::Core::Actions::Bounce;

namespace {

constexpr float kStep = 0.125f;  // exact in binary, so phase times land on frames

class BounceTest : public GameFixture {
protected:
    BounceTest() { target = &engine::GameObject::Create("target")->transform(); }

    engine::RoutineHandle Run(const Bounce& b) {
        return RoutineRunner::Instance()->StartRoutine(b.Execute());
    }
    float X() const { return target->localScale().x; }

    engine::Transform* target;
    int completions = 0;
};

TEST_F(BounceTest, StartsFromTheTargetsScaleOrFromZero) {
    target->SetLocalScale(glm::vec3(2.f));
    Bounce own(target, glm::vec3(3.f), glm::vec3(1.f), 1.f, 1.f, 0.f, nullptr, nullptr, false);
    Bounce zero(target, glm::vec3(3.f), glm::vec3(1.f), 1.f, 1.f, 0.f, nullptr, nullptr, true);
    // The final constructor flag picks the start: false takes the current scale, true takes zero.
    EXPECT_EQ(own.startValue, glm::vec3(2.f));
    EXPECT_EQ(zero.startValue, glm::vec3(0.f));
    EXPECT_EQ(own.target(), target);
    EXPECT_FLOAT_EQ(own.easeMethod(0.3f), 0.3f);  // none means linear
}

TEST_F(BounceTest, TwoLinearPhasesStepOncePerFrameThenComplete) {
    Frame(kStep);  // the first step uses the frame time of the frame it runs in
    Bounce b(
        target, glm::vec3(3.f), glm::vec3(1.f), 0.5f, 0.25f, 0.f, nullptr,
        [this] { ++completions; }, false);
    // Starting the routine runs its first step at once: 0.125 of 0.5 seconds is a quarter of the
    // way from 1 to 3, giving 1.5.
    Run(b);
    // Phase 1: 1 -> 3 in quarters, the first step at once.
    EXPECT_FLOAT_EQ(X(), 1.5f);
    const float phase1[] = {2.f, 2.5f, 3.f};
    for (float expected : phase1) {
        Frame(kStep);
        EXPECT_FLOAT_EQ(X(), expected);
    }
    // Phase 2 begins in the frame phase 1 is seen to be over: 3 -> 1 in halves.
    Frame(kStep);
    EXPECT_FLOAT_EQ(X(), 2.f);
    Frame(kStep);
    EXPECT_FLOAT_EQ(X(), 1.f);
    // Reaching the end value and completing are separate frames, so the callback has not run yet.
    EXPECT_EQ(completions, 0);
    Frame(kStep);
    EXPECT_EQ(completions, 1);
    Frames(3, kStep);
    EXPECT_EQ(completions, 1);
}

TEST_F(BounceTest, TheEaseShapesProgressAndIsClamped) {
    Frame(kStep);
    Bounce squared(
        target, glm::vec3(5.f), glm::vec3(1.f), 0.5f, 0.f, 0.f, [](float t) { return t * t; },
        nullptr, false);
    Run(squared);
    // A quarter of the time squares to 0.0625, and 1 + 4 × 0.0625 gives 1.25.
    EXPECT_FLOAT_EQ(X(), 1.f + 4.f * 0.0625f);

    engine::Transform* other = &engine::GameObject::Create("other")->transform();
    Bounce overshoot(
        other, glm::vec3(5.f), glm::vec3(1.f), 0.5f, 0.f, 0.f, [](float t) { return 8.f * t; },
        nullptr, false);
    RoutineRunner::Instance()->StartRoutine(overshoot.Execute());
    EXPECT_FLOAT_EQ(other->localScale().x, 5.f);  // 8 × 0.25 = 2, held at 1: not beyond
    Frame(kStep);
    EXPECT_FLOAT_EQ(other->localScale().x, 5.f);
}

TEST_F(BounceTest, ADelayWaitsInGameTimeBeforeTheFirstStep) {
    // The 0.25 second delay lasts two frames of 0.125, and both phases have zero length.
    Bounce b(
        target, glm::vec3(3.f), glm::vec3(1.f), 0.f, 0.f, 0.25f, nullptr, [this] { ++completions; },
        false);
    Run(b);
    EXPECT_FLOAT_EQ(X(), 1.f);
    Frame(kStep);
    EXPECT_FLOAT_EQ(X(), 1.f);
    Frame(kStep);
    EXPECT_FLOAT_EQ(X(), 3.f);  // delay over: a phase of no length is one step
    Frame(kStep);
    EXPECT_FLOAT_EQ(X(), 1.f);
    Frame(kStep);
    // Even zero-length phases take a frame each, and completion takes one more.
    EXPECT_EQ(completions, 1);
}

TEST_F(BounceTest, ADestroyedTargetEndsItQuietly) {
    Frame(kStep);
    Bounce b(
        target, glm::vec3(3.f), glm::vec3(1.f), 0.5f, 0.5f, 0.f, nullptr, [this] { ++completions; },
        false);
    engine::RoutineHandle h = Run(b);
    engine::DestroyImmediate(&target->gameObject());
    // Ten frames make 1.25 seconds, longer than both phases together, so a surviving routine would
    // have completed by now. The scale is not read, as the target pointer is dead.
    Frames(10, kStep);
    EXPECT_EQ(completions, 0);
    EXPECT_FALSE(engine.routines().IsRunning(h));
}

}  // namespace
