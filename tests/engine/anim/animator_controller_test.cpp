/*
 * Checks the graph of named states and transitions that an animator follows, on its own. Targets
 * may be named before or without being added; Problems() then lists the ones that lead nowhere. A
 * transition whose source state is unknown is treated differently and logged by the call that adds
 * it.
 */
#include "engine/anim/animator_controller.h"

#include <gtest/gtest.h>

#include "engine/core/log.h"

namespace engine {
namespace {

TEST(AnimatorController, DefaultStateIsTheFirstUnlessNamed) {
    AnimatorController c;
    EXPECT_EQ(c.defaultStateIndex(), -1);
    c.AddState("Idle");
    c.AddState("Throw");
    EXPECT_EQ(c.defaultStateIndex(), 0);
    c.SetDefaultState("Throw");
    EXPECT_EQ(c.defaultStateIndex(), 1);
    EXPECT_TRUE(c.Problems().empty());
}

TEST(AnimatorController, ListsEachTriggerOnce) {
    AnimatorController c;
    c.AddState("Idle");
    c.AddState("Throw");
    c.AddAnyStateTransition("Throw", "Throw");
    c.AddTransition("Throw", "Idle", "Idle");
    c.AddTransition("Idle", "Throw", "Throw");
    EXPECT_EQ(c.TriggerNames(), (std::vector<std::string>{"Throw", "Idle"}));
}

TEST(AnimatorController, ReportsEveryNameThatLeadsNowhere) {
    Log::SetEcho(false);
    LogCapture capture;
    AnimatorController c;
    c.AddState("Idle").exitState = "Gone";
    c.AddAnyStateTransition("Happy", "Hapy");
    c.AddTransition("Idle", "Throw", "Thorw");
    // The source must already exist here. This entry goes to the log and not into Problems(),
    // which is why four problems are expected and not five.
    c.AddTransition("Missing", "Tired", "Idle");
    c.SetDefaultState("Start");
    const std::vector<std::string> problems = c.Problems();
    // The exit state was set first but is reported last: the list runs from the default state
    // through the transitions to the exit states.
    ASSERT_EQ(problems.size(), 4u);
    EXPECT_NE(problems[0].find("default state 'Start'"), std::string::npos);
    EXPECT_NE(problems[1].find("trigger 'Happy' goes to an unknown state 'Hapy'"),
              std::string::npos);
    EXPECT_NE(problems[2].find("from 'Idle' on trigger 'Throw' goes to an unknown state 'Thorw'"),
              std::string::npos);
    EXPECT_NE(problems[3].find("exit state 'Gone' of 'Idle'"), std::string::npos);
    EXPECT_EQ(capture.CountContaining("no state 'Missing' for the transition on trigger 'Tired'"),
              1);
    Log::SetEcho(true);
}

}  // namespace
}  // namespace engine
