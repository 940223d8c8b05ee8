/*
 * Evaluates upgrade curves: a formula type and its parameters turn a level into a value or a cost.
 * CalculateValue and CalculateCost raise negative levels to 0 and then pick a helper; several
 * helpers serve both sides, while the custom curves split into CalculateValueCustom and
 * CustomCost, which take their level tables from FormulaTables. The totals, the budget search, the
 * return ratio and the curve points are all built by calling those two again for each level
 * needed. No state is kept here between calls, so the same arguments and tables give the same
 * result.
 */
#include "game/progression/formula_calculator.h"

#include <cmath>
#include <cstddef>
#include <limits>
#include <span>

#include "engine/core/log.h"
#include "game/progression/formula_tables.h"
#include "game/progression/number_rules.h"

using NumberRules::Add32;
using NumberRules::Mul32;
using NumberRules::RoundHalfEven;
using NumberRules::Sub32;
using NumberRules::ToInt32;

namespace {

// Serves custom types that have no table of their own. Every level from 1 up then gives 0, because
// the growth past the table multiplies this single 0.
constexpr double kOneEntryTable[] = {0.0};

// Takes 64 bits so that callers can pass level differences without narrowing them first. Above
// 16777216 a float cannot hold every whole number, so larger results may lose their lowest digits.
float F(std::int64_t whole) {
    return static_cast<float>(whole);
}

// Negative levels count as level 0.
std::int32_t LevelOf(std::int32_t currentlvl) {
    // Keeps the table lookups and powers further down from seeing a negative level.
    return currentlvl >= 0 ? currentlvl : 0;
}

// Turns 2.5 into 2 and 3.5 into 4. The result stays in floating point, so it is not held to the
// 32-bit integer range.
float RoundToFloat(float value) {
    return static_cast<float>(RoundHalfEven(static_cast<double>(value)));
}

// Logarithm of `value` to `base` in 64-bit; bases 0, 1 and +infinity have none.
double LogToBase(double value, double base) {
    if (std::isnan(value)) return value;
    if (std::isnan(base)) return base;
    // The logarithm of 1 is 0, and the division at the end would divide by it.
    if (base == 1.0) return std::numeric_limits<double>::quiet_NaN();
    // The logarithm of 0 or infinity is itself infinite, and dividing an ordinary value's
    // logarithm by it would give a plausible 0; NaN marks the base as unusable instead. A value of
    // exactly 1 is let through, since its logarithm is 0 for these bases too.
    if (value != 1.0 && (base == 0.0 || base == std::numeric_limits<double>::infinity())) {
        return std::numeric_limits<double>::quiet_NaN();
    }
    return std::log(value) / std::log(base);
}

// The market-level multiplier of BlackMarket.
float BlackMarketMultiplier(float tier) {
    // The comparisons are exact, so a tier between two whole numbers, such as 2.5, falls through
    // to 50, as do 0 and 6. These numbers are repeated in the integer overload, and a change
    // belongs in both.
    if (tier == 1.0f) return 1;
    if (tier == 2.0f) return 2;
    if (tier == 3.0f) return 5;
    if (tier == 4.0f) return 15;
    if (tier == 5.0f) return 25;
    return 50;
}

// The cost side picks the multiplier by the whole market level.
float BlackMarketMultiplier(std::int32_t tier) {
    switch (tier) {
        case 1:
            return 1;
        case 2:
            return 2;
        case 3:
            return 5;
        case 4:
            return 15;
        case 5:
            return 25;
        // Taken by tiers above 5 and also by 0 and negative tiers.
        default:
            return 50;
    }
}

// The power is taken of the level plus one, so level 0 already yields the multiplier itself. Level
// 31 with multiplier 5 gives 32 to the power 0.8, which is 16, times 5: 80.
float BlackMarket(std::int32_t L, float multiplier) {
    return RoundToFloat(std::pow(F(Add32(L, 1)), 0.8f) * multiplier);
}

// Levels 0 and 1 return initialValue without looking at the base, which also avoids the logarithm
// of 0. With initialValue 5, A 10 and base 2, level 8 gives 5 + 10 * 3 = 35.
float Logarithmic(std::int32_t L, float initialValue, float A, float logBase) {
    if (L < 2) return initialValue;
    return initialValue + A * static_cast<float>(LogToBase(L, logBase));
}

// Half of maxValue is reached where the level equals midpoint: with midpoint 50 and maxValue 200,
// level 50 gives 100. For a positive maxValue, a positive steepness makes the curve rise toward it
// and a negative one makes it fall.
float Sigmoid(std::int32_t L, float midpoint, float steepness, float maxValue) {
    return maxValue / (1.0f + std::exp((F(L) - midpoint) * -steepness));
}

// Adds X1 once for each full X2 levels after level 1. With X2 at 10, levels 1 to 10 give
// initialValue, level 11 adds one X1 and level 21 adds two; level 0 floors to -1 step and gives
// one X1 less.
float StepFunction(std::int32_t L, float initialValue, float X1, float X2) {
    const float steps = std::floor(F(std::int64_t{L} - 1) / X2);
    return initialValue + X1 * F(ToInt32(steps));
}

// D is the distance above the default level. At or below the default the result stays at
// initialValue and nothing is subtracted; initialValue 10 with 2 per level and D of 3 gives 16.
float ValueAdditioner(std::int64_t D, float initialValue, float valueAdditioner) {
    return D > 0 ? initialValue + F(D) * valueAdditioner : initialValue;
}

// The SetOfValues rule: `row` is the market level's row index before clamping.
float MarketListEntry(const MarketLevelList* list, std::int64_t row, std::int64_t D) {
    if (list == nullptr || list->empty()) return 0;
    const auto rows = static_cast<std::int64_t>(list->size());
    // The row is held inside the list at both ends. With two rows, market level 5 asks for row 4
    // and gets row 1, while market level 0 asks for row -1 and gets row 0.
    if (row < 0) row = 0;
    if (row > rows - 1) row = rows - 1;
    const std::vector<float>& entries = (*list)[static_cast<std::size_t>(row)];
    // Unlike the row, a negative D is not moved to the first entry: a level below the default
    // yields 0. Past the end the last entry repeats, so with three entries a D of 7 reads index 2.
    if (entries.empty() || D < 0) return 0;
    const auto last = static_cast<std::int64_t>(entries.size()) - 1;
    return entries[static_cast<std::size_t>(D < last ? D : last)];
}

// Level 1 reads index 0. The maximum is tested before the lookup, so at the maximum level the last
// entry is returned as a whole number even when the table is longer than maxlvl. Between the
// table's end and the maximum, each level adds 5 percent of the last entry: with ten entries,
// level 12 gives 1.1 times the last.
float ValueTableRule(std::span<const double> table, std::int32_t lvl, std::int32_t maxlvl,
                     float initialValue) {
    const auto n = static_cast<std::int64_t>(table.size());
    if (lvl < 1) {
        engine::Log::Error("Level out of range.");
        return initialValue;
    }
    if (lvl >= maxlvl) return F(ToInt32(table[table.size() - 1]));
    if (n == 0) {
        engine::Log::Error("Error of the value calculation, please check Formula Type Custom");
        return 0;
    }
    if (lvl <= n) return static_cast<float>(table[static_cast<std::size_t>(lvl - 1)]);
    const float factor = 1.0f + 0.05f * F(lvl - n);
    return static_cast<float>(static_cast<double>(factor) * table[table.size() - 1]);
}

// Same order of checks as ValueTableRule, with two differences: the entry returned at the maximum
// level keeps its fraction, and growth past the table compounds by 10 percent a level. With ten
// entries, level 12 gives 1.21 times the last.
float CostTableRule(std::span<const double> table, std::int32_t L, std::int32_t maxlvl,
                    float initialValue) {
    const auto n = static_cast<std::int64_t>(table.size());
    if (L < 1) {
        engine::Log::Error("Level out of range.");
        return initialValue;
    }
    if (L >= maxlvl) return static_cast<float>(table[table.size() - 1]);
    if (n == 0) {
        engine::Log::Error("Error of the cost calculation, please check Formula Type Custom");
        return 0;
    }
    if (L <= n) return static_cast<float>(table[static_cast<std::size_t>(L - 1)]);
    const float factor = std::pow(1.1f, F(L - n));
    return static_cast<float>(static_cast<double>(factor) * table[table.size() - 1]);
}

// Tier-1 farm-chip value: table by level from 0, then a straight line of `step` per level.
float FarmChipTier1Value(const std::array<double, 11>& table, std::int32_t lvl, int step) {
    // Guards the index below. Levels that come through CalculateValue are already 0 or more.
    if (lvl < 0) return 0;
    if (lvl <= 10) return static_cast<float>(table[static_cast<std::size_t>(lvl)]);
    // With a step of 50, level 12 gives the level-10 entry plus 100.
    return static_cast<float>(table[10] + static_cast<double>(std::int64_t{lvl} - 10) * step);
}

// Tier 1 alone uses a table; the others are straight lines in the level, so tier 2 at level 10
// gives 100 * 10 + 500 = 1500. A tier that is not exactly 1, 2, 3 or 4 takes the last line.
float FarmChipIncome(std::int32_t lvl, float tier) {
    if (tier == 1.0f) return FarmChipTier1Value(kFarmChipTier1Income, lvl, 50);
    if (tier == 2.0f) return F(Add32(Mul32(100, lvl), 500));
    if (tier == 3.0f) return F(Add32(Mul32(200, lvl), 3200));
    if (tier == 4.0f) return F(Add32(Mul32(300, lvl), 6000));
    return F(Add32(Mul32(400, lvl), 10000));
}

// Chooses by tier just as FarmChipIncome does, so the two need to stay in step. Tier 3 at level 2
// gives 32000 * 2 + 64000 = 128000.
float FarmChipCapacity(std::int32_t lvl, float tier) {
    if (tier == 1.0f) return FarmChipTier1Value(kFarmChipTier1Capacity, lvl, 500);
    if (tier == 2.0f) return F(Add32(Mul32(3000, lvl), 6000));
    if (tier == 3.0f) return F(Add32(Mul32(32000, lvl), 64000));
    if (tier == 4.0f) return F(Add32(Mul32(256000, lvl), 512000));
    return F(Add32(Mul32(2048000, lvl), 4096000));
}

float FarmChipCost(std::int32_t L, std::int32_t tier) {
    const std::array<double, 11>& costs = FormulaTables::Get().farmChipTier1Costs;
    // Outside tier 1 the cost is linear in the level and scaled by the tier less one: level 5 at
    // tier 3 costs (500 + 1000) * 2 = 3000.
    if (tier != 1) return F(Mul32(Add32(Mul32(100, L), 1000), Sub32(tier, 1)));
    // The level is the index here, starting at 0, and relies on CalculateCost having removed
    // negative levels.
    if (L <= 10) return static_cast<float>(costs[static_cast<std::size_t>(L)]);
    // Each level past 10 costs 20 percent more than the one before, so level 12 costs 1.44 times
    // the level-10 entry.
    return static_cast<float>(costs[10] * static_cast<double>(std::pow(1.2f, F(L - 10))));
}

float CustomCost(FormulaTypeCustom custom, std::int32_t L, std::int32_t maxlvl, float initialValue,
                 float valueMultiplier, std::int32_t tier) {
    const FormulaTables& tables = FormulaTables::Get();
    switch (custom) {
        case FormulaTypeCustom::Energy:
            return initialValue * std::pow(1.2f, F(std::int64_t{L} - 1));
        case FormulaTypeCustom::Durability:
            return initialValue * std::pow(1.3f, F(std::int64_t{L} - 1));
        case FormulaTypeCustom::CriticalChance: {
            // The cost follows a chance capped at 50 and worked out from the initialValue given
            // here. A chance of 20 multiplies initialValue by 1.5 squared, 2.25; from the cap on,
            // the factor stays at 1.5 to the fifth, about 7.59.
            const float chance = 0.5f * F(L) + initialValue;
            const float capped = chance < 50.0f ? chance : 50.0f;
            return initialValue * std::pow(1.5f, capped / 10.0f);
        }
        case FormulaTypeCustom::ResourceGathering: {
            const float cost = initialValue * std::pow(valueMultiplier, F(L));
            // Levels 25, 50, 75 and so on cost double. Level 0 also leaves no remainder and is
            // doubled.
            return L % 25 == 0 ? cost * 2.0f : cost;
        }
        case FormulaTypeCustom::Farm_Chip_1_Income:
        case FormulaTypeCustom::Farm_Chip_1_Capacity:
            return FarmChipCost(L, tier);
        case FormulaTypeCustom::CacthingTentacle:
            return CostTableRule(tables.costCatchingTentacles, L, maxlvl, initialValue);
        case FormulaTypeCustom::GroupAttack:
            return CostTableRule(tables.costGroupAttack, L, maxlvl, initialValue);
        // Custom types without a cost curve of their own cost 0 from level 1 up; level 0 logs an
        // error and gives initialValue.
        default:
            return CostTableRule(kOneEntryTable, L, maxlvl, initialValue);
    }
}

float ValueMultiplierCost(std::int32_t currentlvl, std::int32_t L, bool nonLinearCostMultiplier,
                          const std::vector<std::int32_t>* firstLevelsValues, float initialValue,
                          float valueMultiplier) {
    // Testing the level before clamping for at least 1 keeps the index L - 1 valid. Without a
    // usable list, the plain curve at the end applies.
    if (nonLinearCostMultiplier && firstLevelsValues != nullptr && !firstLevelsValues->empty() &&
        currentlvl >= 1) {
        const auto n = static_cast<std::int64_t>(firstLevelsValues->size());
        if (L <= n) return F((*firstLevelsValues)[static_cast<std::size_t>(L - 1)]);
        // The list's last cost carries on as the new base: with 10, 20, 40 and a multiplier of 2,
        // level 5 costs 40 * 2 * 2 = 160.
        return F(firstLevelsValues->back()) * std::pow(valueMultiplier, F(L - n));
    }
    // The exponent counts from level 1 and ignores the default level, unlike the value side. Level
    // 1 costs exactly initialValue.
    return initialValue * std::pow(valueMultiplier, F(std::int64_t{L} - 1));
}

}  // namespace

