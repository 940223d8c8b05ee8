#pragma once
// Values and upgrade costs of upgradeable properties as pure functions of their authored
// parameters and a level. Arithmetic is 32-bit float with single-precision powers; logarithms
// are taken in 64-bit; whole numbers come from NumberRules. Bad parameters never throw: every
// case gives a number, a few log an error.
#include <cstdint>
#include <vector>

#include <glm/vec2.hpp>

#include "game/progression/formula_type.h"

// Rows of values by market level; the first entry of a row belongs to the default level.
using MarketLevelList = std::vector<std::vector<float>>;

class FormulaCalculator {
public:
    FormulaCalculator() = delete;

    // `valuesListByMarketLevel` may be null (no list).
    static float CalculateValue(FormulaType formulaType, FormulaTypeCustom formulaTypeCustom,
                                std::int32_t currentlvl, std::int32_t maxlvl, float initialValue,
                                float valueMultiplier, float valueAdditioner, float X3, float X2,
                                float X1, float A, std::int32_t defaultLevel, float tier,
                                float logBase, float midpoint, float steepness, float maxValue,
                                const MarketLevelList* valuesListByMarketLevel = nullptr);

    // `valueMultiplier` is accepted and not read.
    static float CalculateValueCustom(FormulaTypeCustom formulaTypeCustom, std::int32_t currentlvl,
                                      std::int32_t maxlvl, float initialValue,
                                      float valueMultiplier, float valueAdditioner, float tier);

    // `firstLevelsValues` and `costsListByMarketLevel` may be null.
    static float CalculateCost(FormulaType formulaType, FormulaTypeCustom formulaTypeCustom,
                               std::int32_t currentlvl, std::int32_t maxlvl,
                               bool nonLinearCostMultiplier,
                               const std::vector<std::int32_t>* firstLevelsValues,
                               float initialValue, float valueMultiplier, float valueAdditioner,
                               float X3, float X2, float X1, float A, std::int32_t defaultLevel,
                               std::int32_t tier, float logBase, float midpoint, float steepness,
                               float maxValue,
                               const MarketLevelList* costsListByMarketLevel = nullptr);

    // Sum of the costs of levels startLevel + 1 .. targetLevel, added in that order.
    static float CalculateTotalCostToLevel(
        FormulaType formulaType, FormulaTypeCustom formulaTypeCustom, std::int32_t startLevel,
        std::int32_t targetLevel, std::int32_t maxLevel, bool nonLinearCostMultiplier,
        const std::vector<std::int32_t>* firstLevelsValues, float initialValue,
        float valueMultiplier, float valueAdditioner, float X3, float X2, float X1, float A,
        std::int32_t defaultLevel, std::int32_t tier, float logBase, float midpoint,
        float steepness, float maxValue);

    // The highest level reached by buying one level after another from currentLevel.
    static std::int32_t CalculateMaxLevelForBudget(
        FormulaType formulaType, FormulaTypeCustom formulaTypeCustom, std::int32_t currentLevel,
        std::int32_t maxLevel, float budget, bool nonLinearCostMultiplier,
        const std::vector<std::int32_t>* firstLevelsValues, float initialValue,
        float valueMultiplier, float valueAdditioner, float X3, float X2, float X1, float A,
        std::int32_t defaultLevel, std::int32_t tier, float logBase, float midpoint,
        float steepness, float maxValue);

    // Value gained per unit of cost by the next level; the largest float when that level is free.
    static float CalculateROI(FormulaType valueFormulaType, FormulaType costFormulaType,
                              FormulaTypeCustom valueFormulaTypeCustom,
                              FormulaTypeCustom costFormulaTypeCustom, std::int32_t currentLevel,
                              std::int32_t maxLevel, bool nonLinearCostMultiplier,
                              const std::vector<std::int32_t>* firstLevelsCosts, float initialValue,
                              float initialCost, float valueMultiplier, float costMultiplier,
                              float valueAdditioner, float costAdditioner, float vX3, float vX2,
                              float vX1, float vA, float cX3, float cX2, float cX1, float cA,
                              std::int32_t defaultLevel, std::int32_t tier, float valueLogBase,
                              float costLogBase, float valueMidpoint, float costMidpoint,
                              float valueSteepness, float costSteepness, float valueMax,
                              float costMax);

    // numPoints points (x, value at x rounded to a level), x running from 1 in equal steps.
    static std::vector<glm::vec2> GenerateValueCurvePoints(
        FormulaType formulaType, FormulaTypeCustom formulaTypeCustom, std::int32_t maxLevel,
        float initialValue, float valueMultiplier, float valueAdditioner, float X3, float X2,
        float X1, float A, std::int32_t defaultLevel, float tier, float logBase, float midpoint,
        float steepness, float maxValue, std::int32_t numPoints);

    static std::vector<glm::vec2> GenerateCostCurvePoints(
        FormulaType formulaType, FormulaTypeCustom formulaTypeCustom, std::int32_t maxLevel,
        bool nonLinearCostMultiplier, const std::vector<std::int32_t>* firstLevelsValues,
        float initialValue, float valueMultiplier, float valueAdditioner, float X3, float X2,
        float X1, float A, std::int32_t defaultLevel, std::int32_t tier, float logBase,
        float midpoint, float steepness, float maxValue, std::int32_t numPoints);
};
