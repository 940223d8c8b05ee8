/*
 * Checks the text format that drives a run with timed input. A script is parsed whole, either into
 * a list of actions in time order or into one error that names the source and the line. The
 * actions are then handed out as the clock passes them, each a single time. The tests follow that
 * path: reading, refusing, handing out, and loading from a file.
 */
#include "app/input_script.h"

#include <gtest/gtest.h>

#include <vector>

#include "tests/support/scratch_dir.h"

namespace app {
namespace {

using Kind = ScriptAction::Kind;

TEST(InputScriptTest, ReadsEveryActionWithTimesPlacesAndArguments) {
    auto script = InputScript::Parse(
        "# warm up first\n"
        "\n"
        "0.5 click 50% 60%   # the block\n"
        "1 down 10 20\n"
        "1 move 12.5 20\n"
        "1.25 up 12.5 20\n"
        "2 key escape\n"
        "2 focus lost\n"
        "3 focus gained\n"
        "3.5 screenshot out/a.png\n"
        "3.5 resize 720 1280\n"
        "4 quit\n",
        "s.txt");
    ASSERT_TRUE(script) << script.Error();
    const auto& a = script->actions();
    ASSERT_EQ(a.size(), 10u);
    EXPECT_EQ(a[0].kind, Kind::Click);
    EXPECT_DOUBLE_EQ(a[0].at, 0.5);
    EXPECT_TRUE(a[0].x.share);
    // A share is resolved against the window's size at the time of asking: 50% of 540 is 270, and
    // 60% of 960 is 576.
    EXPECT_FLOAT_EQ(a[0].x.Resolve(540), 270.f);
    EXPECT_FLOAT_EQ(a[0].y.Resolve(960), 576.f);
    // Comments and blank lines are skipped but still counted, so the number matches what an editor
    // shows.
    EXPECT_EQ(a[0].line, 3);
    EXPECT_EQ(a[2].kind, Kind::Move);
    EXPECT_FALSE(a[2].x.share);
    // A plain number is already in window points, so the size passed in does not change it.
    EXPECT_FLOAT_EQ(a[2].x.Resolve(540), 12.5f);
    EXPECT_EQ(a[4].kind, Kind::Key);
    EXPECT_EQ(a[5].kind, Kind::FocusLost);
    EXPECT_EQ(a[6].kind, Kind::FocusGained);
    EXPECT_EQ(a[7].kind, Kind::Screenshot);
    EXPECT_EQ(a[7].argument, "out/a.png");
    EXPECT_EQ(a[8].kind, Kind::Resize);
    EXPECT_EQ(a[8].x.value, 720.f);
    EXPECT_EQ(a[8].y.value, 1280.f);
    EXPECT_EQ(a[9].kind, Kind::Quit);
}

TEST(InputScriptTest, MistakesNameTheLineAndWhatIsWrong) {
    struct Case {
        const char* text;
        const char* error;
    };
    const std::vector<Case> cases = {
        {"soon click 1 2", "s:1: 'soon' is not a time in seconds"},
        {"-1 quit", "s:1: '-1' is not a time in seconds"},
        {"1 quit\n0.5 quit", "s:2: time 0.5 is before the line above"},
        {"1", "s:1: no action after the time"},
        {"1 clik 1 2",
         "s:1: unknown action 'clik' (click, down, up, move, key, focus, screenshot, resize, "
         "quit)"},
        {"1 resize 10 10", "s:1: '10 10' is not a window size (64 to 16384)"},
        {"1 resize 720", "s:1: resize wants WIDTH HEIGHT in points"},
        {"1 click 10", "s:1: click wants X Y (window points, or shares like 50%)"},
        {"1 click left top", "s:1: 'left top' is not a place in the window"},
        {"1 click -5 3", "s:1: '-5 3' is not a place in the window"},
        // Past any window: the share used to become an infinite number of points.
        {"1 click 27777777777777777777777777777777777777777770% 30%",
         "s:1: '27777777777777777777777777777777777777777770% 30%' is not a place in the window"},
        {"1 click 101% 30%", "s:1: '101% 30%' is not a place in the window"},
        {"1 click 16385 3", "s:1: '16385 3' is not a place in the window"},
        {"1 resize 1e300 1e300", "s:1: '1e300 1e300' is not a window size (64 to 16384)"},
        {"1 key space", "s:1: unknown key 'space'"},
        {"1 focus maybe", "s:1: focus wants lost or gained, not 'maybe'"},
        {"1 screenshot", "s:1: screenshot wants a file name"},
        {"1 quit now", "s:1: quit wants nothing after it"},
    };
    for (const Case& c : cases) {
        auto script = InputScript::Parse(c.text, "s");
        ASSERT_FALSE(script) << c.text;
        EXPECT_EQ(script.Error(), c.error);
    }
}

TEST(InputScriptTest, ActionsComeDueInOrderAndOnlyOnce) {
    auto script = InputScript::Parse("0 move 1 1\n1 move 2 2\n1 move 3 3\n2 quit\n", "s");
    ASSERT_TRUE(script);
    // Only the action at 0 is due by 0.5. It has then been taken, so asking again at 0.9 gives
    // nothing.
    EXPECT_EQ(script->TakeDue(0.5).size(), 1u);
    EXPECT_TRUE(script->TakeDue(0.9).empty());
    // Both actions at 1 come due together and keep the order of the file, so the second is the
    // move to 3.
    const auto due = script->TakeDue(1.5);
    ASSERT_EQ(due.size(), 2u);
    EXPECT_FLOAT_EQ(due[1].x.value, 3.f);
    EXPECT_FALSE(script->finished());
    EXPECT_EQ(script->TakeDue(100.0).size(), 1u);
    EXPECT_TRUE(script->finished());
}

TEST(InputScriptTest, MissingFileIsNamed) {
    engine::testing::ScratchDir dir;
    auto script = InputScript::Load(dir.Path() / "nope.txt");
    ASSERT_FALSE(script);
    // The message holds the scratch folder's path, which differs between runs, so only its end is
    // looked for.
    EXPECT_NE(script.Error().find("nope.txt: not found"), std::string::npos) << script.Error();
}

}  // namespace
}  // namespace app
