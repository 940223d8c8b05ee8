/*
 * Plays the game by itself through simulated taps. Each Update advances the hand, and once no
 * press is under way and the waiting time is over, it closes a store notice or gathers a BotView,
 * has Decide choose an action and carries it out. Taps are aimed at screen points and checked by
 * raycast, so a covered control is not pressed. The members remember which screen was opened and
 * why, which openings are resting, and how strong the player was at the last failed challenge.
 */
#include "game/autoplay/auto_player.h"

#include <algorithm>
#include <utility>

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/screen.h"
#include "engine/core/time.h"
#include "engine/prefs/prefs.h"
#include "engine/render/camera.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/canvas_system.h"
#include "engine/ui/graphic.h"
#include "engine/ui/rect_transform.h"
#include "game/autoplay/autoplay_settings.h"
#include "game/autoplay/spend_journal.h"
#include "game/blocks/cube_spawner.h"
#include "game/blocks/destructible_cube.h"
#include "game/challenges/challenge_screen.h"
#include "game/challenges/timer_challenge.h"
#include "game/foundation/data_manager.h"
#include "game/foundation/game_manager.h"
#include "game/persistence/storage_manager.h"
#include "game/player/player.h"
#include "game/progression/data_functions.h"
#include "game/progression/items_data.h"
#include "game/progression/power_data.h"
#include "game/progression/weapon_data.h"
#include "game/services/input_manager.h"
#include "game/ui/selection/selection_screens.h"
#include "game/ui/store_notice.h"
#include "game/ui/upgrade/power_upgrade_screen.h"