float FormulaCalculator::CalculateValue(
    FormulaType formulaType, FormulaTypeCustom formulaTypeCustom, std::int32_t currentlvl,
    std::int32_t maxlvl, float initialValue, float valueMultiplier, float valueAdditioner, float X3,
    float X2, float X1, float A, std::int32_t defaultLevel, float tier, float logBase,
    float midpoint, float steepness, float maxValue,
    const MarketLevelList* valuesListByMarketLevel) {
    const std::int32_t L = LevelOf(currentlvl);
    // Widened before subtracting, so no pair of 32-bit levels can overflow.
    const std::int64_t D = std::int64_t{L} - defaultLevel;
    switch (formulaType) {
        case FormulaType::ValueAdditioner:
            return ValueAdditioner(D, initialValue, valueAdditioner);
        case FormulaType::ValueMultiplier:
            // The exponent never drops below 0, so levels up to the default return initialValue.
            // With initialValue 100, multiplier 1.5 and default level 1, level 3 gives 225.
            return initialValue * std::pow(valueMultiplier, F(D > 0 ? D : 0));
        case FormulaType::Polynomial:
            // Rounded up here, whereas CalculateCost returns the same polynomial with its
            // fraction.
            return std::ceil(std::pow(F(L), 3.0f) * X3 + (F(L) * F(L)) * X2 + F(L) * X1 + A);
        case FormulaType::Exponential:
            return A * std::pow(F(L), X1);
        case FormulaType::Custom:
            return CalculateValueCustom(formulaTypeCustom, L, maxlvl, initialValue, valueMultiplier,
                                        valueAdditioner, tier);
        case FormulaType::BlackMarket:
            return BlackMarket(L, BlackMarketMultiplier(tier));
        case FormulaType::Logarithmic:
            return Logarithmic(L, initialValue, A, logBase);
        case FormulaType::Sigmoid:
            return Sigmoid(L, midpoint, steepness, maxValue);
        case FormulaType::StepFunction:
            return StepFunction(L, initialValue, X1, X2);
        case FormulaType::PowerLaw:
            return initialValue * std::pow(F(L), X1);
        case FormulaType::SetOfValues: {
            // Market levels count from 1 and rows from 0. A fractional tier is floored first, so
            // 2.7 reads row 1.
            const std::int64_t row = std::int64_t{ToInt32(std::floor(tier))} - 1;
            return MarketListEntry(valuesListByMarketLevel, row, D);
        }
    }
    // Reached only when formulaType holds a number that matches none of the cases.
    return 0;
}

