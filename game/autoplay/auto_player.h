#pragma once
// The bot that plays when the game runs with --autoplay. It reads what a person would read off
// the screen (balances, prices, stamina, which buttons are lit and where they are) and acts only
// by tapping: on the block, on HUD buttons and on menu rows, through the same input queue and UI
// event system a person's taps go through, at a person's pace.
#include <array>

#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/math/random.h"
#include "engine/ui/button.h"
#include "game/autoplay/bot_brain.h"
#include "game/autoplay/bot_hand.h"
#include "game/autoplay/challenge_odds.h"

class ChallengeScreen;
class ItemSelectionScreen;
class PowerUpgradeScreen;
class RewardWeaponChestScreen;
class ScreenBase;
class WeaponSelectionScreen;

namespace autoplay {

// The buttons and screens the bot works with, taken from the scene's layout.
struct BotTargets {
    engine::Ref<engine::ui::Button> chest;
    engine::Ref<engine::ui::Button> upgrades;
    engine::Ref<engine::ui::Button> blocks;
    engine::Ref<engine::ui::Button> weapons;
    engine::Ref<engine::ui::Button> challenge;
    engine::Ref<PowerUpgradeScreen> upgradeScreen;
    engine::Ref<WeaponSelectionScreen> weaponScreen;
    engine::Ref<ItemSelectionScreen> blockScreen;
    engine::Ref<ChallengeScreen> challengeScreen;
    engine::Ref<RewardWeaponChestScreen> chestScreen;
};

class AutoPlayer : public engine::Component {
public:
    static constexpr double kTapGap = 1.0 / 6.0;  // taps on the block
    static constexpr double kMenuGap = 0.5;       // between taps on menus, plus up to a fifth
    static constexpr double kLookGap = 0.1;       // between looks while waiting
    static constexpr double kRestSeconds = 30;    // a HUD button that led nowhere is left alone
    static constexpr double kFirstLook = 1.0;     // a person takes in the screen first

    BotTargets targets;

    // What the bot sees now; public so that its reading of the game can be checked.
    BotView Look();
    int tapsOnBlock() const { return tapsOnBlock_; }
    int menuTaps() const { return menuTaps_; }

protected:
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    double Now() const;
    void Carry(const BotAction& action, const BotView& view);
    bool TapBlock();
    // Taps the middle of the button when a tap there reaches it and it is lit.
    bool TapButton(engine::ui::Button* button, const char* what);
    void Open(Opening opening);
    void Close(eScreen screen);
    ScreenBase* ScreenOf(eScreen key) const;
    engine::ui::Button* RowButton(Act act, int row) const;
    // Writes the purchase of upgrade `row` to the spend journal before the tap that buys it.
    void JournalPurchase(int row) const;
    void Rest(Opening opening);
    void OnChallengeState(bool running);
    // Changes whenever the player's strength may have changed.
    int StrengthSignature() const;

    BotHand hand_;
    ChallengeOdds odds_;
    engine::RandomStream random_;
    engine::Subscriptions subscriptions_;
    double nextActAt_ = 0;
    double playClock_ = 0;  // seconds with no menu open: the pace of blocks is measured on it
    std::array<double, static_cast<int>(Opening::Count)> restUntil_{};
    eScreen openedScreen_ = eScreen::None;  // the screen the bot opened last
    Opening openedBy_ = Opening::Count;
    bool actedInScreen_ = false;
    eScreen seenScreen_ = eScreen::None;
    double seenSince_ = 0;
    int challengeWinsAtStart_ = 0;
    bool inChallenge_ = false;
    int failedAtStrength_ = -1;  // a lost challenge waits until the player is stronger
    int tapsOnBlock_ = 0;
    int menuTaps_ = 0;
};

}  // namespace autoplay
