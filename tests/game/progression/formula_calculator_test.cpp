/*
 * Tests the formulas that turn a level into a value or a cost, and the sums, budgets, returns and
 * curve points built on them. Most tests are tables: each case starts from default parameters,
 * changes a few through a setter, and gives a level and the expected result. Check runs such a
 * table through either Value or Cost, which spread the parameters over the calculator's long
 * argument lists. Results are compared exactly, so the order of operations and the switch between
 * 32-bit and 64-bit numbers are part of what is tested.
 */
#include "game/progression/formula_calculator.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "engine/core/log.h"

namespace {

constexpr float kInf = std::numeric_limits<float>::infinity();

// One side of a property's authored parameters, with the defaults of a new property.
struct Params {
    // These defaults matter to the tables, since a case states just what it changes. A case that
    // sets no type, for instance, tests the additioner formula with default level 1.
    FormulaType type = FormulaType::ValueAdditioner;
    FormulaTypeCustom custom = FormulaTypeCustom::MoveSpeed;
    int maxlvl = 1000;
    float initialValue = 0;
    float multiplier = 0;
    float additioner = 0;
    float X3 = 0, X2 = 0, X1 = 0, A = 0;
    int defaultLevel = 1;
    float tier = 0;
    float logBase = 10;
    float midpoint = 50;
    float steepness = 0.1f;
    float maxValue = 100;
    bool nonLinear = false;
    std::vector<int> firstLevels;
    // Not owned. The tables point it at constants of this file, which outlive every case.
    const MarketLevelList* list = nullptr;
};

// The arguments go by position and many neighbours are floats, so two of them swapped would still
// compile. Keep the order in step with the calculator's declaration.
float Value(const Params& p, int level) {
    return FormulaCalculator::CalculateValue(
        p.type, p.custom, level, p.maxlvl, p.initialValue, p.multiplier, p.additioner, p.X3, p.X2,
        p.X1, p.A, p.defaultLevel, p.tier, p.logBase, p.midpoint, p.steepness, p.maxValue, p.list);
}

// Unlike the value side, the cost side takes the tier as an integer, so 2.5 arrives as 2. The flag
// for a non-linear start and its list of first costs exist on this side alone.
float Cost(const Params& p, int level) {
    return FormulaCalculator::CalculateCost(
        p.type, p.custom, level, p.maxlvl, p.nonLinear, &p.firstLevels, p.initialValue,
        p.multiplier, p.additioner, p.X3, p.X2, p.X1, p.A, p.defaultLevel, static_cast<int>(p.tier),
        p.logBase, p.midpoint, p.steepness, p.maxValue, p.list);
}

struct Case {
    std::string name;
    std::function<void(Params&)> set;
    int level;
    float expected;
    const char* error = nullptr;  // the one error line the case logs, if any
};

// Runs each case on fresh parameters and with its own log capture, so neither settings nor
// messages pass from one case to the next. The log is checked strictly: a case that names an error
// must produce it once and nothing else, and a case without one must log nothing.
void Check(const std::vector<Case>& cases, float (*evaluate)(const Params&, int)) {
    // The expected error lines would clutter the test output. The function uses no fatal
    // assertions, so it reaches the line at the end that turns the echo on again.
    engine::Log::SetEcho(false);
    for (const Case& c : cases) {
        Params p;
        c.set(p);
        engine::LogCapture log;
        const float got = evaluate(p, c.level);
        // NaN is not equal to itself, so a plain comparison would fail even on the right result.
        if (std::isnan(c.expected)) {
            EXPECT_TRUE(std::isnan(got)) << c.name << ": got " << got;
        } else {
            EXPECT_EQ(got, c.expected) << c.name;
        }
        if (c.error) {
            EXPECT_EQ(log.Count(engine::LogLevel::Error, c.error), 1) << c.name;
            EXPECT_EQ(log.Lines().size(), 1u) << c.name;
        } else {
            // The first line is read just when the expectation fails, and then there is at least
            // one.
            EXPECT_TRUE(log.Lines().empty()) << c.name << " logged " << log.Lines()[0].text;
        }
    }
    engine::Log::SetEcho(true);
}

constexpr const char* kOutOfRange = "Level out of range.";

// The default level is 2, so that a formula counting from level 1 by mistake gives a different
// result: level 4 is 10 + 2 x 5 = 20, not 25.
void Additioner(Params& p) {
    p.type = FormulaType::ValueAdditioner;
    p.initialValue = 10;
    p.additioner = 5;
    p.defaultLevel = 2;
}
void Multiplier(Params& p) {
    p.type = FormulaType::ValueMultiplier;
    p.initialValue = 100;
    p.multiplier = 2;
    p.defaultLevel = 2;
}
void Polynomial(Params& p) {
    p.type = FormulaType::Polynomial;
    p.X3 = 1;
    p.X2 = 2;
    p.X1 = 3;
    p.A = 4;
}
// Each term is exact by itself at level 1, and what differs is the order of adding. A sum kept in
// 64 bits would give 1, not 0.
void FloatSum(Params& p) {
    p.type = FormulaType::Polynomial;
    p.X3 = 1e8f;
    p.X2 = 1;
    p.X1 = -1e8f;
}
void Custom(Params& p, FormulaTypeCustom curve, float initialValue = 0) {
    p.type = FormulaType::Custom;
    p.custom = curve;
    p.initialValue = initialValue;
}

// Two rows of different size in value, so a result shows which row and entry were read. Tier 1
// means the first row and level 1 its first entry.
const MarketLevelList kRows{{1, 2, 3}, {10, 20, 30}};
const MarketLevelList kEmptyRow{{}, {10}};
const MarketLevelList kNoRows{};

// The default level stays 1, which is why level 0 counts as below the list and gives 0.
void Rows(Params& p, const MarketLevelList* list, float tier) {
    p.type = FormulaType::SetOfValues;
    p.list = list;
    p.tier = tier;
}

TEST(FormulaCalculator, ValueFormulas) {
    using C = FormulaTypeCustom;
    // Values of the additioner and multiplier formulas don't fall below the default level: the
    // steps stop at 0, so level 1, 0 or -7 gives the initial value. In a set of values, both
    // indices are held within the list: level 9 reads the last entry, a tier of 0 or less reads
    // the first row and tier 7 the last. A missing list, a list without rows or an empty row gives
    // 0.
    const std::vector<Case> cases = {
        {"additioner above default", Additioner, 4, 20},
        {"additioner at default", Additioner, 2, 10},
        {"additioner below default", Additioner, 1, 10},
        {"additioner negative level", Additioner, -7, 10},
        {"additioner float steps",
         [](Params& p) {
             // The expected value is written with the same float steps as the formula, because the
             // decimal 0.4 need not be the same float.
             p.initialValue = 0.1f;
             p.additioner = 0.1f;
         },
         4, 0.1f + 3.0f * 0.1f},
        {"multiplier above default", Multiplier, 4, 400},
        {"multiplier below default", Multiplier, 0, 100},
        {"multiplier negative level", Multiplier, -3, 100},
        {"polynomial", Polynomial, 2, 8 + 8 + 6 + 4},
        {"polynomial rounds up",
         [](Params& p) {
             // The value side takes the ceiling, so 2.1 becomes 3. The cost table has the same
             // numbers and expects 2.1.
             p.type = FormulaType::Polynomial;
             p.X1 = 2.1f;
         },
         1, 3},
        {"polynomial negative level is level 0", Polynomial, -4, 4},
        // 1e8 + 1 is 1e8 in 32-bit floats, so the 1 is lost before -1e8 comes
        {"polynomial sums in float, left to right", FloatSum, 1, 0},
        {"exponential",
         [](Params& p) {
             // The exponent is the level itself, not the level less one: 3 x 2^4 = 48.
             p.type = FormulaType::Exponential;
             p.A = 3;
             p.X1 = 2;
         },
         4, 48},
        {"black market level 0 tier 1",
         [](Params& p) {
             // The curve raises the level plus one to the power, so level 0 gives 1 and not 0.
             p.type = FormulaType::BlackMarket;
             p.tier = 1;
         },
         0, 1},
        {"black market tier 3",
         [](Params& p) {
             p.type = FormulaType::BlackMarket;
             p.tier = 3;
         },
         3, 15},  // 4^0.8 x 5 = 15.16
        {"black market tier 2.5 multiplies by 50",
         [](Params& p) {
             // The tier is compared as a float here. 2.5 is neither 2 nor 3 and so takes the
             // factor for other tiers.
             p.type = FormulaType::BlackMarket;
             p.tier = 2.5f;
         },
         0, 50},
        {"logarithmic level 0",
         [](Params& p) {
             // Zero has no logarithm, so level 0 returns the initial value alone.
             p.type = FormulaType::Logarithmic;
             p.initialValue = 5;
             p.A = 2;
         },
         0, 5},
        {"logarithmic level 1",
         [](Params& p) {
             p.type = FormulaType::Logarithmic;
             p.initialValue = 5;
             p.A = 2;
         },
         1, 5},
        // log(1000) / log(10) is 2.9999999999999996 in 64-bit and exactly 3 once made a float
        {"logarithmic 64-bit then float",
         [](Params& p) {
             // With the exact 3 the result is 5 + 2 x 3 = 11. The conversion to float has to come
             // after the division for the equality to hold.
             p.type = FormulaType::Logarithmic;
             p.initialValue = 5;
             p.A = 2;
         },
         1000, 11},
        {"logarithmic base 1 has no logarithm",
         [](Params& p) {
             p.type = FormulaType::Logarithmic;
             p.A = 1;
             p.logBase = 1;
         },
         5, std::numeric_limits<float>::quiet_NaN()},
        {"sigmoid at midpoint", [](Params& p) { p.type = FormulaType::Sigmoid; }, 50, 50},
        {"step function first step",
         [](Params& p) {
             // Steps are counted from level 1 by whole widths: (3 - 1) / 3 is below 1, so no step
             // of 5 has been added yet. Level 4 completes the first width and gives 15.
             p.type = FormulaType::StepFunction;
             p.initialValue = 10;
             p.X1 = 5;
             p.X2 = 3;
         },
         3, 10},
        {"step function second step",
         [](Params& p) {
             p.type = FormulaType::StepFunction;
             p.initialValue = 10;
             p.X1 = 5;
             p.X2 = 3;
         },
         4, 15},
        {"step function floors below zero",
         [](Params& p) {
             // (0 - 1) / 3 is rounded down to -1 and not cut to 0, so level 0 lies one step below
             // the initial value.
             p.type = FormulaType::StepFunction;
             p.initialValue = 10;
             p.X1 = 5;
             p.X2 = 3;
         },
         0, 5},
        // (1 - 1) / 0 is NaN, which converts to 0 steps
        {"step function zero width at level 1",
         [](Params& p) {
             p.type = FormulaType::StepFunction;
             p.initialValue = 10;
             p.X1 = 1;
         },
         1, 10},
        // (2 - 1) / 0 is +infinity, which converts to the lowest integer
        {"step function zero width above",
         [](Params& p) {
             // The step height is 1, so the converted integer shows unchanged in the result.
             p.type = FormulaType::StepFunction;
             p.X1 = 1;
         },
         2, -2147483648.0f},
        {"power law",
         [](Params& p) {
             // The level is the base and X1 the exponent: 2 x 3^3 = 54.
             p.type = FormulaType::PowerLaw;
             p.initialValue = 2;
             p.X1 = 3;
         },
         3, 54},
        {"set of values first entry", [](Params& p) { Rows(p, &kRows, 1); }, 1, 1},
        {"set of values past the row", [](Params& p) { Rows(p, &kRows, 1); }, 9, 3},
        {"set of values second row", [](Params& p) { Rows(p, &kRows, 2); }, 2, 20},
        {"set of values floors the tier", [](Params& p) { Rows(p, &kRows, 2.9f); }, 3, 30},
        {"set of values tier 0 is the first row", [](Params& p) { Rows(p, &kRows, 0); }, 2, 2},
        {"set of values negative tier", [](Params& p) { Rows(p, &kRows, -4); }, 2, 2},
        {"set of values tier past the rows", [](Params& p) { Rows(p, &kRows, 7); }, 1, 10},
        {"set of values below default", [](Params& p) { Rows(p, &kRows, 1); }, 0, 0},
        {"set of values no list", [](Params& p) { Rows(p, nullptr, 1); }, 1, 0},
        {"set of values no rows", [](Params& p) { Rows(p, &kNoRows, 1); }, 1, 0},
        {"set of values empty row", [](Params& p) { Rows(p, &kEmptyRow, 1); }, 1, 0},
        {"unknown formula",
         [](Params& p) {
             // A number outside the enumeration gives 0 and not the initial value, and nothing is
             // logged.
             p.type = static_cast<FormulaType>(11);
             p.initialValue = 9;
         },
         3, 0},
        {"custom negative level is level 0", [](Params& p) { Custom(p, C::HP, 7); }, -2, 7,
         kOutOfRange},
    };
    Check(cases, Value);
}

TEST(FormulaCalculator, CustomValueCurves) {
    using C = FormulaTypeCustom;
    // Builds the setter for one case. The inner lambda copies the arguments, because it is called
    // by Check long after this call has returned.
    auto curve = [](C c, float initialValue = 0, int maxlvl = 1000, float add = 0, float tier = 0) {
        return [=](Params& p) {
            Custom(p, c, initialValue);
            p.maxlvl = maxlvl;
            p.additioner = add;
            p.tier = tier;
        };
    };
    // Table-driven curves count from level 1, so level 0 returns the initial value and logs an
    // error. Past the last entry the catching speed grows by 5% of that entry per level without
    // compounding: level 467 is 20 beyond 447, so it doubles. At the maximum level the last entry
    // is returned cut to a whole number. In the gathering curve the bonuses multiply the whole
    // line: level 26 is (10 + 25 x 2) x 1.5 = 90, and the factors 1.3 and 1.2 join at levels 51
    // and 76.
    const std::vector<Case> cases = {
        {"move speed first band", curve(C::MoveSpeed, 3), 15, 17},
        {"move speed second band", curve(C::MoveSpeed, 3), 16, 30.5f},
        {"move speed end of second band", curve(C::MoveSpeed, 3), 60, 52.5f},
        {"move speed third band", curve(C::MoveSpeed, 3), 65, 53.5f},
        {"catching speed entry 1", curve(C::CathingSpeed), 1, 5},
        {"catching speed entry 67", curve(C::CathingSpeed), 67, 140.625f},
        {"catching speed last entry", curve(C::CathingSpeed), 447, 1011296.875f},
        {"catching speed extrapolates 5% a level", curve(C::CathingSpeed), 467, 2022593.75f},
        {"catching speed at max level truncates", curve(C::CathingSpeed, 0, 10), 10, 1011296},
        {"catching speed level 0", curve(C::CathingSpeed, 4), 0, 4, kOutOfRange},
        {"cargo entry 50", curve(C::Cargo), 50, 390},
        {"cargo entry 130", curve(C::Cargo), 130, 4350},
        {"catching radius entry 9", curve(C::CatchingRadius), 9, 19.2f},
        {"catching radius at max level", curve(C::CatchingRadius, 0, 3), 3, 42},
        {"hp entry 100", curve(C::HP), 100, 4230},
        {"hp extrapolates", curve(C::HP), 120, 8460},  // 0.05f x 20 rounds to 1
        {"tentacle value is the one-entry table", curve(C::CacthingTentacle, 6, 10), 4, 0},
        {"group attack value at level 0", curve(C::GroupAttack, 6), 0, 6, kOutOfRange},
        {"unknown curve", curve(static_cast<C>(40), 6, 10), 1, 0},
        {"energy first band", curve(C::Energy, 5), 20, 195},
        {"energy second band", curve(C::Energy, 5), 21, 210},
        {"energy third band", curve(C::Energy, 5), 51, 357},
        {"durability level 1", curve(C::Durability, 10), 1, 10},
        {"durability level 8", curve(C::Durability, 10), 8, 25},
        {"durability rounds half to even", curve(C::Durability, 3), 2, 4},     // 4.5
        {"durability rounds half to even up", curve(C::Durability, 5), 2, 8},  // 7.5
        {"critical chance", curve(C::CriticalChance, 10), 4, 12},
        {"critical chance capped", curve(C::CriticalChance, 10), 200, 50},
        {"gathering before bonus", curve(C::ResourceGathering, 10, 1000, 2), 25, 58},
        {"gathering first bonus", curve(C::ResourceGathering, 10, 1000, 2), 26, 90},
        {"gathering second bonus", curve(C::ResourceGathering, 10, 1000, 2), 51,
         110.0f * 1.5f * 1.3f},
        {"gathering third bonus", curve(C::ResourceGathering, 10, 1000, 2), 76,
         160.0f * 1.5f * 1.3f * 1.2f},
        {"income tier 1 table", curve(C::Farm_Chip_1_Income, 0, 1000, 0, 1), 10, 250},
        {"income tier 1 line", curve(C::Farm_Chip_1_Income, 0, 1000, 0, 1), 12, 350},
        {"income tier 2", curve(C::Farm_Chip_1_Income, 0, 1000, 0, 2), 3, 800},
        {"income tier 3", curve(C::Farm_Chip_1_Income, 0, 1000, 0, 3), 3, 3800},
        {"income tier 4", curve(C::Farm_Chip_1_Income, 0, 1000, 0, 4), 3, 6900},
        {"income other tier", curve(C::Farm_Chip_1_Income, 0, 1000, 0, 1.5f), 3, 11200},
        {"capacity tier 1 table", curve(C::Farm_Chip_1_Capacity, 0, 1000, 0, 1), 0, 10},
        {"capacity tier 1 line", curve(C::Farm_Chip_1_Capacity, 0, 1000, 0, 1), 11, 3500},
        {"capacity tier 2", curve(C::Farm_Chip_1_Capacity, 0, 1000, 0, 2), 3, 15000},
        {"capacity tier 4", curve(C::Farm_Chip_1_Capacity, 0, 1000, 0, 4), 1, 768000},
        {"capacity other tier", curve(C::Farm_Chip_1_Capacity, 0, 1000, 0, 9), 1, 6144000},
        // 32-bit integer arithmetic wraps: 2048000 x 1100 + 4096000
        {"capacity wraps", curve(C::Farm_Chip_1_Capacity, 0, 10000, 0, 9), 1100, -2038071296.0f},
    };
    Check(cases, Value);
}

// CalculateValue turns a negative level into 0 before it reaches a curve, but this function does
// not. The move speed line just runs on below level 1: 3 + (-1 - 1) = 1.
TEST(FormulaCalculator, CustomValueTakesNegativeLevelsWhenCalledDirectly) {
    engine::LogCapture log;
    EXPECT_EQ(FormulaCalculator::CalculateValueCustom(FormulaTypeCustom::Farm_Chip_1_Income, -1, 10,
                                                      0, 0, 0, 1),
              0);
    EXPECT_EQ(
        FormulaCalculator::CalculateValueCustom(FormulaTypeCustom::MoveSpeed, -1, 10, 3, 0, 0, 0),
        1);
}

// The listed costs replace the formula for levels 1 to 3. Above them the last listed cost grows by
// the multiplier, so level 5 is 600 x 2 x 2 = 2400. The initial value, 7, shows up just when the
// list isn't used.
void FirstLevels(Params& p) {
    p.type = FormulaType::ValueMultiplier;
    p.initialValue = 7;
    p.multiplier = 2;
    p.nonLinear = true;
    p.firstLevels = {100, 250, 600};
}

TEST(FormulaCalculator, CostFormulas) {
    using C = FormulaTypeCustom;
    // The default level is varied to show that costs ignore it: level 3 is 100 x 2^2 = 400 for
    // both 5 and 1. Costs also keep falling below level 1, so level 0 is 100 / 2 = 50, where the
    // value formula would stay at 100.
    auto multiplier = [](int defaultLevel) {
        return [=](Params& p) {
            p.type = FormulaType::ValueMultiplier;
            p.initialValue = 100;
            p.multiplier = 2;
            p.defaultLevel = defaultLevel;
        };
    };
    // Same helper as for the values, but it passes a multiplier in place of the additioner, since
    // that is what the gathering cost uses.
    auto curve = [](C c, float initialValue = 0, int maxlvl = 1000, float multiplier = 0,
                    float tier = 0) {
        return [=](Params& p) {
            Custom(p, c, initialValue);
            p.maxlvl = maxlvl;
            p.multiplier = multiplier;
            p.tier = tier;
        };
    };
    // Gathering costs double at 0, 25 and 50; with multiplier 1 the geometric part stays flat, so
    // the doubling shows alone, and with multiplier 2 level 3 is 10 x 2^3 = 80. The critical
    // chance cost reaches 10 x 1.5^5 = 75.9375 at its cap. The tentacle cost compounds by 1.1 per
    // level past entry 24, unlike the value tables. Its last entry is far beyond 32 bits, so it
    // must not be cut to an integer at the maximum level. Some expected values repeat the
    // formula's mix of float and double to match exactly.
    const std::vector<Case> cases = {
        {"additioner first level",
         [](Params& p) {
             p.initialValue = 100;
             p.additioner = 50;
         },
         1, 100},
        {"additioner second level",
         [](Params& p) {
             p.initialValue = 100;
             p.additioner = 50;
         },
         2, 150},
        {"multiplier level 1", multiplier(5), 1, 100},
        {"multiplier level 3", multiplier(5), 3, 400},
        {"multiplier level 3 any default", multiplier(1), 3, 400},
        {"multiplier level 0", multiplier(1), 0, 50},
        {"multiplier negative level is level 0", multiplier(1), -6, 50},
        {"first levels level 1", FirstLevels, 1, 100},
        {"first levels level 3", FirstLevels, 3, 600},
        {"first levels level 5", FirstLevels, 5, 2400},
        {"first levels ignored when off",
         [](Params& p) {
             // Without the list the plain formula applies, 7 x 2^2 = 28. An empty list has to give
             // the same result, as there is no last cost to grow from.
             FirstLevels(p);
             p.nonLinear = false;
         },
         3, 28},
        {"first levels not used at level 0", FirstLevels, 0, 3.5f},
        {"first levels empty",
         [](Params& p) {
             FirstLevels(p);
             p.firstLevels.clear();
         },
         3, 28},
        {"polynomial cost sums in float", FloatSum, 1, 0},
        {"polynomial is not rounded",
         [](Params& p) {
             p.type = FormulaType::Polynomial;
             p.X1 = 2.1f;
         },
         1, 2.1f},
        {"exponential",
         [](Params& p) {
             p.type = FormulaType::Exponential;
             p.A = 3;
             p.X1 = 2;
         },
         4, 48},
        {"black market integer tier 2",
         [](Params& p) {
             // As an integer the tier is 2, which has a factor of its own, also 2. The value side
             // gives 50 for the same 2.5.
             p.type = FormulaType::BlackMarket;
             p.tier = 2.5f;
         },
         0, 2},
        {"black market other tier",
         [](Params& p) {
             p.type = FormulaType::BlackMarket;
             p.tier = 6;
         },
         0, 50},
        {"logarithmic",
         [](Params& p) {
             p.type = FormulaType::Logarithmic;
             p.initialValue = 5;
             p.A = 2;
             p.logBase = 2;
         },
         8, 11},
        {"sigmoid",
         [](Params& p) {
             p.type = FormulaType::Sigmoid;
             p.maxValue = 1000;
         },
         50, 500},
        {"step function",
         [](Params& p) {
             // Level 7 has completed two widths, (7 - 1) / 3 = 2, so two steps of 5 are added.
             p.type = FormulaType::StepFunction;
             p.initialValue = 10;
             p.X1 = 5;
             p.X2 = 3;
         },
         7, 20},
        {"power law",
         [](Params& p) {
             p.type = FormulaType::PowerLaw;
             p.initialValue = 2;
             p.X1 = 3;
         },
         3, 54},
        {"set of values integer tier", [](Params& p) { Rows(p, &kRows, 2); }, 3, 30},
        {"set of values tier past the rows", [](Params& p) { Rows(p, &kRows, 5); }, 1, 10},
        {"set of values tier 0", [](Params& p) { Rows(p, &kRows, 0); }, 1, 1},
        {"unknown formula",
         [](Params& p) {
             p.type = static_cast<FormulaType>(-1);
             p.initialValue = 9;
         },
         3, 0},
        {"energy", curve(C::Energy, 10), 3, 10.0f * std::pow(1.2f, 2.0f)},
        {"durability", curve(C::Durability, 10), 3, 10.0f * std::pow(1.3f, 2.0f)},
        {"critical chance", curve(C::CriticalChance, 10), 0, 15},
        {"critical chance capped", curve(C::CriticalChance, 10), 80, 75.9375f},
        {"gathering doubles at 0", curve(C::ResourceGathering, 10, 1000, 1), 0, 20},
        {"gathering plain at 24", curve(C::ResourceGathering, 10, 1000, 1), 24, 10},
        {"gathering doubles at 25", curve(C::ResourceGathering, 10, 1000, 1), 25, 20},
        {"gathering plain at 26", curve(C::ResourceGathering, 10, 1000, 1), 26, 10},
        {"gathering doubles at 50", curve(C::ResourceGathering, 10, 1000, 1), 50, 20},
        {"gathering geometric", curve(C::ResourceGathering, 10, 1000, 2), 3, 80},
        {"farm tier 1 table", curve(C::Farm_Chip_1_Income, 0, 1000, 0, 1), 0, 20},
        {"farm tier 1 last entry", curve(C::Farm_Chip_1_Capacity, 0, 1000, 0, 1), 10, 1000},
        {"farm tier 1 above", curve(C::Farm_Chip_1_Income, 0, 1000, 0, 1), 12,
         static_cast<float>(1000.0 * static_cast<double>(std::pow(1.2f, 2.0f)))},
        {"farm other tier", curve(C::Farm_Chip_1_Capacity, 0, 1000, 0, 3), 5, 3000},
        {"tentacle first entry", curve(C::CacthingTentacle, 0, 100), 1, 200},
        {"tentacle last entry", curve(C::CacthingTentacle, 0, 100), 24, 8610000000000.0f},
        {"tentacle at max level is not truncated", curve(C::CacthingTentacle, 0, 10), 12,
         8610000000000.0f},
        {"tentacle extrapolates by 1.1", curve(C::CacthingTentacle, 0, 100), 26,
         static_cast<float>(static_cast<double>(std::pow(1.1f, 2.0f)) * 8610000000000.0)},
        {"tentacle level 0", curve(C::CacthingTentacle, 9), 0, 9, kOutOfRange},
        {"group attack", curve(C::GroupAttack, 0, 100), 8, 4200000000.0f},
        {"move speed cost is the one-entry table", curve(C::MoveSpeed, 5, 10), 1, 0},
        {"hp cost beyond the one entry", curve(C::HP, 5, 10), 4, 0},
        {"catching speed cost", curve(C::CathingSpeed, 5, 10), 10, 0},
        {"cargo cost", curve(C::Cargo, 5, 10), 2, 0},
        {"catching radius cost level 0", curve(C::CatchingRadius, 5, 10), 0, 5, kOutOfRange},
        {"unknown curve cost level 0", curve(static_cast<C>(99), 5, 10), 0, 5, kOutOfRange},
    };
    Check(cases, Cost);
}

// Levels 1, 2, 3 and so on cost 100, 150, 200, up to a maximum level of 10.
Params LinearCost() {
    Params p;
    p.initialValue = 100;
    p.additioner = 50;
    p.maxlvl = 10;
    return p;
}

// This calculation takes no market list, so p.list is left out here.
float TotalCost(const Params& p, int start, int target) {
    return FormulaCalculator::CalculateTotalCostToLevel(
        p.type, p.custom, start, target, p.maxlvl, p.nonLinear, &p.firstLevels, p.initialValue,
        p.multiplier, p.additioner, p.X3, p.X2, p.X1, p.A, p.defaultLevel, static_cast<int>(p.tier),
        p.logBase, p.midpoint, p.steepness, p.maxValue);
}

int MaxLevel(const Params& p, int current, float budget) {
    return FormulaCalculator::CalculateMaxLevelForBudget(
        p.type, p.custom, current, p.maxlvl, budget, p.nonLinear, &p.firstLevels, p.initialValue,
        p.multiplier, p.additioner, p.X3, p.X2, p.X1, p.A, p.defaultLevel, static_cast<int>(p.tier),
        p.logBase, p.midpoint, p.steepness, p.maxValue);
}

TEST(FormulaCalculator, TotalCostAddsTheLevelsAbove) {
    const Params p = LinearCost();
    // The starting level counts as owned, so the sum covers levels 2 and 3.
    EXPECT_EQ(TotalCost(p, 1, 3), 150 + 200);
    EXPECT_EQ(TotalCost(p, 3, 3), 0);
    // A target below the start gives 0, not a negative sum or a refund.
    EXPECT_EQ(TotalCost(p, 5, 2), 0);
}

// With the list in use, levels 1 to 3 would add up to 1 + 2 + 3 = 6. Without it each level of this
// formula costs 0.
TEST(FormulaCalculator, TotalCostIgnoresMarketLists) {
    Params p;
    Rows(p, &kRows, 1);
    EXPECT_EQ(TotalCost(p, 0, 3), 0);
}

// Levels are bought one by one while the rest of the budget covers the next. With 349, level 2
// takes 150 and leaves 199, one short of level 3; 350 is exactly enough, so an equal amount counts
// as affordable.
TEST(FormulaCalculator, MaxLevelForBudgetBuysWhileAffordable) {
    const Params p = LinearCost();
    EXPECT_EQ(MaxLevel(p, 1, 349), 2);
    EXPECT_EQ(MaxLevel(p, 1, 350), 3);
    EXPECT_EQ(MaxLevel(p, 1, 149.9f), 1);
    EXPECT_EQ(MaxLevel(p, 1, 1e9f), 10);
    EXPECT_EQ(MaxLevel(p, 10, 1e9f), 10);
    // A level already above the maximum is returned as it is, not pulled down to 10.
    EXPECT_EQ(MaxLevel(p, 12, 1e9f), 12);
}

// Each comparison with NaN is false, so the loop must be written to go on just when a cost is
// known to fit. Otherwise NaN would count as affordable and the rest of the budget would turn into
// NaN too.
TEST(FormulaCalculator, MaxLevelForBudgetStopsAtANaNCost) {
    Params p;
    p.type = FormulaType::Logarithmic;
    p.A = 1;
    p.logBase = 1;
    p.maxlvl = 10;
    EXPECT_EQ(MaxLevel(p, 0, 1e9f), 1);  // level 1 is free, level 2 costs NaN
}

// The two sides share some arguments: the maximum level, default level and tier come from the
// value parameters, so those set on the cost side have no effect. The list of first costs comes
// from the cost side.
float Roi(const Params& value, const Params& cost, int level) {
    return FormulaCalculator::CalculateROI(
        value.type, cost.type, value.custom, cost.custom, level, value.maxlvl, cost.nonLinear,
        &cost.firstLevels, value.initialValue, cost.initialValue, value.multiplier, cost.multiplier,
        value.additioner, cost.additioner, value.X3, value.X2, value.X1, value.A, cost.X3, cost.X2,
        cost.X1, cost.A, value.defaultLevel, static_cast<int>(value.tier), value.logBase,
        cost.logBase, value.midpoint, cost.midpoint, value.steepness, cost.steepness,
        value.maxValue, cost.maxValue);
}

TEST(FormulaCalculator, ReturnOnInvestmentOfTheNextLevel) {
    Params value;
    Additioner(value);  // 10 at level 2, 15 at level 3
    // This moves the same values down a level, to 10 at level 1 and 15 at level 2. The gain from
    // level 1 is then 5, set against the 150 that level 2 costs.
    value.defaultLevel = 1;
    const Params cost = LinearCost();
    EXPECT_EQ(Roi(value, cost, 1), 5.0f / 150.0f);
    Params free;
    // The next level costs nothing, so there is no quotient. The largest float stands in for it
    // and ranks above every other finite return.
    EXPECT_EQ(Roi(value, free, 1), std::numeric_limits<float>::max());
}

// The points run from x = 1 to the maximum level plus 1, and the step is the maximum level divided
// by the number of points less one. Each point keeps its unrounded x, while the height belongs to
// the rounded level. The last point thus lies one level above the maximum and is still evaluated.
TEST(FormulaCalculator, CurvePointsRoundXToTheNearestEvenLevel) {
    // step 1.5: x = 1, 2.5, 4 -> levels 1, 2 (half to even), 4
    const auto values = FormulaCalculator::GenerateValueCurvePoints(
        FormulaType::ValueAdditioner, FormulaTypeCustom::MoveSpeed, 3, 10, 0, 5, 0, 0, 0, 0, 1, 0,
        10, 50, 0.1f, 100, 3);
    ASSERT_EQ(values.size(), 3u);
    // The heights follow 10 + 5 per level above 1, so levels 1, 2 and 4 give 10, 15 and 25.
    EXPECT_EQ(values[0], glm::vec2(1, 10));
    EXPECT_EQ(values[1], glm::vec2(2.5f, 15));
    EXPECT_EQ(values[2], glm::vec2(4, 25));

    const std::vector<int> none;
    const auto costs = FormulaCalculator::GenerateCostCurvePoints(
        FormulaType::ValueMultiplier, FormulaTypeCustom::MoveSpeed, 5, false, &none, 100, 2, 0, 0,
        0, 0, 0, 1, 0, 10, 50, 0.1f, 100, 3);
    ASSERT_EQ(costs.size(), 3u);  // step 2.5: x = 1, 3.5, 6 -> levels 1, 4, 6
    // Level 4 costs 100 x 2^3 = 800 and level 6 costs 100 x 2^5 = 3200.
    EXPECT_EQ(costs[1], glm::vec2(3.5f, 800));
    EXPECT_EQ(costs[2], glm::vec2(6, 3200));
    // Asking for no points gives an empty list, with no step to work out.
    EXPECT_TRUE(FormulaCalculator::GenerateCostCurvePoints(
                    FormulaType::ValueMultiplier, FormulaTypeCustom::MoveSpeed, 5, false, &none,
                    100, 2, 0, 0, 0, 0, 0, 1, 0, 10, 50, 0.1f, 100, 0)
                    .empty());
}

TEST(FormulaCalculator, InfiniteInputsGiveNumbersNotCrashes) {
    Params p;
    p.type = FormulaType::ValueMultiplier;
    p.initialValue = 1;
    p.multiplier = kInf;
    EXPECT_EQ(Value(p, 3), kInf);
    EXPECT_EQ(Value(p, 1), 1);  // the power 0 of anything is 1
}

}  // namespace
