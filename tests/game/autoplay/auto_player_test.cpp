/*
 * Runs the bot inside the game scene and judges it by its effects: pointer events, purchases,
 * destroyed blocks, balances and the chosen weapon. The base fixture loads the scene and finds the
 * bot. A test then prepares a state and steps the game, 60 frames to a second, until the effect
 * shows or the time is up. After loading the scene again a test must look the bot up anew before
 * using it, because the pointer still refers to the one from the earlier scene.
 */
#include "game/autoplay/auto_player.h"

#include <algorithm>
#include <utility>

#include "engine/input/input_system.h"
#include "engine/prefs/prefs.h"
#include "engine/prefs/store_outcome.h"
#include "engine/ui/canvas_group.h"
#include "game/autoplay/autoplay_settings.h"
#include "game/blocks/cube_spawner.h"
#include "game/challenges/timer_challenge.h"
#include "game/foundation/data_manager.h"
#include "game/persistence/storage_manager.h"
#include "game/progression/items_data.h"
#include "game/progression/power_data.h"
#include "game/progression/power_upgrade_events.h"
#include "game/progression/weapon_data.h"
#include "game/rewards/resources_manager.h"
#include "game/rewards/reward_chest_ui.h"
#include "game/scenes/scenes.h"
#include "game/services/input_manager.h"
#include "game/ui/store_notice.h"
#include "tests/game/autoplay/autoplay_scene.h"

namespace {

using autoplay::AutoPlayer;

// The bot at play, with what reaches the input queue and the game counted.
class AutoPlayerTest : public AutoplaySceneFixture {
protected:
    // The base fixture has already loaded the scene and run a frame, so the counts start after
    // that.
    AutoPlayerTest() {
        downs = engine::InputSystem::Current().pointerEvents.Subscribe(
            [this](const engine::PointerEvent& e) {
                // Adds 1 for a press and 0 for other events, so a press and its release count as
                // one.
                pointerDowns += e.type == engine::PointerEventType::Down;
            });
        subs.Add(InputManager::OnMouseClicked, [this] { ++playAreaTaps; });
        subs.Add(PowerUpgradeEvents::OnPropertyUpgraded,
                 [this](const void*, const PowerUpgradeEventArgs& a) {
                     upgrades.push_back(a.UpgradedPropertyType);
                 });
        subs.Add(CubeSpawner::OnBlockDestroyed, [this] { ++blocks; });
    }
    // The pointer handler captures this fixture, so it must be gone before the fixture is.
    ~AutoPlayerTest() override { engine::InputSystem::Current().pointerEvents.Unsubscribe(downs); }

