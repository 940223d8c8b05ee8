#pragma once
// The bot's choices, as a person makes them between taps: open a full chest, take a newly
// unlocked block, sort out weapons, buy the cheapest upgrade, try a challenge it expects to win,
// and otherwise keep throwing at the block.
#include "game/autoplay/bot_view.h"

namespace autoplay {

enum class Act {
    Wait,
    TapBlock,
    Open,          // `opening` names the HUD button
    Buy,           // `row`: the upgrade entry
    Combine,       // `row`: the weapon entry
    SelectWeapon,  // `row`: the weapon entry
    SelectBlock,   // `row`: the block entry
    StartChallenge,
    CloseScreen,
};

struct BotAction {
    Act act = Act::Wait;
    int row = -1;
    Opening opening = Opening::Count;
    bool operator==(const BotAction&) const = default;
};

// A chest screen that has not closed itself after this long is closed by hand.
inline constexpr float kStuckChestSeconds = 6.f;

BotAction Decide(const BotView& view);

// The cheapest buyable upgrade entry, or -1.
int CheapestUpgrade(const BotView& view);
// The owned weapon with the highest multiplier (the selected one on a tie), or -1.
int BestWeapon(const BotView& view);

}  // namespace autoplay