// Does not clamp the level itself; CalculateValue hands it one that is already 0 or more.
float FormulaCalculator::CalculateValueCustom(FormulaTypeCustom formulaTypeCustom, std::int32_t lvl,
                                              std::int32_t maxlvl, float initialValue,
                                              float /*valueMultiplier*/, float valueAdditioner,
                                              float tier) {
    const FormulaTables& tables = FormulaTables::Get();
    const std::int64_t level = lvl;
    switch (formulaTypeCustom) {
        case FormulaTypeCustom::MoveSpeed:
            // Three straight pieces, of which only the first depends on initialValue. Whatever
            // that is, level 16 gives 30.5, level 60 gives 52.5 and level 61 gives 52.7.
            if (lvl <= 15) return initialValue + F(level - 1);
            if (lvl <= 60) return 30.0f + 0.5f * F(level - 15);
            return 52.5f + 0.2f * F(level - 60);
        case FormulaTypeCustom::CathingSpeed:
            return ValueTableRule(tables.valuesCatchingSpeed, lvl, maxlvl, initialValue);
        case FormulaTypeCustom::Cargo:
            return ValueTableRule(tables.valuesCargo, lvl, maxlvl, initialValue);
        case FormulaTypeCustom::CatchingRadius:
            return ValueTableRule(tables.valuesCatchingRadius, lvl, maxlvl, initialValue);
        case FormulaTypeCustom::HP:
            return ValueTableRule(tables.valuesHP, lvl, maxlvl, initialValue);
        case FormulaTypeCustom::Energy:
            // The gain per level is 10, then 5, then 2. On top of initialValue, level 20 has 190,
            // level 21 has 205, level 50 has 350 and level 51 has 352.
            if (lvl <= 20) return initialValue + F(Sub32(Mul32(10, lvl), 10));
            if (lvl <= 50) return (initialValue + 200.0f) + F(Sub32(Mul32(5, lvl), 100));
            return (initialValue + 350.0f) + F(Sub32(Mul32(2, lvl), 100));
        case FormulaTypeCustom::Durability: {
            // Each doubling of the level adds half of initialValue: level 1 gives initialValue,
            // level 4 gives twice as much.
            const auto logOfLevel = static_cast<float>(std::log2(static_cast<double>(lvl)));
            return RoundToFloat((0.5f * logOfLevel + 1.0f) * initialValue);
        }
        case FormulaTypeCustom::CriticalChance: {
            const float chance = 0.5f * F(lvl) + initialValue;
            return chance < 50.0f ? chance : 50.0f;
        }
        case FormulaTypeCustom::ResourceGathering: {
            float value = initialValue + F(level - 1) * valueAdditioner;
            // The boosts stack and act on the whole value, which therefore jumps at 26, 51 and 76.
            // From level 76 on it is 1.5 * 1.3 * 1.2 = 2.34 times the linear amount.
            if (lvl >= 26) value *= 1.5f;
            if (lvl >= 51) value *= 1.3f;
            if (lvl >= 76) value *= 1.2f;
            return value;
        }
        case FormulaTypeCustom::Farm_Chip_1_Income:
            return FarmChipIncome(lvl, tier);
        case FormulaTypeCustom::Farm_Chip_1_Capacity:
            return FarmChipCapacity(lvl, tier);
        default:  // CacthingTentacle, GroupAttack and unknown curves
            return ValueTableRule(kOneEntryTable, lvl, maxlvl, initialValue);
    }
}

