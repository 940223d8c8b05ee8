#pragma once
// The keys of the menu screens. A screen object carries its key; its class does not fix it.
#include <array>
#include <cstdint>

#include "engine/io/json_reader.h"

enum class eScreen : std::int32_t {
    None = 0,
    PowerUpgradeScreen = 1,
    ItemSelectionScreen = 2,
    ChallengeScreen = 3,
    WeaponSelectionScreen = 4,
    RewardWeaponChestScreen = 5,
};

inline constexpr std::array<engine::EnumName<eScreen>, 6> kScreenNames{{
    {eScreen::None, "None"},
    {eScreen::PowerUpgradeScreen, "PowerUpgradeScreen"},
    {eScreen::ItemSelectionScreen, "ItemSelectionScreen"},
    {eScreen::ChallengeScreen, "ChallengeScreen"},
    {eScreen::WeaponSelectionScreen, "WeaponSelectionScreen"},
    {eScreen::RewardWeaponChestScreen, "RewardWeaponChestScreen"},
}};