namespace autoplay {
namespace {

constexpr int kTapAttempts = 4;  // voxels tried before the block is given up for this tap
// A fraction of the tap gap, applied both ways: a tap follows after 0.9 to 1.1 gaps.
constexpr float kTapJitter = 0.1f;
// Applied upwards only, so a menu pause lasts between 1 and 1.2 gaps.
constexpr float kMenuJitter = 0.2f;

const char* OpeningName(Opening o) {
    switch (o) {
        case Opening::Chest:
            return "chest";
        case Opening::Blocks:
            return "blocks";
        case Opening::Weapons:
            return "weapons";
        case Opening::Upgrades:
            return "upgrades";
        case Opening::Challenge:
            return "challenge";
        case Opening::Count:
            break;
    }
    return "?";
}

// Open stores this screen so that Close can tell whether the screen it closes is the one the bot
// asked for.
eScreen ScreenOpenedBy(Opening o) {
    switch (o) {
        case Opening::Chest:
            return eScreen::RewardWeaponChestScreen;
        case Opening::Blocks:
            return eScreen::ItemSelectionScreen;
        case Opening::Weapons:
            return eScreen::WeaponSelectionScreen;
        case Opening::Upgrades:
            return eScreen::PowerUpgradeScreen;
        case Opening::Challenge:
            return eScreen::ChallengeScreen;
        case Opening::Count:
            break;
    }
    return eScreen::None;
}

bool OnScreen(glm::vec2 p) {
    // The far edges are outside: on a screen 1080 wide, x = 1079.5 counts and x = 1080 does not.
    return p.x >= 0.f && p.y >= 0.f && p.x < static_cast<float>(engine::Screen::width()) &&
           p.y < static_cast<float>(engine::Screen::height());
}

// Climbs from `inner` through its parents. An object counts as inside itself, which lets a hit on
// the button's own graphic pass as well as one on a child.
bool IsInside(const engine::GameObject& inner, const engine::GameObject& outer) {
    for (const engine::Transform* t = &inner.transform(); t; t = t->parent())
        if (&t->gameObject() == &outer) return true;
    return false;
}

// Copies owned, read without the side effect of the game's own accessor (which unlocks).
int Copies(const WeaponTypes& w) {
    return engine::Prefs::GetInt(w.AmountKey(), 0);
}

bool Owned(const WeaponTypes& w) {
    // A weapon with no copies can still be owned through its stored unlock flag, which falls back
    // to unlockByDefault.
    return Copies(w) > 0 || StoredBool::Get(w.UnlockKey(), w.unlockByDefault);
}

// Look uses this to decide whether a throw is possible, and TapBlock calls it again before aiming.
// A result therefore has at least one voxel left.
DestructibleCube* TappableBlock() {
    if (CubeSpawner::IsInstanceNull()) return nullptr;
    CubeSpawner* spawner = CubeSpawner::Instance();
    if (spawner->clearing()) return nullptr;
    DestructibleCube* block = spawner->CurrentBlock();
    if (!block || !block->GetVoxels() || block->GetVoxels()->count() == 0) return nullptr;
    return block;
}

// The flat index of the `n`-th occupied cell.
int NthOccupied(const VoxelGrid& grid, int n) {
    // Stays -1 when n is not below the number of occupied cells. The walk visits the remaining
    // cells after the match too, which does not change the result.
    int found = -1, seen = 0;
    grid.occupancy().ForEachOccupied([&](int index) {
        if (seen++ == n) found = index;
    });
    return found;
}

}  // namespace

double AutoPlayer::Now() const {
    // Unscaled time keeps the bot's waits running while the game's time scale is slowed or zero.
    return engine::Engine::Current().time().unscaledTime;
}

void AutoPlayer::Start() {
    // Its own stream, so the bot's jitter leaves the game's draws as they would be.
    random_.InitState(engine::Random::Shared().NextBits());
    nextActAt_ = Now() + kFirstLook;
}

void AutoPlayer::OnEnable() {
    subscriptions_.Add(CubeSpawner::OnBlockDestroyed, [this] { odds_.BlockDestroyed(playClock_); });
    subscriptions_.Add(CubeSpawner::OnBlockTypeChanged, [this] { odds_.Restart(); });
    subscriptions_.Add(TimerChallenge::OnChallegedStateChanged,
                       [this](bool running) { OnChallengeState(running); });
}

void AutoPlayer::OnDisable() {
    // Dropping the subscriptions here pairs with OnEnable, so disabling and enabling again does
    // not handle an event twice.
    subscriptions_.Reset();
    hand_.Release();
}

// A failed run is recognised by an unchanged win count: starting at 3 wins and stopping at 3 is a
// failure, stopping at 4 is not. On failure the player's current strength is remembered, and Look
// holds back another try while it stays the same.
void AutoPlayer::OnChallengeState(bool running) {
    if (TimerChallenge::IsInstanceNull()) return;
    const int wins = TimerChallenge::Instance()->BlockChallengeData();
    if (running) {
        challengeWinsAtStart_ = wins;
        inChallenge_ = true;
        return;
    }
    // The challenge also says "stopped" when it wakes; only the end of one it ran counts.
    if (inChallenge_ && wins <= challengeWinsAtStart_) failedAtStrength_ = StrengthSignature();
    inChallenge_ = false;
}

// Condenses upgrade levels, weapon multipliers and the selected weapon into one number that is
// only compared for equality. Upgrade levels totalling 5, multiplier levels totalling 3 and
// selected weapon 2 give 5 + 93 + 2018 = 2116. Missing data adds nothing.
int AutoPlayer::StrengthSignature() const {
    int signature = 0;
    if (const PowerData* power = DataManager::GetPowerData())
        for (const auto& entry : power->upgradeData.properties)
            signature += entry.property.CurrentLevel();
    if (const WeaponData* weapons = DataManager::GetWeaponData()) {
        for (size_t i = 0; i < weapons->Items.size(); ++i) {
            const WeaponTypes& w = weapons->Items[i];
            signature += w.PowerMulitplier.CurrentLevel() * 31;
            if (w.isSelected()) signature += static_cast<int>(i) * 1009;
        }
    }
    return signature;
}

void AutoPlayer::Update() {
    const double now = Now();
    // Time in menus says nothing of how fast blocks fall, and a challenge is played without them.
    if (!GameManager::isGamePause) playClock_ += engine::Time::deltaTime();
    // Has to come before the early return below, or a press under way would not be advanced while
    // the bot waits.
    hand_.Update(now);
    if (hand_.pressing() || now < nextActAt_) return;
    // A notice about the saved progress is read and closed before anything else.
    if (StoreNotice* notice = StoreNotice::Showing()) {
        TapButton(notice->_okButton.get(), "the store notice's button");
        nextActAt_ = now + kMenuGap;
        return;
    }
    const BotView view = Look();
    Carry(Decide(view), view);
}

// Gathers all that Decide is given into one snapshot. It also updates seenScreen_ and seenSince_,
// so it is not a pure read: calling it is what starts the timer of a newly seen screen.
BotView AutoPlayer::Look() {
    BotView v;
    const double now = Now();
    const std::pair<eScreen, ScreenBase*> screens[] = {
        {eScreen::PowerUpgradeScreen, ScreenOf(eScreen::PowerUpgradeScreen)},
        {eScreen::ItemSelectionScreen, ScreenOf(eScreen::ItemSelectionScreen)},
        {eScreen::WeaponSelectionScreen, ScreenOf(eScreen::WeaponSelectionScreen)},
        {eScreen::ChallengeScreen, ScreenOf(eScreen::ChallengeScreen)},
        {eScreen::RewardWeaponChestScreen, ScreenOf(eScreen::RewardWeaponChestScreen)},
    };
    // When several screens are ready, the last in the list wins, so the chest screen takes
    // precedence over the others.
    for (const auto& [key, screen] : screens) {
        if (!screen || !screen->gameObject().activeInHierarchy()) continue;
        const auto* group = screen->gameObject().GetComponent<engine::ui::CanvasGroup>();
        // A screen that is fading or not taking input is reported as settling and not as open,
        // because taps on it would be lost.
        if (group && (group->alpha() < 1.f || !group->interactable())) {
            v.screenSettling = true;
            continue;
        }
        v.screen = key;
    }
    // Closing counts as a change too, so the timer also measures how long no screen has been open.
    if (v.screen != seenScreen_) {
        seenScreen_ = v.screen;
        seenSince_ = now;
    }
    v.screenOpenSeconds = static_cast<float>(now - seenSince_);

    TimerChallenge* challenge =
        TimerChallenge::IsInstanceNull() ? nullptr : TimerChallenge::Instance();
    v.challengeRunning = challenge && challenge->IsInChallengeMode();
    if (!Player::IsInstanceNull()) {
        Player* player = Player::Instance();
        v.canThrow = player->PlayerStates() != ePlayerStates::Tired &&
                     !player->_PlayerAttack._IsThrowing && TappableBlock() != nullptr;
    }
    v.chestReady = targets.chest && targets.chest->IsInteractable();

    if (const PowerData* power = DataManager::GetPowerData()) {
        const auto& entries = power->upgradeData.properties;
        // Limited to the view's fixed array. Index i is the same row in the view and in the data,
        // which RowButton relies on later.
        v.upgradeCount = static_cast<int>(std::min<size_t>(entries.size(), kMaxUpgrades));
        for (int i = 0; i < v.upgradeCount; ++i) {
            const UpgradeProperty& p = entries[i].property;
            v.upgrades[i].buyable =
                !DataFunctions::IsPropertyMaxLevel(p) && DataFunctions::CanPropertyBeUpgrade(p);
            v.upgrades[i].cost = p.upgradeCost();
        }
    }
    if (const WeaponData* weapons = DataManager::GetWeaponData()) {
        v.weaponCount = static_cast<int>(std::min<size_t>(weapons->Items.size(), kMaxWeapons));
        for (int i = 0; i < v.weaponCount; ++i) {
            const WeaponTypes& w = weapons->Items[i];
            const UpgradeProperty& m = w.PowerMulitplier;
            WeaponOffer& offer = v.weapons[i];
            offer.owned = Owned(w);
            offer.selected = w.isSelected();
            // Combining is paid in copies of the weapon itself, so the cost is compared with
            // Copies and not with a currency.
            offer.canCombine = !DataFunctions::IsPropertyMaxLevel(m) &&
                               m.upgradeCost() <= static_cast<float>(Copies(w));
            offer.multiplier = m.currentValue();
        }
    }
    const ItemsData* items = DataManager::GetItemsData();
    if (items && items->TotalItems() > 0 && !StorageManager::IsInstanceNull()) {
        const int total = items->TotalItems();
        const int stored = StorageManager::Instance()->TargetBlockLevel();
        // Wraps any stored level into the range 0 to total - 1, negatives included. With 10
        // blocks, 23 becomes 3 and -3 becomes 7.
        v.targetBlock = ((stored % total) + total) % total;
        for (int i = 0; i < total; ++i)
            if (items->Items[i].isUnlocked()) v.highestUnlockedBlock = i;
    }
    // After a failure the challenge is left alone until an upgrade, a combine or another weapon
    // changes the signature.
    if (challenge && !v.challengeRunning && failedAtStrength_ != StrengthSignature()) {
        // Each win adds twice the base to the target: with a base of 10 and 2 wins it is 50.
        const int target = challenge->_baseTargetValue * (1 + 2 * challenge->BlockChallengeData());
        v.challengeWorthTrying = odds_.ExpectWin(target, challenge->maxTimer, playClock_);
    }
    for (int i = 0; i < static_cast<int>(Opening::Count); ++i) v.resting[i] = now < restUntil_[i];
    return v;
}

// Performs one action and sets nextActAt_ in each case, so the next decision waits for the game to
// react. Failed row and start taps turn into closing the screen, which gets the bot out of a menu
// it cannot use.
void AutoPlayer::Carry(const BotAction& action, const BotView& view) {
    const double now = Now();
    const double menuGap = kMenuGap * (1.0 + random_.Range(0.f, kMenuJitter));
    switch (action.act) {
        case Act::Wait:
            nextActAt_ = now + kLookGap;
            return;
        case Act::TapBlock:
            nextActAt_ = now + kTapGap * (1.0 + random_.Range(-kTapJitter, kTapJitter));
            // A miss replaces the tap pause with the look pause, as no throw was asked for.
            if (!TapBlock()) nextActAt_ = now + kLookGap;
            return;
        case Act::Open:
            Open(action.opening);
            nextActAt_ = now + menuGap;
            return;
        case Act::Buy:
            JournalPurchase(action.row);
            [[fallthrough]];
        case Act::Combine:
        case Act::SelectWeapon:
        case Act::SelectBlock:
            // Marking the visit as useful keeps Close from resting this opening, so the bot may
            // come back to it soon.
            if (TapButton(RowButton(action.act, action.row), "a menu row"))
                actedInScreen_ = true;
            else
                Close(view.screen);
            nextActAt_ = now + menuGap;
            return;
        case Act::StartChallenge: {
            auto* screen = targets.challengeScreen.get();
            if (screen && TapButton(screen->_startButton.get(), "the challenge's start"))
                engine::Log::Info("autoplay: starts the challenge");
            else
                Close(view.screen);
            nextActAt_ = now + menuGap;
            return;
        }
        case Act::CloseScreen:
            Close(view.screen);
            nextActAt_ = now + menuGap;
            return;
    }
}

// Picks random voxels and presses the first whose screen point is visible and belongs to the play
// area. Returns false when no attempt finds such a point or the hand refuses the press.
bool AutoPlayer::TapBlock() {
    DestructibleCube* block = TappableBlock();
    engine::Camera* camera = engine::Camera::main();
    if (!block || !camera || InputManager::IsInstanceNull()) return false;
    ButtonPressEvents* pad = InputManager::Instance()->_InputButton.get();
    if (!pad) return false;
    const VoxelGrid& grid = *block->GetVoxels();
    engine::ui::CanvasSystem& canvases = engine::ui::CanvasSystem::Current();
    for (int attempt = 0; attempt < kTapAttempts; ++attempt) {
        // A random voxel spreads the taps over what is left of the block. TappableBlock has ruled
        // out an empty grid, so there is something to draw from.
        const int index = NthOccupied(grid, random_.Range(0, grid.count()));
        const engine::GameObject* voxel = index >= 0 ? grid.At(index) : nullptr;
        if (!voxel || !voxel->activeSelf()) continue;  // a block still being built shows nothing
        const glm::vec3 s = camera->WorldToScreenPoint(voxel->transform().position());
        const glm::vec2 point{s.x, s.y};
        // A point with z at or below 0 is not in front of the camera, though its x and y could
        // still fall within the screen.
        if (s.z <= 0.f || !OnScreen(point)) continue;
        // The play area must be what takes the tap there, not a HUD control over it.
        const engine::ui::UiHit hit = canvases.Raycast(point);
        if (!hit || &hit.graphic->gameObject() != &pad->gameObject()) continue;
        // A refused press ends the search at once, since another voxel would meet the same hand.
        if (!hand_.Press(point, Now())) return false;
        ++tapsOnBlock_;
        return true;
    }
    return false;
}

// Presses the middle of the button, provided the raycast there lands on the button or one of its
// children. A disabled button fails quietly, while a covered or off-screen one is logged with its
// position.
bool AutoPlayer::TapButton(engine::ui::Button* button, const char* what) {
    if (!button || !button->IsInteractable()) return false;
    auto* rect = engine::ui::RectTransform::Of(button->gameObject());
    if (!rect) return false;
    const engine::Rect r = rect->screenRect();
    // A rect at x = 100 with width 60 is pressed at x = 130.
    const glm::vec2 middle{r.x + r.width * 0.5f, r.y + r.height * 0.5f};
    const engine::ui::UiHit hit = engine::ui::CanvasSystem::Current().Raycast(middle);
    if (!OnScreen(middle) || !hit || !hit.interactable ||
        !IsInside(hit.graphic->gameObject(), button->gameObject())) {
        engine::Log::Warning("autoplay: {} cannot be reached at ({:.0f}, {:.0f})", what, middle.x,
                             middle.y);
        return false;
    }
    if (!hand_.Press(middle, Now())) return false;
    ++menuTaps_;
    return true;
}

void AutoPlayer::Open(Opening opening) {
    engine::ui::Button* button = nullptr;
    switch (opening) {
        case Opening::Chest:
            button = targets.chest.get();
            break;
        case Opening::Blocks:
            button = targets.blocks.get();
            break;
        case Opening::Weapons:
            button = targets.weapons.get();
            break;
        case Opening::Upgrades:
            button = targets.upgrades.get();
            break;
        case Opening::Challenge:
            button = targets.challenge.get();
            break;
        case Opening::Count:
            return;
    }
    // An opening whose button cannot be tapped rests for a while, or it could be chosen again at
    // the next look.
    if (!TapButton(button, OpeningName(opening))) {
        Rest(opening);
        return;
    }
    engine::Log::Info("autoplay: opens {}", OpeningName(opening));
    // Recorded at the tap, before the screen is seen. Look reports the screen once it is active
    // and has settled.
    openedScreen_ = ScreenOpenedBy(opening);
    openedBy_ = opening;
    actedInScreen_ = false;
}

void AutoPlayer::Close(eScreen screen) {
    // A screen opened for nothing would be opened again at once; it waits a while instead.
    if (screen == openedScreen_ && !actedInScreen_ && openedBy_ != Opening::Count &&
        openedBy_ != Opening::Chest)
        Rest(openedBy_);
    // Cleared after the rest check that reads them. If the close tap misses and Close runs again,
    // the opening is not rested a second time.
    openedScreen_ = eScreen::None;
    openedBy_ = Opening::Count;
    engine::ui::Button* close = nullptr;
    // The close button is read from the concrete screen type, so a newly supported screen needs a
    // branch here as well as a case in ScreenOf.
    if (ScreenBase* s = ScreenOf(screen)) {
        if (auto* upgrade = dynamic_cast<PowerUpgradeScreen*>(s))
            close = upgrade->_closeButton.get();
        else if (auto* blocks = dynamic_cast<ItemSelectionScreen*>(s))
            close = blocks->_closeButton.get();
        else if (auto* weapons = dynamic_cast<WeaponSelectionScreen*>(s))
            close = weapons->_closeButton.get();
        else if (auto* challenge = dynamic_cast<ChallengeScreen*>(s))
            close = challenge->_closeButton.get();
        else if (auto* chest = dynamic_cast<RewardWeaponChestScreen*>(s))
            close = chest->_closeButton.get();
    }
    if (close) TapButton(close, "the close button");
}

// Null for None, for keys without a case and for targets that are not set; Look and Close both
// check for it.
ScreenBase* AutoPlayer::ScreenOf(eScreen key) const {
    switch (key) {
        case eScreen::PowerUpgradeScreen:
            return targets.upgradeScreen.get();
        case eScreen::ItemSelectionScreen:
            return targets.blockScreen.get();
        case eScreen::WeaponSelectionScreen:
            return targets.weaponScreen.get();
        case eScreen::ChallengeScreen:
            return targets.challengeScreen.get();
        case eScreen::RewardWeaponChestScreen:
            return targets.chestScreen.get();
        case eScreen::None:
            break;
    }
    return nullptr;
}

void AutoPlayer::JournalPurchase(int row) const {
    const std::string& journal = Settings().spendLog;
    const PowerData* power = DataManager::GetPowerData();
    // An empty path turns the journal off. The row is checked because it indexes the upgrade list
    // directly.
    if (journal.empty() || !power || row < 0 ||
        row >= static_cast<int>(power->upgradeData.properties.size()))
        return;
    const UpgradeProperty& p = power->upgradeData.properties[row].property;
    JournalSpend(journal, p.resourceTypeNeeded, p.upgradeCost());
}

// Finds the button for a row of the data, not for a position on the screen. Panels may be in
// another order or missing, so they are matched by type, and a row without a panel gives null,
// which TapButton treats as a failed tap.
engine::ui::Button* AutoPlayer::RowButton(Act act, int row) const {
    if (act == Act::Buy) {
        PowerUpgradeScreen* screen = targets.upgradeScreen.get();
        const PowerData* power = DataManager::GetPowerData();
        if (!screen || !power || row < 0 ||
            row >= static_cast<int>(power->upgradeData.properties.size()))
            return nullptr;
        const PowerPropertyType type = power->upgradeData.properties[row].type;
        for (const auto& panel : screen->activeProperties)
            if (panel && panel->type == type) return panel->buttonUpgrade.get();
        return nullptr;
    }
    if (act == Act::Combine || act == Act::SelectWeapon) {
        WeaponSelectionScreen* screen = targets.weaponScreen.get();
        const WeaponData* weapons = DataManager::GetWeaponData();
        if (!screen || !weapons) return nullptr;
        for (const auto& panel : screen->activeProperties) {
            if (!panel || weapons->GetItemIndex(panel->type) != row) continue;
            // Both actions share one panel and differ only in the button taken from it.
            return act == Act::Combine ? panel->_CombineButton.get() : panel->_SelectButton.get();
        }
        return nullptr;
    }
    if (act == Act::SelectBlock) {
        ItemSelectionScreen* screen = targets.blockScreen.get();
        const ItemsData* items = DataManager::GetItemsData();
        if (!screen || !items) return nullptr;
        for (const auto& panel : screen->activeProperties)
            if (panel && items->GetItemIndex(panel->type) == row) return panel->_SelectButton.get();
    }
    return nullptr;
}

void AutoPlayer::Rest(Opening opening) {
    if (opening == Opening::Count) return;
    // Look compares this deadline with the same unscaled clock. A new rest replaces the old
    // deadline and does not add to it.
    restUntil_[static_cast<int>(opening)] = Now() + kRestSeconds;
}

}  // namespace autoplay