// Runs parallel to CalculateValue and shares its simpler helpers, so a change to one of those
// moves values and costs alike. Here the tier is a whole number, and the result is the price of
// reaching currentlvl, which is why callers pass the level above the present one.
float FormulaCalculator::CalculateCost(FormulaType formulaType, FormulaTypeCustom formulaTypeCustom,
                                       std::int32_t currentlvl, std::int32_t maxlvl,
                                       bool nonLinearCostMultiplier,
                                       const std::vector<std::int32_t>* firstLevelsValues,
                                       float initialValue, float valueMultiplier,
                                       float valueAdditioner, float X3, float X2, float X1, float A,
                                       std::int32_t defaultLevel, std::int32_t tier, float logBase,
                                       float midpoint, float steepness, float maxValue,
                                       const MarketLevelList* costsListByMarketLevel) {
    const std::int32_t L = LevelOf(currentlvl);
    const std::int64_t D = std::int64_t{L} - defaultLevel;
    switch (formulaType) {
        case FormulaType::ValueAdditioner:
            return ValueAdditioner(D, initialValue, valueAdditioner);
        case FormulaType::ValueMultiplier:
            return ValueMultiplierCost(currentlvl, L, nonLinearCostMultiplier, firstLevelsValues,
                                       initialValue, valueMultiplier);
        case FormulaType::Polynomial:
            return std::pow(F(L), 3.0f) * X3 + (F(L) * F(L)) * X2 + F(L) * X1 + A;
        case FormulaType::Exponential:
            return A * std::pow(F(L), X1);
        case FormulaType::Custom:
            return CustomCost(formulaTypeCustom, L, maxlvl, initialValue, valueMultiplier, tier);
        case FormulaType::BlackMarket:
            return BlackMarket(L, BlackMarketMultiplier(tier));
        case FormulaType::Logarithmic:
            return Logarithmic(L, initialValue, A, logBase);
        case FormulaType::Sigmoid:
            return Sigmoid(L, midpoint, steepness, maxValue);
        case FormulaType::StepFunction:
            return StepFunction(L, initialValue, X1, X2);
        case FormulaType::PowerLaw:
            return initialValue * std::pow(F(L), X1);
        case FormulaType::SetOfValues:
            return MarketListEntry(costsListByMarketLevel, std::int64_t{tier} - 1, D);
    }
    return 0;
}

