/*
 * Drives an animator on a small character through whole frames and checks its states, triggers,
 * events and bones. The fixture gives it the graph from Character(), and cases that need other
 * clips replace that with a controller of their own. A trigger picks a transition, the state's
 * clip then gathers time scaled by the speed, and events passed on the way go to handlers bound by
 * name and to receiver components on the object. A clip that does not loop hands over to its exit
 * state or, without one, to the default state.
 */
#include "engine/anim/animator.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/anim/animation_event_receiver.h"
#include "engine/core/scene.h"
#include "engine/core/time.h"
#include "engine/math/quaternion.h"
#include "tests/support/engine_fixture.h"

namespace engine {
namespace {

// Takes the release event by name, the way a character's callback component does.
struct AttackCallback : Component, AnimationEventReceiver {
    int attacks = 0;
    // The return value tells the animator whether the event was taken. Returning false for other
    // names lets an event that nobody takes be reported.
    bool OnAnimationEvent(std::string_view name) override {
        if (name != "ExecuteAttack") return false;
        ++attacks;
        return true;
    }
};

// Builds a fresh graph on each call. Idle is added first and so is the default state, which is
// where Throw returns, as it names no exit. Throw and Happy can start from any state, but Tired
// only from Idle.
std::shared_ptr<AnimatorController> Character() {
    auto idle = std::make_shared<AnimationClip>("Idle", 1.0f, true);
    idle->AddEvent(0.25f, "Step");
    auto thrown = std::make_shared<AnimationClip>("Throw", 1.0f);
    thrown->AddEvent(0.6f, "ExecuteAttack");
    thrown->AddRotationTrack(
        "Arm", {{0.0f, Quaternion::Euler(0, 0, 0)}, {1.0f, Quaternion::Euler(90, 0, 0)}});
    auto happy = std::make_shared<AnimationClip>("Happy", 0.5f);
    auto c = std::make_shared<AnimatorController>();
    c->AddState("Idle", idle);
    c->AddState("Throw", thrown);
    c->AddState("Happy", happy).exitState = "Idle";
    c->AddState("Tired", std::make_shared<AnimationClip>("Tired", 1.0f, true));
    c->AddAnyStateTransition("Throw", "Throw");
    c->AddAnyStateTransition("Happy", "Happy");
    c->AddTransition("Idle", "Tired", "Tired");
    return c;
}

class AnimatorTest : public EngineFixture {
protected:
    AnimatorTest() {
        character = GameObject::Create("Character");
        // The arm hangs below Body, two levels under the animator, so finding it by name takes a
        // search deeper than the direct children.
        arm = GameObject::Create("Arm",
                                 &GameObject::Create("Body", &character->transform())->transform());
        animator = character->AddComponent<Animator>();
        animator->SetController(Character());
        callback = character->AddComponent<AttackCallback>();
        animator->BindEvent("Step", [this] { ++steps; });
    }
    GameObject* character;
    GameObject* arm;
    Animator* animator;
    AttackCallback* callback;
    int steps = 0;
};

TEST_F(AnimatorTest, EventFiresOnceAtItsTimeAtSpeedOneAndAHalf) {
    animator->SetSpeed(1.5f);
    std::vector<float> firedAt;
    animator->BindEvent("ExecuteAttack", [&] { firedAt.push_back(Time::time()); });
    animator->SetTrigger("Throw");
    Frames(120);
    ASSERT_EQ(firedAt.size(), 1u);
    // 0.6 s of clip at speed 1.5 is 0.4 s of game time. The event fires in the frame that reaches
    // it, so it may come up to one frame of 1/60 s late; the small margin is for rounding.
    EXPECT_GE(firedAt[0], 0.6f / 1.5f - 1e-4f);
    EXPECT_LT(firedAt[0], 0.6f / 1.5f + 1.f / 60.f);
    // The bound handler and the receiver component both got the same event.
    EXPECT_EQ(callback->attacks, 1);
    EXPECT_TRUE(animator->IsInState("Idle"));
    animator->SetTrigger("Throw");  // the next throw fires it again, once
    Frames(120);
    EXPECT_EQ(firedAt.size(), 2u);
}

TEST_F(AnimatorTest, FramesThatJumpOverEventsStillFireEachOnce) {
    auto clip = std::make_shared<AnimationClip>("Open", 1.0f);
    clip->AddEvent(0.0f, "Begin").AddEvent(0.6f, "Middle").AddEvent(1.0f, "End");
    auto c = std::make_shared<AnimatorController>();
    c->AddState("Closed");
    c->AddState("Open", clip).exitState = "Closed";
    c->AddAnyStateTransition("Open", "Open");
    animator->SetController(c);
    std::vector<std::string> fired;
    // The name is captured by value because the handler runs after the loop variable is gone.
    for (const char* name : {"Begin", "Middle", "End"})
        animator->BindEvent(name, [&fired, name] { fired.push_back(name); });
    animator->SetSpeed(1.5f);
    animator->SetTrigger("Open");
    // Clip time goes 0.45, 0.9, 1.35, so the first three frames pass one event each, End together
    // with the end of the clip. The last two frames would show an event firing again.
    Frames(5, 0.3f);  // 0.45 of clip per frame
    EXPECT_EQ(fired, (std::vector<std::string>{"Begin", "Middle", "End"}));
    EXPECT_TRUE(animator->IsInState("Closed"));
}

TEST_F(AnimatorTest, LoopingClipFiresItsEventOncePerPass) {
    // One step is much shorter than the 0.25 s before the event and the other is longer, so a
    // single frame can jump right over it.
    for (float dt : {1.f / 60.f, 0.3f}) {
        // Play puts the clip back to its start, so the second round does not begin where the first
        // one stopped.
        animator->Play("Idle");
        steps = 0;
        // Adding a half before the cast rounds to the nearest whole number: 180 frames or 10, both
        // making three seconds.
        const int frames = static_cast<int>(3.0f / dt + 0.5f);
        Frames(frames, dt);  // three passes: 0.25, 1.25, 2.25
        EXPECT_EQ(steps, 3) << "frame " << dt;
    }
}

TEST_F(AnimatorTest, TriggersMoveBetweenStatesAndEndedClipsReturn) {
    EXPECT_TRUE(animator->IsInState("Idle"));
    animator->SetTrigger("Happy");
    EXPECT_TRUE(animator->IsTriggerSet("Happy"));
    Frame(0.2f);
    EXPECT_TRUE(animator->IsInState("Happy"));
    EXPECT_FALSE(animator->IsTriggerSet("Happy")) << "the transition used it up";
    Frames(2, 0.2f);  // 0.6 into a 0.5 clip: back to its exit state, 0.1 into it
    EXPECT_TRUE(animator->IsInState("Idle"));
    EXPECT_NEAR(animator->stateTime(), 0.1f, 1e-5f);

    animator->SetTrigger("Throw");
    Frame(0.25f);
    EXPECT_EQ(animator->currentStateName(), "Throw");
    EXPECT_NEAR(animator->normalizedTime(), 0.25f, 1e-6f);
    // Four quarters make exactly the clip's 1 s, and reaching the length already counts as its
    // end.
    Frames(3, 0.25f);
    EXPECT_EQ(animator->currentStateName(), "Idle") << "the default state";
}

TEST_F(AnimatorTest, TriggerWaitsForAStateThatUsesIt) {
    animator->SetTrigger("Throw");
    Frame(0.25f);
    animator->SetTrigger("Tired");  // only Idle leads to Tired
    Frame(0.25f);
    EXPECT_TRUE(animator->IsInState("Throw"));
    Frames(2, 0.25f);  // the throw ends in the second, in Idle
    EXPECT_TRUE(animator->IsInState("Idle"));
    // The trigger stayed set through the whole throw and is used in the first frame that begins in
    // Idle.
    Frame(0.25f);
    EXPECT_TRUE(animator->IsInState("Tired"));
}

TEST_F(AnimatorTest, ResetTriggerCancelsAndUnknownTriggersWarnOnce) {
    LogCapture capture;
    animator->SetTrigger("Happy");
    animator->ResetTrigger("Happy");
    Frame(0.2f);
    EXPECT_TRUE(animator->IsInState("Idle"));
    animator->SetTrigger("Powermode");
    animator->SetTrigger("Powermode");
    // Two calls with the unknown name leave a single line in the log.
    EXPECT_EQ(capture.Count("Animator on Character (GameObject): no trigger named 'Powermode'"), 1);
}

TEST_F(AnimatorTest, ReceiversTakeEventsByNameAndUnhandledOnesWarnOnce) {
    LogCapture capture;
    auto clip = std::make_shared<AnimationClip>("Wave", 0.5f, true);
    clip->AddEvent(0.1f, "ExecuteAttack").AddEvent(0.2f, "Nobody");
    auto c = std::make_shared<AnimatorController>();
    c->AddState("Wave", clip);
    animator->SetController(c);
    Frames(6, 0.25f);  // three passes
    EXPECT_EQ(callback->attacks, 3);
    EXPECT_EQ(capture.Count("Animator on Character (GameObject): event 'Nobody' of clip 'Wave' "
                            "has no receiver"),
              1);
    // Two more frames make another full pass of the 0.5 s clip, so the event does come round while
    // the receiver is off.
    callback->SetEnabled(false);
    Frames(2, 0.25f);
    EXPECT_EQ(callback->attacks, 3) << "a disabled receiver takes nothing";
}

TEST_F(AnimatorTest, PlayRestartsAndADisabledAnimatorStandsStill) {
    // The chest: two events, the second turns the animation off until it is played again.
    auto clip = std::make_shared<AnimationClip>("Open", 1.0f);
    clip->AddEvent(0.5f, "ChestExplode").AddEvent(1.0f, "ChestComplete");
    auto c = std::make_shared<AnimatorController>();
    c->AddState("Open", clip);
    animator->SetController(c);
    std::vector<std::string> fired;
    animator->BindEvent("ChestExplode", [&] { fired.push_back("explode"); });
    animator->BindEvent("ChestComplete", [&] {
        fired.push_back("complete");
        // Disabling from inside the handler takes hold at once: the frames left of the 90 add
        // nothing to the list.
        animator->SetEnabled(false);
    });
    Frames(90);
    EXPECT_EQ(fired, (std::vector<std::string>{"explode", "complete"}));
    EXPECT_FALSE(animator->enabled());
    // The animator has to be enabled again before the next frames, or the replayed clip would stay
    // at 0.
    animator->SetEnabled(true);
    ASSERT_TRUE(animator->Play("Open"));
    EXPECT_EQ(animator->stateTime(), 0.0f);
    Frames(90);
    EXPECT_EQ(fired.size(), 4u);
    LogCapture capture;
    // An unknown state makes Play return false and log a warning.
    EXPECT_FALSE(animator->Play("Shut"));
    EXPECT_EQ(capture.CountContaining("no state named 'Shut'"), 1);
}

TEST_F(AnimatorTest, HandlerThatChangesStateEndsThePass) {
    auto clip = std::make_shared<AnimationClip>("Combo", 1.0f);
    clip->AddEvent(0.2f, "Switch").AddEvent(0.4f, "Skipped");
    auto c = std::make_shared<AnimatorController>();
    c->AddState("Combo", clip);
    c->AddState("Rest");
    animator->SetController(c);
    bool skippedRan = false;
    animator->BindEvent("Switch", [&] { animator->Play("Rest"); });
    animator->BindEvent("Skipped", [&] { skippedRan = true; });
    // This frame reaches 0.3 and runs Switch. The next would have brought Combo to 0.6, past
    // Skipped at 0.4, had the handler not moved on to Rest.
    Frame(0.3f);
    Frame(0.3f);
    EXPECT_TRUE(animator->IsInState("Rest"));
    EXPECT_FALSE(skippedRan);
}

TEST_F(AnimatorTest, HandlerMayDestroyTheAnimatorAtOnce) {
    // The Ref turns false once its object is destroyed, so it can be tested after the plain
    // pointers to the character and its components have become invalid.
    const Ref<GameObject> alive(character);
    animator->BindEvent("ExecuteAttack", [&] { DestroyImmediate(character); });
    animator->SetTrigger("Throw");
    Frames(60);
    EXPECT_FALSE(alive);
}

TEST_F(AnimatorTest, RotationKeysDriveTheBoneByName) {
    animator->SetTrigger("Throw");
    Frame(0.25f);
    Frame(0.25f);
    // Two frames of 0.25 s bring the throw to 0.5 s, halfway between the keys at 0 and 90 degrees.
    EXPECT_NEAR(Quaternion::Angle(arm->transform().localRotation(), Quaternion::Euler(45, 0, 0)),
                0.0f, 1e-3f);
    LogCapture capture;
    auto clip = std::make_shared<AnimationClip>("Kick", 1.0f);
    clip->AddRotationTrack("Leg", {{0.0f, glm::quat(1, 0, 0, 0)}});
    auto c = std::make_shared<AnimatorController>();
    c->AddState("Kick", clip);
    // A track whose bone cannot be found is reported as soon as the controller is set, before any
    // frame.
    animator->SetController(c);
    EXPECT_EQ(capture.CountContaining("bone 'Leg' of clip 'Kick' is not under it"), 1);
}

TEST_F(AnimatorTest, SpeedScalesTimeAndNeverRunsBackwards) {
    animator->SetSpeed(0.5f);
    Frame(0.2f);
    EXPECT_NEAR(animator->stateTime(), 0.1f, 1e-6f);
    // A negative speed is stored as 0, so the next frame leaves the state's time at 0.1 and does
    // not turn it back.
    animator->SetSpeed(-2.0f);
    EXPECT_EQ(animator->speed(), 0.0f);
    Frame(0.2f);
    EXPECT_NEAR(animator->stateTime(), 0.1f, 1e-6f);
}

TEST_F(AnimatorTest, ControllerFaultsAreLoggedWithTheObject) {
    LogCapture capture;
    auto c = std::make_shared<AnimatorController>();
    c->AddState("Idle");
    c->AddAnyStateTransition("Throw", "Trow");
    // Setting the controller logs its problems and adds the object's name, which the controller
    // itself does not know.
    animator->SetController(c);
    EXPECT_EQ(capture.CountContaining("unknown state 'Trow' (on Character (GameObject))"), 1);
    animator->SetTrigger("Throw");  // known trigger, dead transition: nothing happens
    Frame();
    EXPECT_TRUE(animator->IsInState("Idle"));
}

}  // namespace
}  // namespace engine
