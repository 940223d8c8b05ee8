#pragma once
// Levels of an upgradeable property at which extra resources are needed, and what they need.
#include <array>
#include <cstdint>
#include <vector>

#include "game/progression/enum_names.h"
#include "game/progression/resource_type.h"

enum class RequirementType : std::int32_t {
    SpecificLevel = 0,
    LevelRange = 1,
    LevelAfter = 2,
    LevelModulo = 3,
};

inline constexpr std::array<engine::EnumName<RequirementType>, 4> kRequirementTypeNames{{
    {RequirementType::SpecificLevel, "SpecificLevel"},
    {RequirementType::LevelRange, "LevelRange"},
    {RequirementType::LevelAfter, "LevelAfter"},
    {RequirementType::LevelModulo, "LevelModulo"},
}};

// An inclusive range of levels.
struct LevelRange {
    std::int32_t From = 0;
    std::int32_t To = 0;
};

// One extra resource and its amount.
struct SpecialLevelsResourcesNeeded {
    ResourceType ressourceType = ResourceType::Bill;
    float ressourceAmount = 0;
    bool scaleWithLevel = false;
    float scaleFactor = 0;

    // The amount at `level`: grows by scaleFactor of itself per level above 1 when scaling.
    float GetScaledAmount(std::int32_t level) const;
};

struct SpecialLevelRequirement {
    ::RequirementType RequirementType = ::RequirementType::SpecificLevel;
    std::vector<std::int32_t> SpecificLevels;
    std::vector<LevelRange> LevelRanges;
    std::int32_t LevelAfter = 0;
    std::int32_t ModuloValue = 0;
    // Absent and empty mean the same: the level is special but needs nothing extra.
    std::vector<SpecialLevelsResourcesNeeded> resourcesNeeded;

    // Whether `level` is special under this entry; only the field of RequirementType is read.
    bool Matches(std::int32_t level) const;

    bool IsSpecificLevel() const { return RequirementType == ::RequirementType::SpecificLevel; }
    bool IsLevelRange() const { return RequirementType == ::RequirementType::LevelRange; }
    bool CanShowResources() const;
};
