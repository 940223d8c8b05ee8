/*
 * Feeds made-up pairs to a ContactTracker and checks what Finish reports. A step is a run of Add
 * calls closed by one Finish, which compares that step's pairs with those of the step before. Keys
 * do not depend on the order of the two ids, so a pair may be named either way round.
 */
#include "engine/physics/internal/contact_tracker.h"

#include <gtest/gtest.h>

namespace engine::physics_internal {
namespace {

TrackedPair Pair(uint32_t a, uint32_t b, int source = 0) {
    TrackedPair p;
    p.key = PairKey(a, b);
    p.serialA = a;
    p.serialB = b;
    p.source = source;
    return p;
}

std::vector<uint64_t> Keys(const std::vector<TrackedPair>& pairs) {
    std::vector<uint64_t> keys;
    for (const auto& p : pairs) keys.push_back(p.key);
    return keys;
}

TEST(ContactTrackerTest, ReportsPairsThatBeganAndEnded) {
    ContactTracker t;
    std::vector<TrackedPair> began, ended;
    t.Add(Pair(1, 2));
    t.Add(Pair(3, 1));
    t.Finish(began, ended);
    EXPECT_EQ(Keys(began), (std::vector<uint64_t>{PairKey(1, 2), PairKey(1, 3)}));
    EXPECT_TRUE(ended.empty());
    EXPECT_TRUE(t.WasTouching(PairKey(2, 1)));

    // (1, 3) goes on touching, so it appears in neither list, and both lists hold just this step's
    // pairs: Finish replaces what they held before.
    t.Add(Pair(1, 3));
    t.Add(Pair(5, 4));
    t.Finish(began, ended);
    EXPECT_EQ(Keys(began), std::vector<uint64_t>{PairKey(4, 5)});
    EXPECT_EQ(Keys(ended), std::vector<uint64_t>{PairKey(1, 2)});
    EXPECT_EQ(ended[0].serialB, 2u);  // the ended pair keeps what it was added with

    t.Finish(began, ended);
    EXPECT_EQ(ended.size(), 2u);
    EXPECT_EQ(t.touchingCount(), 0u);
    EXPECT_FALSE(t.WasTouching(PairKey(1, 3)));
}

TEST(ContactTrackerTest, APairSeenTwiceInAStepCountsOnceWithItsFirstEntry) {
    ContactTracker t;
    std::vector<TrackedPair> began, ended;
    t.Add(Pair(7, 8, 4));
    t.Add(Pair(8, 7, 9));
    t.Finish(began, ended);
    ASSERT_EQ(began.size(), 1u);
    EXPECT_EQ(began[0].source, 4);
}

}  // namespace
}  // namespace engine::physics_internal
