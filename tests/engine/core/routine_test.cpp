/*
 * Checks how routines are stepped by the engine's frame loop and when they end. A routine runs up
 * to its first co_await inside StartRoutine, and the frames driven by the fixture resume it after
 * that. Component routines end with their owner, while one started with a null owner runs until it
 * finishes. Most tests hand a local variable to the coroutine by reference and read it back
 * between frames.
 */
#include "engine/core/routine.h"

#include "engine/core/scene.h"
#include "engine/core/time.h"
#include "tests/support/engine_fixture.h"

using namespace engine;

namespace {

using RoutineTest = EngineFixture;

struct Owner : Component {};

// The coroutine holds a reference to the caller's counter, so that variable has to live as long as
// the routine can still be resumed.
Routine CountEveryFrame(int& n) {
    for (;;) {
        ++n;
        co_await NextFrame();
    }
}

Routine AfterGameTime(float s, bool& done) {
    co_await Wait(s);
    done = true;
}

Routine AfterRealTime(float s, bool& done) {
    co_await WaitRealtime(s);
    done = true;
}

TEST_F(RoutineTest, FirstStepRunsAtOnceThenOncePerFrame) {
    Owner* o = GameObject::Create()->AddComponent<Owner>();
    int n = 0;
    o->StartRoutine(CountEveryFrame(n));
    EXPECT_EQ(n, 1);
    Frames(3);
    // One step at the start plus one for each of the three frames.
    EXPECT_EQ(n, 4);
}

TEST_F(RoutineTest, StopsWhenOwnerDisabledOrDestroyed) {
    Owner* o = GameObject::Create()->AddComponent<Owner>();
    int n = 0;
    RoutineHandle h = o->StartRoutine(CountEveryFrame(n));
    Frame();
    o->SetEnabled(false);
    EXPECT_FALSE(engine.routines().IsRunning(h));
    Frames(3);
    // One step at the start and one in the single frame before disabling; the three later frames
    // add nothing.
    EXPECT_EQ(n, 2);
    o->SetEnabled(true);  // a stopped routine stays stopped
    Frames(2);
    EXPECT_EQ(n, 2);

    int m = 0;
    GameObject* go = GameObject::Create();
    go->AddComponent<Owner>()->StartRoutine(CountEveryFrame(m));
    go->SetActive(false);
    Frame();
    // Deactivated before any frame ran, so just the step made by StartRoutine counts.
    EXPECT_EQ(m, 1);

    int k = 0;
    GameObject* doomed = GameObject::Create();
    doomed->AddComponent<Owner>()->StartRoutine(CountEveryFrame(k));
    Destroy(doomed);
    Frames(3);
    // The bound is loose on purpose: Destroy is deferred, so the routine may get one more step in
    // the closing frame, but no further.
    EXPECT_LE(k, 2);
    EXPECT_EQ(engine.routines().RunningCount(), 0u);
}

TEST_F(RoutineTest, GameTimeWaitFreezesAtTimeScaleZeroWhileRealTimeWaitRuns) {
    Owner* o = GameObject::Create()->AddComponent<Owner>();
    bool game = false, real = false;
    o->StartRoutine(AfterGameTime(0.5f, game));
    o->StartRoutine(AfterRealTime(0.5f, real));
    Time::SetTimeScale(0);
    Frames(60);
    EXPECT_FALSE(game);
    EXPECT_TRUE(real);
    Time::SetTimeScale(1);
    Frames(31);
    EXPECT_TRUE(game);
}

TEST_F(RoutineTest, GameTimeWaitEndsOnTheFrameTheTimeIsReached) {
    Owner* o = GameObject::Create()->AddComponent<Owner>();
    bool done = false;
    o->StartRoutine(AfterGameTime(0.25f, done));
    // 14 frames make 0.233 s and 16 make 0.267 s. The exact 0.25 s of frame 15 is left unchecked,
    // where rounding could tip the result.
    Frames(14, 1.f / 60.f);
    EXPECT_FALSE(done);
    Frames(2, 1.f / 60.f);
    EXPECT_TRUE(done);
}

Routine Child(std::vector<int>& log) {
    log.push_back(1);
    co_await NextFrame();
    log.push_back(2);
}

Routine Parent(std::vector<int>& log) {
    log.push_back(0);
    co_await Child(log);
    log.push_back(3);
}

TEST_F(RoutineTest, AwaitingARoutineWaitsForItToFinish) {
    Owner* o = GameObject::Create()->AddComponent<Owner>();
    std::vector<int> log;
    o->StartRoutine(Parent(log));
    // The child's first step runs within the parent's co_await, so 1 is logged before any frame
    // passes.
    EXPECT_EQ(log, (std::vector<int>{0, 1}));
    Frames(3);
    EXPECT_EQ(log, (std::vector<int>{0, 1, 2, 3}));
}

TEST_F(RoutineTest, WaitUntilAndGlobalRoutines) {
    bool flag = false;
    bool done = false;
    auto r = [](bool& f, bool& d) -> Routine {
        // The flags come in as parameters, whose references are kept in the coroutine's own frame.
        // Captures would be read through the lambda object and tie the routine to its lifetime.
        co_await WaitUntil([&f] { return f; });
        d = true;
    };
    engine.routines().Start(r(flag, done), nullptr);
    Frames(3);
    EXPECT_FALSE(done);
    flag = true;
    Frame();
    EXPECT_TRUE(done);
    EXPECT_EQ(engine.routines().RunningCount(), 0u);
}

TEST_F(RoutineTest, RoutineMayStopItsOwnRoutines) {
    struct SelfStopper : Component {
        int steps = 0;
        Routine Run() {
            for (;;) {
                ++steps;
                // The body still runs on to the co_await after this call, so stopping must not
                // free the coroutine while it is executing. Step 1 is made at the start, step 2 in
                // the first frame, and it is never resumed again.
                if (steps == 2) StopAllRoutines();
                co_await NextFrame();
            }
        }
    };
    auto* s = GameObject::Create()->AddComponent<SelfStopper>();
    s->StartRoutine(s->Run());
    Frames(4);
    EXPECT_EQ(s->steps, 2);
    EXPECT_EQ(engine.routines().RunningCount(), 0u);
}

}  // namespace
