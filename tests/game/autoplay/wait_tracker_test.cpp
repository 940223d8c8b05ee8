/*
 * Feeds a WaitTracker a series of looks at whether the player is tired and checks the waits, tired
 * time and share it derives.
 */
#include "game/autoplay/wait_tracker.h"

#include <gtest/gtest.h>

namespace {

using autoplay::WaitTracker;

// Feeds `tired` at every 0.1 s from `from` up to (not including) `to`.
void Feed(WaitTracker& w, double from, double to, bool tired) {
    // The small margin stops rounding errors in the repeated 0.1 from adding a look at `to`
    // itself.
    for (double t = from; t < to - 1e-9; t += 0.1) w.Observe(t, tired);
}

TEST(WaitTracker, CountsEachStretchOfTirednessAsOneWait) {
    WaitTracker w;
    Feed(w, 0, 2, false);
    Feed(w, 2, 5, true);  // 3 s
    Feed(w, 5, 6, false);
    Feed(w, 6, 7.5, true);  // 1.5 s
    // The last tired look was at 7.4; this one ends the wait at 7.5, making it 1.5 s.
    w.Observe(7.5, false);
    EXPECT_EQ(w.waits(), 2);
    EXPECT_NEAR(w.tiredSeconds(), 4.5, 1e-9);
    EXPECT_NEAR(w.longestWait(), 3.0, 1e-9);
    EXPECT_NEAR(w.TiredShare(7.5), 0.6, 1e-9);
}

TEST(WaitTracker, AWaitStillUnderWayCountsUpToTheLastLook) {
    WaitTracker w;
    Feed(w, 0, 1, true);
    w.Observe(1, false);
    Feed(w, 1, 2, false);
    Feed(w, 2, 8, true);  // under way, last seen at 7.9
    EXPECT_EQ(w.waits(), 2);
    // 7.9 - 2 = 5.9; the earlier wait of 1 s brings the total to 6.9.
    EXPECT_NEAR(w.longestWait(), 5.9, 1e-9);
    EXPECT_NEAR(w.tiredSeconds(), 6.9, 1e-9);
}

TEST(WaitTracker, NoPlayAndNoTirednessGiveNothing) {
    WaitTracker w;
    EXPECT_EQ(w.TiredShare(0), 0);
    Feed(w, 0, 3, false);
    EXPECT_EQ(w.waits(), 0);
    EXPECT_EQ(w.longestWait(), 0);
    EXPECT_EQ(w.TiredShare(3), 0);
}

}  // namespace