float FormulaCalculator::CalculateTotalCostToLevel(
    FormulaType formulaType, FormulaTypeCustom formulaTypeCustom, std::int32_t startLevel,
    std::int32_t targetLevel, std::int32_t maxLevel, bool nonLinearCostMultiplier,
    const std::vector<std::int32_t>* firstLevelsValues, float initialValue, float valueMultiplier,
    float valueAdditioner, float X3, float X2, float X1, float A, std::int32_t defaultLevel,
    std::int32_t tier, float logBase, float midpoint, float steepness, float maxValue) {
    float total = 0;
    // The start level counts as already paid: from 3 to 5, the costs of 4 and 5 are added. A
    // target at or below the start gives 0. maxLevel shapes the single costs but does not end the
    // loop; the 64-bit counter lets it end even at the largest 32-bit target.
    for (std::int64_t k = std::int64_t{startLevel} + 1; k <= targetLevel; ++k) {
        total += CalculateCost(formulaType, formulaTypeCustom, static_cast<std::int32_t>(k),
                               maxLevel, nonLinearCostMultiplier, firstLevelsValues, initialValue,
                               valueMultiplier, valueAdditioner, X3, X2, X1, A, defaultLevel, tier,
                               logBase, midpoint, steepness, maxValue);
    }
    return total;
}

