/*
 * Pins the progression tables that FormulaTables::Get() hands out. The first test fixes the table
 * lengths and exact values at chosen entries; the second checks how neighbouring entries grow.
 * Entry numbers in both count from 1 and go through At, while ExpectRising works on plain indexes.
 */
#include "game/progression/formula_tables.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <string>
#include <vector>

namespace {

// Entry k counted from 1.
double At(const std::vector<double>& table, std::size_t k) {
    // An entry of 0 wraps to the largest size_t, so at() throws for it just as it does past the
    // end.
    return table.at(k - 1);
}

// Equal neighbours fail too. A table with fewer than two entries passes, since the loop never
// runs.
void ExpectRising(const std::vector<double>& table, const std::string& name) {
    for (std::size_t i = 1; i < table.size(); ++i) {
        EXPECT_GT(table[i], table[i - 1]) << name << " entry " << i + 1;
    }
}

TEST(FormulaTables, HaveTheirSizesAndAnchors) {
    const FormulaTables& t = FormulaTables::Get();
    // The sizes are asserted, not just expected, because the anchors below read up to the last
    // entry of these tables.
    ASSERT_EQ(t.valuesCatchingSpeed.size(), 447u);
    ASSERT_EQ(t.valuesCargo.size(), 130u);
    ASSERT_EQ(t.valuesCatchingRadius.size(), 180u);
    ASSERT_EQ(t.valuesHP.size(), 100u);
    ASSERT_EQ(t.costCatchingTentacles.size(), 24u);
    ASSERT_EQ(t.costGroupAttack.size(), 11u);

    struct Anchor {
        const std::vector<double>* table;
        std::size_t entry;
        double value;
    };
    // The fractions used here, such as 140.625, are sums of powers of two, so a double holds them
    // exactly and plain equality works.
    const Anchor anchors[] = {
        {&t.valuesCatchingSpeed, 1, 5},
        {&t.valuesCatchingSpeed, 2, 7},
        {&t.valuesCatchingSpeed, 66, 135},
        {&t.valuesCatchingSpeed, 67, 140.625},
        {&t.valuesCatchingSpeed, 100, 678.125},
        {&t.valuesCatchingSpeed, 200, 8568.75},
        {&t.valuesCatchingSpeed, 300, 65990.625},
        {&t.valuesCatchingSpeed, 400, 464718.75},
        {&t.valuesCatchingSpeed, 447, 1011296.875},
        {&t.valuesCargo, 1, 4},
        {&t.valuesCargo, 10, 35},
        {&t.valuesCargo, 50, 390},
        {&t.valuesCargo, 100, 1930},
        {&t.valuesCargo, 130, 4350},
        {&t.valuesCatchingRadius, 1, 15.5},
        {&t.valuesCatchingRadius, 8, 19},
        {&t.valuesCatchingRadius, 50, 29.5},
        {&t.valuesCatchingRadius, 180, 42.5},
        {&t.valuesHP, 1, 22},
        {&t.valuesHP, 10, 53},
        {&t.valuesHP, 50, 526},
        {&t.valuesHP, 100, 4230},
        {&t.costCatchingTentacles, 1, 200},
        {&t.costCatchingTentacles, 24, 8610000000000},
        {&t.costGroupAttack, 1, 6000},
        {&t.costGroupAttack, 11, 7260000000000},
    };
    for (const Anchor& a : anchors) EXPECT_EQ(At(*a.table, a.entry), a.value) << a.entry;
    EXPECT_EQ(t.farmChipTier1Costs[0], 20);
    EXPECT_EQ(t.farmChipTier1Costs[10], 1000);
}

TEST(FormulaTables, KeepTheirShapes) {
    const FormulaTables& t = FormulaTables::Get();
    ExpectRising(t.valuesCatchingSpeed, "valuesCatchingSpeed");
    ExpectRising(t.valuesCargo, "valuesCargo");
    ExpectRising(t.valuesCatchingRadius, "valuesCatchingRadius");
    ExpectRising(t.valuesHP, "valuesHP");

    const std::vector<double> cargoStart{4, 6, 9, 12, 15, 18, 22, 26, 31, 35};
    const std::vector<double> hpStart{22, 25, 28, 31, 34, 38, 41, 45, 49, 53};
    EXPECT_EQ(std::vector<double>(t.valuesCargo.begin(), t.valuesCargo.begin() + 10), cargoStart);
    EXPECT_EQ(std::vector<double>(t.valuesHP.begin(), t.valuesHP.begin() + 10), hpStart);

    // Starting at 5, the 65 steps of 2 give 5 + 130 = 135, the anchor at entry 66.
    for (std::size_t k = 2; k <= 66; ++k) {
        EXPECT_EQ(At(t.valuesCatchingSpeed, k) - At(t.valuesCatchingSpeed, k - 1), 2) << k;
    }
    // past entry 66 every step is larger than the one before
    for (std::size_t k = 68; k <= 447; ++k) {
        // The first round, k = 68, compares the step from 67 to 68 with the one from 66 to 67,
        // which is 140.625 - 135 = 5.625.
        const double step = At(t.valuesCatchingSpeed, k) - At(t.valuesCatchingSpeed, k - 1);
        const double before = At(t.valuesCatchingSpeed, k - 1) - At(t.valuesCatchingSpeed, k - 2);
        EXPECT_GT(step, before) << k;
    }
    // radius: 0.5 steps to entry 8, then 0.2 and 0.3 by turns to entry 50, then 0.1
    for (std::size_t k = 2; k <= 180; ++k) {
        const double step = At(t.valuesCatchingRadius, k) - At(t.valuesCatchingRadius, k - 1);
        // Odd entries add 0.2 and even ones 0.3. The sums meet the anchors: 15.5 + 7 * 0.5 = 19 at
        // entry 8, 21 pairs of 0.5 give 29.5 at entry 50, and 130 * 0.1 gives 42.5 at entry 180.
        const double expected = k <= 8 ? 0.5 : (k <= 50 ? (k % 2 == 1 ? 0.2 : 0.3) : 0.1);
        // Steps such as 0.1 have no exact binary form, so the difference of two entries needs a
        // tolerance.
        EXPECT_NEAR(step, expected, 1e-9) << k;
    }
}

}  // namespace
