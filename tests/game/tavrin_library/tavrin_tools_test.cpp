/*
 * Checks the Bounce scale animation, which takes a transform to a peak scale and back and then
 * calls an optional completion. Bounce does its first step inside the call and continues on the
 * shared RoutineRunner, so a test can read the scale right away and then advance frames.
 */
#include "game/tavrin_library/tavrin_tools.h"

#include "engine/core/scene.h"
#include "game/tavrin_library/routine_runner.h"
#include "game/tavrin_library/tavrin_operation.h"
#include "tests/support/game_fixture.h"

using TavrinLibrary::Core::RoutineRunner;
using TavrinLibrary::Core::TavrinTools;
using TavrinLibrary::Core::EasingTools::Easing;

namespace {

class TavrinToolsTest : public GameFixture {
protected:
    TavrinToolsTest() { counter = &engine::GameObject::Create("counter text")->transform(); }
    engine::Transform* counter;
};

// The widgets' pop: up to 1.4 at once, back over 0.05 s, then set to 1.
TEST_F(TavrinToolsTest, APopReachesItsPeakAtOnceAndReturnsToThePreviousScale) {
    counter->SetLocalScale(glm::vec3(0.8f));
    Frame();
    // No scale in this test is -1, so a completion that did not run fails the comparison below.
    glm::vec3 atCompletion{-1.f};
    TavrinTools::Bounce(counter, glm::vec3(1.4f), 0.f, 0.05f, 0.f, Easing::EaseLinear, [&] {
        atCompletion = counter->localScale();
        // The completion has the last word on the scale, since the bounce has finished with it by
        // then.
        counter->SetLocalScale(glm::vec3(1.f));
    });
    EXPECT_EQ(counter->localScale(), glm::vec3(1.4f));

    float elapsed = 0.f;
    // The small margin covers rounding in the sum of 1/60 steps, so the loop does not stop a frame
    // short.
    while (elapsed < 0.05f + 1e-4f) {
        Frame();
        elapsed += 1.f / 60.f;
    }
    Frames(2);
    EXPECT_EQ(atCompletion, glm::vec3(0.8f));  // back where it was before the pop
    EXPECT_EQ(counter->localScale(), glm::vec3(1.f));
}

TEST_F(TavrinToolsTest, WithoutAnEaseTheBounceIsLinear) {
    // This frame sets the delta time that the first step inside Bounce uses.
    Frame(0.125f);
    TavrinTools::Bounce(counter, glm::vec3(3.f), 0.5f, 0.5f, 0.f);
    // A quarter of the rise is done: 1 + 2 × 0.125 / 0.5 = 1.5. The next frame makes it half,
    // which is 2.
    EXPECT_FLOAT_EQ(counter->localScale().y, 1.5f);
    Frame(0.125f);
    EXPECT_FLOAT_EQ(counter->localScale().y, 2.f);
}

TEST_F(TavrinToolsTest, RunsOnTheGlobalRunnerWhateverTheTargetsObjectDoes) {
    // An inactive object would not keep a routine of its own running, so this shows that the
    // routine lives elsewhere.
    counter->gameObject().SetActive(false);
    engine::RoutineHandle h = TavrinTools::Bounce(counter, glm::vec3(2.f), 0.f, 0.f, 0.f);
    EXPECT_TRUE(engine.routines().IsRunning(h));
    EXPECT_EQ(counter->localScale(), glm::vec3(2.f));
    Frames(3);
    EXPECT_EQ(counter->localScale(), glm::vec3(1.f));

    h = TavrinTools::Bounce(counter, glm::vec3(2.f), 1.f, 1.f, 0.f);
    // The handle belongs to the shared runner, so that is where a bounce is stopped early.
    RoutineRunner::Instance()->StopOne(h);
    EXPECT_FALSE(engine.routines().IsRunning(h));
}

TEST_F(TavrinToolsTest, NoTargetStartsNothing) {
    engine::RoutineHandle h = TavrinTools::Bounce(nullptr, glm::vec3(2.f), 0.f, 0.f, 0.f);
    // An empty handle tells the caller that nothing was started.
    EXPECT_FALSE(h);
    EXPECT_EQ(log.CountContaining("no target"), 1);
}

}  // namespace
