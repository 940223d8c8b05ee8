/*
 * Decides whether a property level is special and how much of an extra resource it needs. Matches
 * applies the one rule chosen by RequirementType, while CanShowResources asks if the field of at
 * least one rule is filled in, whichever is chosen.
 */
#include "game/progression/special_level_requirement.h"

#include <algorithm>

#include "game/progression/number_rules.h"

float SpecialLevelsResourcesNeeded::GetScaledAmount(std::int32_t level) const {
    if (!scaleWithLevel) return ressourceAmount;
    const auto levelsAbove = static_cast<float>(NumberRules::Sub32(level, 1));
    // With amount 100 and factor 0.5, level 1 gives 100 and level 3 gives 100 * (0.5 * 2 + 1) =
    // 200.
    return ressourceAmount * (scaleFactor * levelsAbove + 1.0f);
}

bool SpecialLevelRequirement::Matches(std::int32_t level) const {
    switch (RequirementType) {
        case ::RequirementType::SpecificLevel:
            return std::find(SpecificLevels.begin(), SpecificLevels.end(), level) !=
                   SpecificLevels.end();
        case ::RequirementType::LevelRange:
            return std::any_of(LevelRanges.begin(), LevelRanges.end(),
                               [level](const auto& r) { return r.From <= level && level <= r.To; });
        case ::RequirementType::LevelAfter:
            return level > LevelAfter;
        case ::RequirementType::LevelModulo:
            // The test for a positive value comes first to keep zero from being a divisor.
            return ModuloValue > 0 && level % ModuloValue == 0;
    }
    return false;
}

bool SpecialLevelRequirement::CanShowResources() const {
    return !SpecificLevels.empty() || !LevelRanges.empty() || LevelAfter > 0 || ModuloValue > 0;
}