    engine::EventToken downs;
    engine::Subscriptions subs;
    int pointerDowns = 0;
    int playAreaTaps = 0;
    int blocks = 0;
    std::vector<PowerPropertyType> upgrades;
};

TEST_F(AutoPlayerTest, IsInTheSceneOnlyWhenAsked) {
    ASSERT_NE(bot, nullptr);
    // The setting matters when the scene is built, hence the second load.
    autoplay::Settings().enabled = false;
    engine.scenes().LoadSceneImmediate(scenes::kGameScene);
    EXPECT_EQ(engine::FindObjectOfType<AutoPlayer>(), nullptr);
}

TEST_F(AutoPlayerTest, BreaksBlocksWithTapsThatTakeThePlayersRoad) {
    ASSERT_TRUE(PlayUntil(60, [&] { return blocks > 0; }));
    EXPECT_GT(bot->tapsOnBlock(), 5);
    // Every press went into the input queue, and every tap on the block reached the play area
    // through the UI (the last may still be held).
    EXPECT_EQ(pointerDowns, bot->tapsOnBlock() + bot->menuTaps());
    // With 9 taps on the block, for example, 8 or 9 may have arrived.
    EXPECT_GE(playAreaTaps, bot->tapsOnBlock() - 1);
    EXPECT_LE(playAreaTaps, bot->tapsOnBlock());
}

TEST_F(AutoPlayerTest, ClosesANoticeAboutTheSavedProgressBeforePlaying) {
    engine::PrefsOutcome salvaged;
    salvaged.status = engine::PrefsStoreStatus::Salvaged;
    salvaged.folder = "/tmp/progress";
    engine::Prefs::SetOutcome(salvaged);
    engine.scenes().LoadSceneImmediate(scenes::kGameScene);
    // The outcome is shared by the whole process. It is needed only while the scene loads, and
    // clearing it keeps the notice out of later loads.
    engine::Prefs::SetOutcome({});
    Frame();
    bot = engine::FindObjectOfType<AutoPlayer>();
    ASSERT_NE(StoreNotice::Showing(), nullptr);
    ASSERT_TRUE(PlayUntil(5, [] { return StoreNotice::Showing() == nullptr; }));
    // A single tap must do: a second would mean that the bot missed the button or tapped on after
    // the notice had gone.
    EXPECT_EQ(bot->menuTaps(), 1);
    EXPECT_EQ(bot->tapsOnBlock(), 0) << "the notice came first";
    EXPECT_TRUE(PlayUntil(60, [&] { return blocks > 0; }));
}

TEST_F(AutoPlayerTest, BuysTheCheapestAffordableUpgradeOnTheUpgradeScreen) {
    // Enough for the cheapest upgrade of the shipped data and for no other.
    const auto& upgradesOnSale = DataManager::GetPowerData()->upgradeData.properties;
    // The check below reads the second price, so there must be one.
    ASSERT_GE(upgradesOnSale.size(), 2u);
    std::vector<std::pair<float, PowerPropertyType>> prices;
    for (const auto& entry : upgradesOnSale)
        prices.emplace_back(entry.property.upgradeCost(), entry.type);
    // Pairs sort by price first, which puts the cheapest upgrade at 0 and the next one at 1.
    std::sort(prices.begin(), prices.end());
    // The purse will hold the lowest price plus 5, and that must stay short of the second price.
    // With prices of 50 and 60, a purse of 55 buys only the first.
    ASSERT_GT(prices[1].first, prices[0].first + 5.f);
    ResourcesManager::AddResources(ResourceType::Bill, prices[0].first + 5.f);
    ASSERT_TRUE(PlayUntil(10, [&] { return !upgrades.empty(); }));
    EXPECT_EQ(upgrades.front(), prices[0].second);
    EXPECT_GE(bot->menuTaps(), 2) << "the HUD button, then the buy button";
    // Time enough for an unwanted second purchase to show, and for the bot to close the screen.
    Play(3);
    EXPECT_EQ(upgrades.size(), 1u);
    EXPECT_FLOAT_EQ(ResourcesManager::AvailableAmount(ResourceType::Bill), 5.f);
    EXPECT_FALSE(GameManager::isGamePause) << "the screen was closed again";
}

TEST_F(AutoPlayerTest, DoesNothingThatATapCannotReach) {
    // A greyed-out HUD: a person could open no menu and no chest, nor can the bot.
    engine::GameObject* hud = engine::GameObject::Find("HUD");
    ASSERT_NE(hud, nullptr);
    hud->AddComponent<engine::ui::CanvasGroup>()->SetInteractable(false);
    // Money and a full chest give the bot reasons to open menus, so the zero menu taps below come
    // from the disabled HUD and not from a lack of things to do.
    ResourcesManager::AddResources(ResourceType::Bill, 1000);
    StorageManager::Instance()->SetChestOpenPercentage(1.f);
    Play(10);
    EXPECT_TRUE(upgrades.empty());
    EXPECT_EQ(StorageManager::Instance()->ChestValue(), 0);
    EXPECT_EQ(bot->menuTaps(), 0);
    EXPECT_GT(bot->tapsOnBlock(), 0) << "the play area still takes taps";
}

TEST_F(AutoPlayerTest, OpensAFullChestAndTakesTheBestWeaponItGets) {
    WeaponData& weapons = *DataManager::GetWeaponData();
    StorageManager::Instance()->SetChestOpenPercentage(1.f);
    int added = 0;
    // Counts weapons as they arrive, so the wait ends when the chest has paid out and not when it
    // is merely tapped.
    subs.Add(WeaponData::OnItemAdded, [&](eWeaponType) { ++added; });
    ASSERT_TRUE(PlayUntil(15, [&] { return added == 1; }));
    EXPECT_EQ(StorageManager::Instance()->ChestValue(), 1);
    // Copies of a stronger weapon arrive: the bot selects it and combines the spare ones.
    weapons.AddItem(eWeaponType::Fine);
    weapons.AddItem(eWeaponType::Fine);
    weapons.AddItem(eWeaponType::Fine);
    const WeaponTypes& fine = *weapons.GetItem(eWeaponType::Fine);
    // Both effects are awaited together, since selecting and combining are separate actions. A
    // level above 1 shows that spare copies were used up.
    ASSERT_TRUE(PlayUntil(
        20, [&] { return fine.isSelected() && fine.PowerMulitplier.CurrentLevel() > 1; }));
    // Compares addresses: the selected weapon must be this very item.
    EXPECT_EQ(weapons.GetSelectedWeapon(), &fine);
}

TEST_F(AutoPlayerTest, TakesANewlyUnlockedBlock) {
    DataManager::GetItemsData()->UnlockItem(ItemType::Stone);
    // Block levels count from 0, so 1 is the block after the starting one.
    ASSERT_TRUE(PlayUntil(10, [] { return StorageManager::Instance()->TargetBlockLevel() == 1; }));
    Play(3);
    EXPECT_FALSE(GameManager::isGamePause) << "the block screen was closed again";
}

TEST_F(AutoPlayerTest, TriesAChallengeOnceItsPaceWouldWinAndTakesTheBlockItUnlocks) {
    // A strong player: one throw breaks a block and stamina lasts.
    StorageManager& store = *StorageManager::Instance();
    store.SetPowerLevel(10);
    store.SetStaminaLevel(50);
    store.SetStaminaRecovery(50);
    // Comes after the levels are stored, so that the new scene starts with them.
    engine.scenes().LoadSceneImmediate(scenes::kGameScene);
    bot = engine::FindObjectOfType<AutoPlayer>();
    // Nothing to buy or open: the player's strength stays as it starts.
    for (const char* name : {"Upgrade", "Chest"})
        engine::GameObject::Find(name)->AddComponent<engine::ui::CanvasGroup>()->SetInteractable(
            false);
    std::vector<bool> challenge;
    subs.Add(TimerChallenge::OnChallegedStateChanged, [&](bool on) { challenge.push_back(on); });
    // The wait covers measuring a pace, winning the challenge and choosing the new block, hence
    // the long limit of 120 x 60 = 7,200 frames.
    ASSERT_TRUE(PlayUntil(120, [] { return StorageManager::Instance()->TargetBlockLevel() == 1; }));
    EXPECT_GE(blocks, autoplay::ChallengeOdds::kMinBlocks + 10) << "a pace first, then ten";
    ASSERT_GE(challenge.size(), 2u);
    // A challenge reports on when it starts and off when it ends. With one challenge the list is
    // on, off, and index 2 - 2 = 0 is the start; after earlier tries it is still the start of the
    // last one.
    EXPECT_TRUE(challenge[challenge.size() - 2]);
    EXPECT_TRUE(DataManager::GetItemsData()->IsItemUnlock(ItemType::Stone));
    // The win is stored under block 0, on which the challenge was played, and not under the block
    // it unlocked.
    EXPECT_EQ(engine::Prefs::GetInt(TimerChallenge::BlockChallengeKey(0), 0), 1) << "one win";
}

TEST_F(AutoPlayerTest, LooksAtTheGameAsItStands) {
    bot->SetEnabled(false);  // looking only
    Play(3);                 // the first block stands
    autoplay::BotView v = bot->Look();
    EXPECT_EQ(v.screen, eScreen::None);
    EXPECT_TRUE(v.canThrow);
    EXPECT_FALSE(v.chestReady);
    EXPECT_EQ(v.upgradeCount, 5);
    // The purse is still empty, so no upgrade may show as buyable.
    for (int i = 0; i < v.upgradeCount; ++i) EXPECT_FALSE(v.upgrades[i].buyable) << i;
    EXPECT_EQ(v.weaponCount, 7);
    EXPECT_TRUE(v.weapons[0].owned);
    EXPECT_TRUE(v.weapons[0].selected);
    EXPECT_FALSE(v.weapons[1].owned);
    EXPECT_EQ(v.highestUnlockedBlock, 0);

    ResourcesManager::AddResources(ResourceType::Bill, 1000);
    DataManager::GetItemsData()->UnlockItem(ItemType::Stone);
    StorageManager::Instance()->SetChestOpenPercentage(1.f);
    // The percentage was written straight to the storage, so the chest's UI is told by hand to
    // take it up before the bot looks.
    engine::FindObjectOfType<RewardChestUI>()->Refresh();
    DataManager::GetWeaponData()->AddItem(eWeaponType::Common);
    Play(1);
    v = bot->Look();
    EXPECT_TRUE(v.upgrades[0].buyable);
    EXPECT_TRUE(v.chestReady);
    EXPECT_EQ(v.highestUnlockedBlock, 1);
    EXPECT_TRUE(v.weapons[1].owned);
    EXPECT_EQ(v.weapons[1].multiplier, 1.5f);
    // Fails only if the item reads as unlocked and its key is stored as 1 as well.
    EXPECT_FALSE(DataManager::GetWeaponData()->Items[1].isUnlocked() &&
                 engine::Prefs::GetInt("WeaponUnlockCommon", 0) == 1)
        << "looking unlocks nothing";
}

}  // namespace
