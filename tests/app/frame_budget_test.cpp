/*
 * Checks how an optional frame count and an optional number of seconds become one frame budget for
 * a run, from no limit at all to seconds too large to count.
 */
#include "app/frame_budget.h"

#include <gtest/gtest.h>

#include <limits>
#include <optional>

namespace {

TEST(FrameBudgetTest, TheSmallerLimitHoldsAndHugeSecondsNeverWrap) {
    constexpr float kStep = 1.f / 60.f;
    constexpr long kMost = std::numeric_limits<long>::max();
    struct Case {
        std::optional<long> frames;
        std::optional<double> seconds;
        long budget;
    };
    // -1 means no limit. At 1/60 s a step, 600 s gives 36000 frames, while 0.001 s is only 0.06 of
    // a frame and still gives 1.
    const Case cases[] = {
        {std::nullopt, std::nullopt, -1},
        {3, std::nullopt, 3},
        {std::nullopt, 600.0, 36000},
        {std::nullopt, 0.001, 1},
        {3, 1e18, 3},              // the count of 1e18 s overflowed and ran for ever
        {std::nullopt, 1e18, -1},  // more frames than a count holds: no limit
        {std::nullopt, 1e300, -1},
        {kMost, 1e300, kMost},
        {100, 1.0, 60},
        {30, 1.0, 30},
    };
    for (const Case& c : cases) {
        app::Options o;
        o.frames = c.frames;
        o.seconds = c.seconds;
        EXPECT_EQ(app::FrameBudget(o, kStep), c.budget)
            << c.frames.value_or(-1) << " frames, " << c.seconds.value_or(-1) << " s";
    }
}

}  // namespace
