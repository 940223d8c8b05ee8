/*
 * Checks when in a frame animators are advanced and which of them are. The character carries an
 * animator and a component that sets a trigger in its Update, and each case then runs whole frames
 * through the fixture. Together they fix the order that game code relies on: a trigger set in
 * Update is used in that frame, while a tween started by the resulting event first moves in the
 * next one.
 */
#include "engine/anim/animator_system.h"

#include <gtest/gtest.h>

#include <memory>

#include "engine/anim/animator.h"
#include "engine/core/scene.h"
#include "engine/tween/transform_tweens.h"
#include "engine/tween/tween_manager.h"
#include "tests/support/engine_fixture.h"

namespace engine {
namespace {

// Fires the trigger from its Update, as the attack does on a tap.
struct Thrower : Component {
    Animator* animator = nullptr;
    bool fire = false;
    // Clearing the flag makes it a one-shot: setting it once gives one trigger, however many
    // frames follow.
    void Update() override {
        if (fire) animator->SetTrigger("Throw");
        fire = false;
    }
};

class AnimatorSystemTest : public EngineFixture {
protected:
    AnimatorSystemTest() {
        auto clip = std::make_shared<AnimationClip>("Throw", 0.5f);
        // At time 0 the event is due as soon as the state is entered, so the tests see it in the
        // frame that takes the trigger.
        clip->AddEvent(0.0f, "Release");
        auto c = std::make_shared<AnimatorController>();
        c->AddState("Idle");
        c->AddState("Throw", clip);
        c->AddAnyStateTransition("Throw", "Throw");
        go = GameObject::Create("Character");
        animator = go->AddComponent<Animator>();
        animator->SetController(c);
        thrower = go->AddComponent<Thrower>();
        thrower->animator = animator;
    }
    GameObject* go;
    Animator* animator;
    Thrower* thrower;
};

TEST_F(AnimatorSystemTest, TriggerFromUpdateIsTakenInTheSameFrame) {
    Frame();
    thrower->fire = true;
    int released = 0;
    animator->BindEvent("Release", [&] { ++released; });
    Frame();
    EXPECT_TRUE(animator->IsInState("Throw"));
    EXPECT_EQ(released, 1);
}

TEST_F(AnimatorSystemTest, TweensStartedByAnEventMoveFromTheNextFrame) {
    engine.Service<TweenManager>();  // already running, as in a game
    Frame();
    animator->BindEvent("Release", [&] { DoMove(go->transform(), {1, 0, 0}, 0.5f); });
    thrower->fire = true;
    Frame(0.125f);
    EXPECT_EQ(go->transform().position(), glm::vec3(0));
    Frame(0.125f);
    EXPECT_GT(go->transform().position().x, 0.0f);
}

TEST_F(AnimatorSystemTest, OnlyEnabledAnimatorsAdvance) {
    AnimatorSystem& system = engine.Service<AnimatorSystem>();
    EXPECT_EQ(system.count(), 1);
    animator->Play("Throw");
    go->SetActive(false);
    EXPECT_EQ(system.count(), 0);
    Frames(10);
    // Play chose the state, but an inactive object's animator gets no time.
    EXPECT_EQ(animator->stateTime(), 0.0f);
    go->SetActive(true);
    Frame(0.125f);
    EXPECT_FLOAT_EQ(animator->stateTime(), 0.125f);
    Destroy(go);
    // The count is read only after a frame has run on the destroyed object.
    Frame();
    EXPECT_EQ(system.count(), 0);
}

}  // namespace
}  // namespace engine
