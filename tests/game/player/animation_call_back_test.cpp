/*
 * Checks that an event placed on an animation clip reaches AnimationCallBack and is passed on to
 * its subscribers. One test plays a clip through an Animator, and the other raises the event
 * directly with nobody subscribed.
 */
#include "game/player/animation_call_back.h"

#include <memory>

#include "engine/anim/animator.h"
#include "engine/core/game_object.h"
#include "tests/support/engine_fixture.h"

namespace {

class AnimationCallBackTest : public EngineFixture {};

TEST_F(AnimationCallBackTest, TheReleaseEventOfAClipRaisesTheAttackOnce) {
    auto clip = std::make_shared<engine::AnimationClip>("Throw", 1.f, false);
    clip->AddEvent(0.5f, "ExecuteAttack").AddEvent(0.6f, "Footstep");
    auto controller = std::make_shared<engine::AnimatorController>();
    controller->AddState("Idle");
    controller->AddState("Throw", clip);
    controller->SetDefaultState("Idle");
    controller->AddAnyStateTransition("Throw", "Throw");
    engine::GameObject* body = engine::GameObject::Create("Body");
    auto* animator = body->AddComponent<engine::Animator>();
    animator->SetController(controller);
    auto* callBack = body->AddComponent<AnimationCallBack>();
    int attacks = 0;
    callBack->OnExecuteAttack.Subscribe([&] { ++attacks; });

    animator->SetTrigger("Throw");
    // The event lies at 0.5 s, about frame 30 at 60 frames a second, so 29 frames stop just short.
    // The 40 after that run past the end of the one-second clip and still give one attack.
    Frames(29);
    EXPECT_EQ(attacks, 0);
    Frames(40);
    EXPECT_EQ(attacks, 1);
    EXPECT_FALSE(callBack->OnAnimationEvent("Footstep"));
}

TEST_F(AnimationCallBackTest, RaisingWithNoListenerIsHarmless) {
    auto* callBack = engine::GameObject::Create("Body")->AddComponent<AnimationCallBack>();
    callBack->ExecuteAttack();
    // True means that the event name was recognised, not that anyone was listening.
    EXPECT_TRUE(callBack->OnAnimationEvent("ExecuteAttack"));
}

}  // namespace
