#pragma once
// The seven weapon grades. Their names are also the names of their definitions.
#include <array>
#include <cstdint>

#include "engine/io/json_reader.h"

enum class eWeaponType : std::int32_t {
    Basic = 0,
    Common = 1,
    Fine = 2,
    Rare = 3,
    Epic = 4,
    Legendary = 5,
    Ultra = 6,
};

// What GetItemType answers for a record that defines no grade; never use it as a grade.
inline constexpr eWeaponType kNoWeaponType = static_cast<eWeaponType>(-1);

inline constexpr std::array<engine::EnumName<eWeaponType>, 7> kWeaponTypeNames{{
    {eWeaponType::Basic, "Basic"},
    {eWeaponType::Common, "Common"},
    {eWeaponType::Fine, "Fine"},
    {eWeaponType::Rare, "Rare"},
    {eWeaponType::Epic, "Epic"},
    {eWeaponType::Legendary, "Legendary"},
    {eWeaponType::Ultra, "Ultra"},
}};
