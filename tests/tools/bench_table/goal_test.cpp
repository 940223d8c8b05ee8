/*
 * Checks the goal parser through tables of cases: accepted spellings, refused text, and figures
 * held against a parsed goal. Every row goes through ParseGoal, which yields either a goal or an
 * error message, so the comparison cases depend on parsing as well.
 */
#include "tools/bench_table/goal.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace bench_table {
namespace {

// Different spellings must end in one canonical text: "us" becomes "µs", "x" becomes "×" and "=="
// becomes "=". A ratio is printed without a space before its sign, other units with one.
TEST(GoalTest, ReadsTheWaysPeopleWriteGoals) {
    struct Case {
        const char* text;
        Comparison comparison;
        double value;
        const char* unit;
        const char* canonical;
    };
    const Case cases[] = {
        {"≤ 20 µs", Comparison::AtMost, 20, "µs", "≤ 20 µs"},
        {"<=20us", Comparison::AtMost, 20, "µs", "≤ 20 µs"},
        {"  ≤ 0.2 ms ", Comparison::AtMost, 0.2, "ms", "≤ 0.2 ms"},
        {"≥ 20×", Comparison::AtLeast, 20, "×", "≥ 20×"},
        {">= 20 x", Comparison::AtLeast, 20, "×", "≥ 20×"},
        {"= 0", Comparison::Equal, 0, "", "= 0"},
        {"== 1×", Comparison::Equal, 1, "×", "= 1×"},
        {"≤ 1.4 ns/cell", Comparison::AtMost, 1.4, "ns/cell", "≤ 1.4 ns/cell"},
        {"< 512 bytes", Comparison::Below, 512, "bytes", "< 512 bytes"},
        {"> 60 frames/s", Comparison::Above, 60, "frames/s", "> 60 frames/s"},
    };
    for (const Case& c : cases) {
        // Names the row in any failure message, as all rows share the same assertions.
        SCOPED_TRACE(c.text);
        auto goal = ParseGoal(c.text);
        // Fatal, because the checks below read the goal, which exists only after a successful
        // parse.
        ASSERT_TRUE(goal) << goal.Error();
        EXPECT_EQ(goal->comparison, c.comparison);
        EXPECT_DOUBLE_EQ(goal->value, c.value);
        EXPECT_EQ(goal->unit, c.unit);
        EXPECT_EQ(goal->Text(), c.canonical);
        EXPECT_EQ(goal->IsRatio(), std::string(c.unit) == "×");
    }
}

// A missing comparison sign is reported before a missing number. Infinity and NaN count as no
// number, although some number readers accept them.
TEST(GoalTest, RefusesTextThatIsNoGoal) {
    struct Case {
        const char* text;
        const char* problem;
    };
    const Case cases[] = {
        {"20 µs", "does not start with"},
        {"", "does not start with"},
        {"about 20 µs", "does not start with"},
        {"≤", "has no number"},
        {"≤ µs", "has no number"},
        {"≥ inf", "has no number"},
        {"≥ nan ×", "has no number"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        auto goal = ParseGoal(c.text);
        ASSERT_FALSE(goal);
        EXPECT_NE(goal.Error().find(c.problem), std::string::npos) << goal.Error();
        // The message must also quote the input exactly as given, so a user can find the bad goal.
        EXPECT_NE(goal.Error().find(std::string("\"") + c.text + "\""), std::string::npos)
            << goal.Error();
    }
}

// Rows sit on the limit and just beside it: 20 meets "≤ 20 µs" but 512 does not meet "< 512". NaN
// must fail even "= 0", so a figure that could not be computed never passes these goals.
TEST(GoalTest, ComparesAFigureWithTheGoal) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    struct Case {
        const char* goal;
        double figure;
        bool met;
    };
    const Case cases[] = {
        {"≤ 20 µs", 20, true},  {"≤ 20 µs", 20.001, false}, {"≤ 20 µs", -1, true},
        {"≥ 20×", 20, true},    {"≥ 20×", 19.99, false},    {"< 512", 512, false},
        {"< 512", 511.9, true}, {"> 60", 60, false},        {"> 60", 60.5, true},
        {"= 0", 0, true},       {"= 0", 0.01, false},       {"≤ 20 µs", nan, false},
        {"≥ 20×", nan, false},  {"= 0", nan, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.goal << " against " << c.figure);
        auto goal = ParseGoal(c.goal);
        ASSERT_TRUE(goal);
        EXPECT_EQ(goal->MetBy(c.figure), c.met);
    }
}

}  // namespace
}  // namespace bench_table
