#pragma once
// The four resources of the game and the reward entry that pays one of them.
#include <array>
#include <cstdint>

#include "game/progression/enum_names.h"

enum class ResourceType : std::int32_t {
    Bill = 0,
    Gems = 1,
    XP = 2,
    Power = 3,
};

// Also the names of the definitions and the suffixes of the stored keys.
inline constexpr std::array<engine::EnumName<ResourceType>, 4> kResourceTypeNames{{
    {ResourceType::Bill, "Bill"},
    {ResourceType::Gems, "Gems"},
    {ResourceType::XP, "XP"},
    {ResourceType::Power, "Power"},
}};

// One resource reward: blocks and weapons hold lists of these.
struct ResourceToReceive {
    ResourceType resourceType = ResourceType::Bill;
    float resourceAmount = 0;
};
