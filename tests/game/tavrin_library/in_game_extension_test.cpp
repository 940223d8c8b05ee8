/*
 * Checks ShuffleList for its edge cases, its repeatability and its fairness. The shuffle draws
 * from the shared engine random generator, so each test seeds that first.
 */
#include "game/tavrin_library/in_game_extension.h"

#include <algorithm>
#include <map>
#include <string>

#include <gtest/gtest.h>

namespace {

TEST(InGameExtensionTest, ListsOfFewerThanTwoAreLeftAloneAndDrawNothing) {
    engine::Random::InitState(7);
    const engine::RandomState before = engine::Random::GetState();
    std::vector<int> empty;
    InGameExtension::ShuffleList(empty);
    std::vector<std::string> one{"only"};
    InGameExtension::ShuffleList(one);
    EXPECT_TRUE(empty.empty());
    EXPECT_EQ(one, std::vector<std::string>{"only"});
    // An equal state proves that no number was drawn, so a trivial shuffle does not shift the
    // sequence for later users of the generator.
    EXPECT_EQ(engine::Random::GetState(), before);
}

TEST(InGameExtensionTest, ShufflesArePermutationsAndRepeatForTheSameStart) {
    const std::vector<int> original{1, 2, 3, 4, 5, 6, 7, 8};
    engine::Random::InitState(42);
    std::vector<int> a = original;
    InGameExtension::ShuffleList(a);
    engine::Random::InitState(42);
    std::vector<int> b = original;
    InGameExtension::ShuffleList(b);
    EXPECT_EQ(a, b);
    EXPECT_TRUE(std::is_permutation(a.begin(), a.end(), original.begin()));
    // This holds for seed 42. A fair shuffle may return the original order, once in 8! = 40320 on
    // average.
    EXPECT_NE(a, original);
}

TEST(InGameExtensionTest, EveryOrderOfThreeComesUpAboutEquallyOften) {
    engine::Random::InitState(3);
    std::map<std::vector<int>, int> seen;
    for (int i = 0; i < 6000; ++i) {
        std::vector<int> v{0, 1, 2};
        InGameExtension::ShuffleList(v);
        ++seen[v];
    }
    ASSERT_EQ(seen.size(), 6u);
    for (const auto& [order, count] : seen) {
        // Each order is expected 6000 / 6 = 1000 times, and the limits allow 15 percent either
        // way. The fixed seed makes the result the same on each run.
        EXPECT_GT(count, 850);
        EXPECT_LT(count, 1150);
    }
}

}  // namespace
