/*
 * Feeds known frame times to the statistics and checks both the figures and the report line,
 * including the cases of no frames and a single one.
 */
#include "app/frame_time_stats.h"

#include <gtest/gtest.h>

namespace {

TEST(FrameTimeStatsTest, NearestRankMedianAndP99) {
    app::FrameTimeStats stats;
    EXPECT_FALSE(stats.Summarise());
    EXPECT_EQ(stats.Report("update"), "frame time (update): no frames measured");
    // 1..200 ms in reverse: the order of arrival must not matter.
    for (int ms = 200; ms >= 1; --ms) stats.Add(ms / 1000.0);
    const auto s = stats.Summarise();
    ASSERT_TRUE(s);
    EXPECT_EQ(s->frames, 200);
    // Nearest rank picks a measured value and never interpolates: rank 0.5 × 200 = 100 gives 100
    // ms, and 0.99 × 200 = 198 gives 198 ms.
    EXPECT_DOUBLE_EQ(s->medianMs, 100.0);
    EXPECT_DOUBLE_EQ(s->p99Ms, 198.0);
    EXPECT_DOUBLE_EQ(s->maxMs, 200.0);
    EXPECT_EQ(
        stats.Report("update"),
        "frame time (update) over 200 frames: median 100.00 ms, p99 198.00 ms, max 200.00 ms");
}

TEST(FrameTimeStatsTest, OneFrameIsItsOwnEveryPercentile) {
    app::FrameTimeStats stats;
    stats.Add(0.004);
    EXPECT_DOUBLE_EQ(stats.Summarise()->p99Ms, 4.0);
    EXPECT_DOUBLE_EQ(stats.Summarise()->medianMs, 4.0);
}

}  // namespace