std::int32_t FormulaCalculator::CalculateMaxLevelForBudget(
    FormulaType formulaType, FormulaTypeCustom formulaTypeCustom, std::int32_t currentLevel,
    std::int32_t maxLevel, float budget, bool nonLinearCostMultiplier,
    const std::vector<std::int32_t>* firstLevelsValues, float initialValue, float valueMultiplier,
    float valueAdditioner, float X3, float X2, float X1, float A, std::int32_t defaultLevel,
    std::int32_t tier, float logBase, float midpoint, float steepness, float maxValue) {
    std::int32_t level = currentLevel;
    while (level < maxLevel) {
        // Level + 1 cannot overflow, because level is below maxLevel here. With a budget of 100
        // and costs of 30, 40 and 50, two levels are bought and 30 is left over. Costs of 0 let
        // the climb run on to maxLevel.
        const float cost = CalculateCost(
            formulaType, formulaTypeCustom, level + 1, maxLevel, nonLinearCostMultiplier,
            firstLevelsValues, initialValue, valueMultiplier, valueAdditioner, X3, X2, X1, A,
            defaultLevel, tier, logBase, midpoint, steepness, maxValue);
        if (!(budget >= cost)) break;  // a NaN cost stops too
        budget -= cost;
        ++level;
    }
    return level;
}

