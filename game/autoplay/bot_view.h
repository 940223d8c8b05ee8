#pragma once
// What the bot sees of the game at one moment, as a person reads it off the screen, in plain
// values so that its choices can be tried without a scene.
#include <array>

#include "game/ui/e_screen.h"

namespace autoplay {

inline constexpr int kMaxUpgrades = 8;
inline constexpr int kMaxWeapons = 8;

struct UpgradeOffer {
    bool buyable = false;  // below its maximum and paid for by the balances
    float cost = 0;
};

struct WeaponOffer {
    bool owned = false;
    bool selected = false;
    bool canCombine = false;  // the copies pay for one more multiplier level
    float multiplier = 0;
};

// The HUD buttons the bot would open; one that led nowhere rests for a while.
enum class Opening { Chest, Blocks, Weapons, Upgrades, Challenge, Count };

struct BotView {
    // The menu screen open and ready for taps; None while playing.
    eScreen screen = eScreen::None;
    // A screen is fading in or out: nothing on it takes taps yet.
    bool screenSettling = false;
    float screenOpenSeconds = 0;  // how long `screen` has been open

    bool challengeRunning = false;
    bool canThrow = false;  // not tired, no throw under way, a block in front
    bool chestReady = false;

    std::array<UpgradeOffer, kMaxUpgrades> upgrades{};
    int upgradeCount = 0;
    std::array<WeaponOffer, kMaxWeapons> weapons{};
    int weaponCount = 0;

    int targetBlock = 0;           // index of the block type now targeted
    int highestUnlockedBlock = 0;  // index of the last block type unlocked

    bool challengeWorthTrying = false;  // the recent pace would beat the clock
    std::array<bool, static_cast<int>(Opening::Count)> resting{};
};

}  // namespace autoplay
