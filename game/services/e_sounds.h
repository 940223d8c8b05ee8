#pragma once
// The game's sound effects. Definitions name their sound by these, and the stored sound table
// is keyed by them, so the numbers are fixed; new sounds are added at the end.
#include <array>
#include <cstdint>

#include "game/progression/enum_names.h"

enum class eSounds : std::int32_t {
    LeftStep = 0,
    RightStep = 1,
    Collectible1 = 2,
    Collectible2 = 3,
    Shoot = 4,
    UnlockBit = 5,
    WinSound = 6,
    Unlock = 7,
    LeftHit = 8,
    RightHit = 9,
    Buy = 10,
    Collectible3 = 11,
    Upgrade = 12,
    UnlockZone = 13,
    MenuOpen = 14,
    MenuClick = 15,
    Destructable = 16,
    LoseSound = 17,
};

inline constexpr std::array<engine::EnumName<eSounds>, 18> kSoundNames{{
    {eSounds::LeftStep, "LeftStep"},
    {eSounds::RightStep, "RightStep"},
    {eSounds::Collectible1, "Collectible1"},
    {eSounds::Collectible2, "Collectible2"},
    {eSounds::Shoot, "Shoot"},
    {eSounds::UnlockBit, "UnlockBit"},
    {eSounds::WinSound, "WinSound"},
    {eSounds::Unlock, "Unlock"},
    {eSounds::LeftHit, "LeftHit"},
    {eSounds::RightHit, "RightHit"},
    {eSounds::Buy, "Buy"},
    {eSounds::Collectible3, "Collectible3"},
    {eSounds::Upgrade, "Upgrade"},
    {eSounds::UnlockZone, "UnlockZone"},
    {eSounds::MenuOpen, "MenuOpen"},
    {eSounds::MenuClick, "MenuClick"},
    {eSounds::Destructable, "Destructable"},
    {eSounds::LoseSound, "LoseSound"},
}};