// Value gained by the next level per unit of its cost. A value going from 10 to 14 for a cost of 8
// gives 0.5. Both sides share the default level, maximum and tier, while the other parameters come
// in separate value and cost sets.
float FormulaCalculator::CalculateROI(
    FormulaType valueFormulaType, FormulaType costFormulaType,
    FormulaTypeCustom valueFormulaTypeCustom, FormulaTypeCustom costFormulaTypeCustom,
    std::int32_t currentLevel, std::int32_t maxLevel, bool nonLinearCostMultiplier,
    const std::vector<std::int32_t>* firstLevelsCosts, float initialValue, float initialCost,
    float valueMultiplier, float costMultiplier, float valueAdditioner, float costAdditioner,
    float vX3, float vX2, float vX1, float vA, float cX3, float cX2, float cX1, float cA,
    std::int32_t defaultLevel, std::int32_t tier, float valueLogBase, float costLogBase,
    float valueMidpoint, float costMidpoint, float valueSteepness, float costSteepness,
    float valueMax, float costMax) {
    const std::int32_t next = Add32(currentLevel, 1);
    auto value = [&](std::int32_t level) {
        return CalculateValue(valueFormulaType, valueFormulaTypeCustom, level, maxLevel,
                              initialValue, valueMultiplier, valueAdditioner, vX3, vX2, vX1, vA,
                              defaultLevel, F(tier), valueLogBase, valueMidpoint, valueSteepness,
                              valueMax);
    };
    const float a = value(currentLevel);
    const float b = value(next);
    const float c = CalculateCost(costFormulaType, costFormulaTypeCustom, next, maxLevel,
                                  nonLinearCostMultiplier, firstLevelsCosts, initialCost,
                                  costMultiplier, costAdditioner, cX3, cX2, cX1, cA, defaultLevel,
                                  tier, costLogBase, costMidpoint, costSteepness, costMax);
    // A free level has no finite ratio, so it ranks above every other result. A NaN cost does not
    // match this test and makes the ratio NaN.
    if (c <= 0) return std::numeric_limits<float>::max();
    return (b - a) / c;
}

namespace {

// x runs from 1 in steps of maxLevel / (numPoints - 1); each is evaluated at its nearest level.
template <class Evaluate>
std::vector<glm::vec2> CurvePoints(std::int32_t maxLevel, std::int32_t numPoints,
                                   Evaluate evaluate) {
    std::vector<glm::vec2> points;
    if (numPoints <= 0) return points;
    points.reserve(static_cast<std::size_t>(numPoints));
    // With maxLevel 10 and five points the step is 2.5, and x takes 1, 3.5, 6, 8.5 and 11; the
    // last x is maxLevel + 1.
    const float step = F(maxLevel) / F(std::int64_t{numPoints} - 1);
    for (std::int32_t i = 0; i < numPoints; ++i) {
        const float x = step * F(i) + 1.0f;
        // Halves go to the even level, so 3.5 is evaluated at 4 and 8.5 at 8. The point keeps the
        // unrounded x, so the points stay evenly spaced while neighbours may share a level.
        const std::int32_t level = ToInt32(RoundHalfEven(x));
        points.emplace_back(x, evaluate(level));
    }
    return points;
}

}  // namespace

// The lambda fixes every parameter except the level, so each point comes from the same
// CalculateValue that the game values use.
std::vector<glm::vec2> FormulaCalculator::GenerateValueCurvePoints(
    FormulaType formulaType, FormulaTypeCustom formulaTypeCustom, std::int32_t maxLevel,
    float initialValue, float valueMultiplier, float valueAdditioner, float X3, float X2, float X1,
    float A, std::int32_t defaultLevel, float tier, float logBase, float midpoint, float steepness,
    float maxValue, std::int32_t numPoints) {
    return CurvePoints(maxLevel, numPoints, [&](std::int32_t level) {
        return CalculateValue(formulaType, formulaTypeCustom, level, maxLevel, initialValue,
                              valueMultiplier, valueAdditioner, X3, X2, X1, A, defaultLevel, tier,
                              logBase, midpoint, steepness, maxValue);
    });
}

// Takes the cost path for each point, including the list of first costs when
// nonLinearCostMultiplier is set.
std::vector<glm::vec2> FormulaCalculator::GenerateCostCurvePoints(
    FormulaType formulaType, FormulaTypeCustom formulaTypeCustom, std::int32_t maxLevel,
    bool nonLinearCostMultiplier, const std::vector<std::int32_t>* firstLevelsValues,
    float initialValue, float valueMultiplier, float valueAdditioner, float X3, float X2, float X1,
    float A, std::int32_t defaultLevel, std::int32_t tier, float logBase, float midpoint,
    float steepness, float maxValue, std::int32_t numPoints) {
    return CurvePoints(maxLevel, numPoints, [&](std::int32_t level) {
        return CalculateCost(formulaType, formulaTypeCustom, level, maxLevel,
                             nonLinearCostMultiplier, firstLevelsValues, initialValue,
                             valueMultiplier, valueAdditioner, X3, X2, X1, A, defaultLevel, tier,
                             logBase, midpoint, steepness, maxValue);
    });
}
