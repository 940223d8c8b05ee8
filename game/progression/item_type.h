#pragma once
// The eight block types. Their names are also the names of their definitions.
#include <array>
#include <cstdint>

#include "engine/io/json_reader.h"

enum class ItemType : std::int32_t {
    Dirt = 0,
    Stone = 1,
    Iron = 2,
    Gold = 3,
    Diamond = 4,
    Emerald = 5,
    RedStone = 6,
    Obsidian = 7,
};

// What GetItemType answers for a record that defines no type; never use it as a type.
inline constexpr ItemType kNoItemType = static_cast<ItemType>(-1);

inline constexpr std::array<engine::EnumName<ItemType>, 8> kItemTypeNames{{
    {ItemType::Dirt, "Dirt"},
    {ItemType::Stone, "Stone"},
    {ItemType::Iron, "Iron"},
    {ItemType::Gold, "Gold"},
    {ItemType::Diamond, "Diamond"},
    {ItemType::Emerald, "Emerald"},
    {ItemType::RedStone, "RedStone"},
    {ItemType::Obsidian, "Obsidian"},
}};
