/*
 * Turns one view of the game into one action and remembers nothing between calls, so the same view
 * gives the same answer. Decide waits out a settling screen, then chooses by the screen that is
 * open; with none open, OnHud chooses between playing and opening a menu. The HUD and the upgrade
 * and weapon menus ask the same helpers, so the reason for opening one is still found inside it,
 * and the menu is closed once that reason is gone.
 */
#include "game/autoplay/bot_brain.h"

namespace autoplay {
namespace {

// Row -1 and Opening::Count stand for "none" in acts that do not use them.
BotAction Do(Act act, int row = -1) {
    return BotAction{act, row, Opening::Count};
}

BotAction Open(Opening opening) {
    return BotAction{Act::Open, -1, opening};
}

bool Resting(const BotView& v, Opening o) {
    return v.resting[static_cast<int>(o)];
}

int CombinableWeapon(const BotView& v) {
    for (int i = 0; i < v.weaponCount; ++i)
        if (v.weapons[i].owned && v.weapons[i].canCombine) return i;
    return -1;
}

// A better weapon is owned than the one in hand.
bool BetterWeaponWaits(const BotView& v) {
    const int best = BestWeapon(v);
    return best >= 0 && !v.weapons[best].selected;
}

BotAction OnHud(const BotView& v) {
    const BotAction play = v.canThrow ? Do(Act::TapBlock) : Do(Act::Wait);
    // The clock runs while menus are open, so a challenge is played straight through.
    if (v.challengeRunning) return play;
    // From here the order is the priority. A resting menu is passed over rather than waited for,
    // so the next reason, or plain play, gets its turn.
    if (v.chestReady && !Resting(v, Opening::Chest)) return Open(Opening::Chest);
    if (v.highestUnlockedBlock > v.targetBlock && !Resting(v, Opening::Blocks))
        return Open(Opening::Blocks);
    if ((CombinableWeapon(v) >= 0 || BetterWeaponWaits(v)) && !Resting(v, Opening::Weapons))
        return Open(Opening::Weapons);
    if (CheapestUpgrade(v) >= 0 && !Resting(v, Opening::Upgrades)) return Open(Opening::Upgrades);
    if (v.challengeWorthTrying && !Resting(v, Opening::Challenge)) return Open(Opening::Challenge);
    return play;
}

}  // namespace

// Gives -1 when nothing is buyable. Equal costs keep the earlier row: buyable costs of 50, 20 and
// 20 give row 1.
int CheapestUpgrade(const BotView& v) {
    int cheapest = -1;
    for (int i = 0; i < v.upgradeCount; ++i) {
        if (!v.upgrades[i].buyable) continue;
        if (cheapest < 0 || v.upgrades[i].cost < v.upgrades[cheapest].cost) cheapest = i;
    }
    return cheapest;
}

int BestWeapon(const BotView& v) {
    int best = -1;
    for (int i = 0; i < v.weaponCount; ++i) {
        const WeaponOffer& w = v.weapons[i];
        if (!w.owned) continue;
        // A tie goes to the weapon in hand, or the bot would keep swapping between equals.
        // Multipliers 2, 3, 3 with the last one selected give row 2, and BetterWeaponWaits is
        // false.
        if (best < 0 || w.multiplier > v.weapons[best].multiplier ||
            (w.multiplier == v.weapons[best].multiplier && w.selected))
            best = i;
    }
    return best;
}

BotAction Decide(const BotView& v) {
    if (v.screenSettling) return Do(Act::Wait);
    switch (v.screen) {
        case eScreen::None:
            return OnHud(v);
        case eScreen::PowerUpgradeScreen: {
            const int cheapest = CheapestUpgrade(v);
            return cheapest >= 0 ? Do(Act::Buy, cheapest) : Do(Act::CloseScreen);
        }
        case eScreen::WeaponSelectionScreen: {
            if (const int row = CombinableWeapon(v); row >= 0) return Do(Act::Combine, row);
            if (BetterWeaponWaits(v)) return Do(Act::SelectWeapon, BestWeapon(v));
            return Do(Act::CloseScreen);
        }
        case eScreen::ItemSelectionScreen:
            // The row carries the highest unlocked block itself, so blocks between are skipped:
            // target 3 with 6 unlocked asks for 6.
            return v.highestUnlockedBlock > v.targetBlock
                       ? Do(Act::SelectBlock, v.highestUnlockedBlock)
                       : Do(Act::CloseScreen);
        case eScreen::ChallengeScreen:
            return !v.challengeRunning && v.challengeWorthTrying ? Do(Act::StartChallenge)
                                                                 : Do(Act::CloseScreen);
        case eScreen::RewardWeaponChestScreen:
            // The chest closes its screen when its animation ends.
            return v.screenOpenSeconds > kStuckChestSeconds ? Do(Act::CloseScreen) : Do(Act::Wait);
    }
    // A screen without a case of its own is closed, so the bot does not linger in it.
    return Do(Act::CloseScreen);
}

}  // namespace autoplay
