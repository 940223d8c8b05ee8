/*
 * Checks that the tired share is printed as a percentage, that it and the longest wait are rounded
 * to one decimal, and that one wait is singular.
 */
#include "game/autoplay/pacing_summary.h"

#include <gtest/gtest.h>

namespace {

TEST(PacingSummary, SaysTheShareOfTimeTiredAndTheLongestWait) {
    autoplay::ProgressSample last;
    last.tiredShare = 0.1834;
    last.waits = 14;
    last.longestWait = 4.76;
    EXPECT_EQ(autoplay::PacingSummary(last),
              "share of time tired: 18.3 % (14 waits)\nlongest wait: 4.8 s\n");
    last.waits = 1;
    EXPECT_NE(autoplay::PacingSummary(last).find("(1 wait)"), std::string::npos);
}

}  // namespace
