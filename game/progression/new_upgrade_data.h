#pragma once
// A template for further upgrade families: the same set as the player's, with a type enumeration
// still to be filled and entries without descriptions. Nothing in the game uses it yet.
#include <array>
#include <cstdint>

#include "engine/io/json_reader.h"
#include "game/progression/upgrade_data_set.h"

enum class NewUpgradePropertyType : std::int32_t {};

inline constexpr std::array<engine::EnumName<NewUpgradePropertyType>, 0>
    kNewUpgradePropertyTypeNames{};

struct NewUpgradeDataProperties {
    NewUpgradePropertyType type{};
    UpgradeProperty property;
};

class NewUpgradeData : public UpgradeDataSet<NewUpgradePropertyType, NewUpgradeDataProperties,
                                             kNewUpgradePropertyTypeNames> {
public:
    using PropertyType = NewUpgradePropertyType;
    using UpgradeDataProperties = NewUpgradeDataProperties;
};
