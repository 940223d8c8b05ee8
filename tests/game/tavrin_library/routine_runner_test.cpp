/*
 * Checks the shared RoutineRunner: it is created on first use, runs and stops routines, and is
 * created anew after its scene object is destroyed. An endless counting routine shows through its
 * ticks which routines are still alive.
 */
#include "game/tavrin_library/routine_runner.h"

#include "engine/core/scene.h"
#include "tests/support/game_fixture.h"

using TavrinLibrary::Core::RoutineRunner;

namespace {

class RoutineRunnerTest : public GameFixture {
protected:
    // Counts once when started and once more in each later frame, until something stops it.
    engine::Routine Count() {
        for (;;) {
            ++ticks;
            co_await engine::NextFrame();
        }
    }
    int ticks = 0;
};

TEST_F(RoutineRunnerTest, MadeOnceOnFirstUseOnAnObjectOfItsOwn) {
    RoutineRunner* runner = RoutineRunner::Instance();
    ASSERT_NE(runner, nullptr);
    EXPECT_EQ(runner->gameObject().name(), "RoutineRunner");
    EXPECT_EQ(RoutineRunner::Instance(), runner);
    EXPECT_EQ(engine.scene().objectCount(), 1u);
}

TEST_F(RoutineRunnerTest, StopOneAndStopAll) {
    RoutineRunner* runner = RoutineRunner::Instance();
    engine::RoutineHandle a = runner->StartRoutine(Count());
    runner->StartRoutine(Count());
    // StartRoutine runs a routine up to its first co_await at once, so two starts give two ticks
    // before a frame passes.
    EXPECT_EQ(ticks, 2);
    runner->StopOne(a);
    Frame();
    // Only the second routine is left to add a tick, 2 + 1 = 3.
    EXPECT_EQ(ticks, 3);
    runner->StopAll();
    Frames(3);
    EXPECT_EQ(ticks, 3);
}

TEST_F(RoutineRunnerTest, ANewRunnerAfterTheSceneIsGone) {
    RoutineRunner* first = RoutineRunner::Instance();
    first->StartRoutine(Count());
    engine.scene().DestroyRoots(true);
    Frames(2);
    // The routine ended with its runner, so the count stays at its starting tick.
    EXPECT_EQ(ticks, 1);
    RoutineRunner* second = RoutineRunner::Instance();
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(second->gameObject().name(), "RoutineRunner");
    EXPECT_EQ(engine.scene().objectCount(), 1u);
}

}  // namespace
