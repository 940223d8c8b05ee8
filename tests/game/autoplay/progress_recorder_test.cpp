/*
 * Runs a ProgressRecorder beside the shipped game data and checks what it writes down. Tests cause
 * changes through the resource manager, the game's events, a real challenge or a real player, then
 * call SampleNow so that the newest row holds them. Rows carry state and running totals, while
 * milestones carry single moments with a time and a detail. Frames move the clock, so the number
 * of frames run before an event fixes the time expected for it.
 */
#include "game/autoplay/progress_recorder.h"

#include "game/blocks/cube_spawner.h"
#include "game/challenges/timer_challenge.h"
#include "game/persistence/storage_manager.h"
#include "game/player/player.h"
#include "game/progression/power_upgrade_events.h"
#include "tests/game/ui/shipped_data.h"

namespace {

using autoplay::MilestoneKind;
using autoplay::ProgressRecorder;

class ProgressRecorderTest : public ShippedDataFixture {
protected:
    ProgressRecorderTest() {
        engine::GameObject::Create("storage")->AddComponent<StorageManager>();
        recorder = engine::GameObject::Create("recorder")->AddComponent<ProgressRecorder>();
        Frame();  // the first sample
    }
    // Needs at least one row, which the frame in the constructor provides. Fetch it again after
    // SampleNow, since that call may add a row or retake the last one.
    const autoplay::ProgressSample& Last() { return recorder->samples().back(); }
    int Count(MilestoneKind kind) {
        int n = 0;
        for (const autoplay::Milestone& m : recorder->milestones()) n += m.kind == kind;
        return n;
    }
    // Gives the earliest entry in the list of that kind, or null if there is none. The pointer
    // leads into the recorder's list, so use it before play goes on.
    const autoplay::Milestone* Find(MilestoneKind kind) {
        for (const autoplay::Milestone& m : recorder->milestones())
            if (m.kind == kind) return &m;
        return nullptr;
    }
    ProgressRecorder* recorder;
};

TEST_F(ProgressRecorderTest, SamplesAboutOnceASecondOfPlay) {
    ASSERT_EQ(recorder->samples().size(), 1u);
    EXPECT_NEAR(Last().time, 0, 1e-9);
    // At 60 frames a second this leaves rows at 0, 1 and 2 s. Each may be up to a frame late,
    // because samples are taken on frames; hence the tolerance of 1/60.
    Frames(150);  // 2.5 s
    ASSERT_EQ(recorder->samples().size(), 3u);
    EXPECT_NEAR(recorder->samples()[1].time, 1.0, 1.0 / 60 + 1e-9);
    EXPECT_NEAR(recorder->samples()[2].time, 2.0, 1.0 / 60 + 1e-9);
    recorder->SampleNow();
    recorder->SampleNow();  // at the same moment: the last row is taken again, not added
    EXPECT_EQ(recorder->samples().size(), 4u);
}

TEST_F(ProgressRecorderTest, KeepsAccountsFromTheReportedChangesNotFromBalances) {
    ResourcesManager::SetAmount(ResourceType::Bill, 0);  // an overwrite counts as such
    ResourcesManager::AddResources(ResourceType::Bill, 10);
    ResourcesManager::AddResources(ResourceType::Bill, 10);
    ResourcesManager::RemoveResources(ResourceType::Bill, 15);
    // The balance is 20 - 15 = 5 by now, so 100 cannot be paid and spent must stay at 15.
    ResourcesManager::RemoveResources(ResourceType::Bill, 100);  // refused: nothing spent
    ResourcesManager::AddResources(ResourceType::XP, 4.5f);
    // Written behind the manager's back: the balance moves, the accounts do not.
    resources.AddResources(ResourceType::Gems, 7);
    ResourcesManager::SetAmount(ResourceType::Power, 3);
    recorder->SampleNow();
    const autoplay::ProgressSample& s = Last();
    // The arrays are indexed Bill, Gems, XP, Power. The gems show the difference best: their
    // balance is 7 while nothing was credited.
    EXPECT_EQ(s.balance[0], 5);
    EXPECT_EQ(s.credited[0], 20);
    EXPECT_EQ(s.spent[0], 15);
    EXPECT_EQ(s.overwritten[0], 0);
    EXPECT_EQ(s.credited[2], 4.5);
    EXPECT_EQ(s.balance[1], 7);
    EXPECT_EQ(s.credited[1], 0);
    EXPECT_EQ(s.overwritten[3], 3);
}

TEST_F(ProgressRecorderTest, CountsTheRunAndMarksEachFirstOnce) {
    // Raised before further frames run, so the first block is dated 0. The 30 frames after it put
    // the upgrades at 0.5 s.
    CubeSpawner::OnBlockDestroyed.Raise();
    Frames(30);
    CubeSpawner::OnBlockDestroyed.Raise();
    PowerUpgradeEvents::TriggerPropertyUpgraded(PowerPropertyType::Stamina);
    // Raises the total to 2 but must not replace the first upgrade's detail.
    PowerUpgradeEvents::TriggerPropertyUpgraded(PowerPropertyType::PichaxePower);
    WeaponData::OnItemAdded.Raise(eWeaponType::Rare);
    ItemsData::OnItemUnlock.Raise(ItemType::Stone);
    // Unlocks are not limited to the first: each one gets a milestone of its own.
    ItemsData::OnItemUnlock.Raise(ItemType::Iron);
    recorder->SampleNow();
    EXPECT_EQ(Last().blocksDestroyed, 2);
    EXPECT_EQ(Last().upgradesBought, 2);
    EXPECT_EQ(Last().chestsOpened, 1);
    EXPECT_EQ(Count(MilestoneKind::FirstBlock), 1);
    EXPECT_NEAR(Find(MilestoneKind::FirstBlock)->time, 0, 1e-9);
    EXPECT_EQ(Find(MilestoneKind::FirstUpgrade)->detail, "Stamina");
    EXPECT_NEAR(Find(MilestoneKind::FirstUpgrade)->time, 0.5, 1e-6);
    EXPECT_EQ(Find(MilestoneKind::FirstChest)->detail, "Rare");
    EXPECT_EQ(Count(MilestoneKind::Unlock), 2);
}

TEST_F(ProgressRecorderTest, AChallengeCountsAsWonOnlyWhenItsLevelGainedAWin) {
    TimerChallenge* challenge =
        engine::GameObject::Create("challenge")->AddComponent<TimerChallenge>();
    challenge->TimerChallengeClicked();
    challenge->TimerStopped();  // abandoned
    challenge->TimerChallengeClicked();
    // Reaching the target is enough; the next frame notices it and ends the challenge as won. The
    // win also unlocks the next block, which is where the Stone milestone comes from.
    challenge->_TotalDestroyed = challenge->_TargetDestroyed;
    Frame();  // won
    recorder->SampleNow();
    EXPECT_EQ(Last().challengesWon, 1);
    ASSERT_EQ(Count(MilestoneKind::ChallengeWon), 1);
    EXPECT_EQ(Find(MilestoneKind::ChallengeWon)->detail, "Dirt");
    EXPECT_EQ(Find(MilestoneKind::Unlock)->detail, "Stone");
}

TEST_F(ProgressRecorderTest, ReadsTheStateOfPlay) {
    StorageManager& store = *StorageManager::Instance();
    // 9 modulo 8 is 1, the block index expected below.
    store.SetTargetBlockLevel(9);  // wraps over the eight block types
    store.SetChestOpenPercentage(0.6f);
    store.SetPlayerLvl(3);
    items.UnlockItem(ItemType::Stone);
    const WeaponTypes& fine = *weapons.GetItem(eWeaponType::Fine);
    fine.setPickaxeAmount(2);
    // Leaves Fine as the selected weapon, which is the one the sample reports.
    weapons.RemoveSelectionFromOthers(fine);
    // Levels start at 1, so Stamina reads 2 while the untouched PichaxePower still reads 1.
    power.upgradeData.IncreasePropertyLevel(PowerPropertyType::Stamina);
    recorder->SampleNow();
    const autoplay::ProgressSample& s = Last();
    EXPECT_EQ(s.block, 1);
    EXPECT_NEAR(s.chestFill, 0.6, 1e-6);
    EXPECT_EQ(s.playerLevel, 3);
    EXPECT_EQ(s.unlockedBlocks, 2);
    EXPECT_EQ(s.weapon, weapons.GetItemIndex(eWeaponType::Fine));
    EXPECT_EQ(s.weaponCopies, 2);
    EXPECT_EQ(s.upgradeLevel[static_cast<int>(PowerPropertyType::Stamina)], 2);
    EXPECT_EQ(s.upgradeLevel[static_cast<int>(PowerPropertyType::PichaxePower)], 1);
}

TEST_F(ProgressRecorderTest, TimesTheWaitsOfATiredPlayer) {
    Player* player = engine::GameObject::Create("player")->AddComponent<Player>();
    // The whole run is 1 s rested, 2 s tired, 1 s rested and 0.5 s tired. The unfinished wait
    // counts too, giving two waits and 2.5 s of tiredness, about 0.56 of the time.
    Frames(60);
    player->PlayerTired();
    Frames(120);  // 2 s tired
    player->PlayerRecovered();
    Frames(60);
    player->PlayerTired();
    Frames(30);  // still tired at the end
    recorder->SampleNow();
    const autoplay::ProgressSample& s = Last();
    EXPECT_EQ(s.waits, 2);
    EXPECT_NEAR(s.longestWait, 2.0, 1.0 / 60 + 1e-6);
    EXPECT_NEAR(s.tiredShare, 2.5 / s.time, 2.0 / 60);
}

TEST_F(ProgressRecorderTest, NamesComeFromTheDefinitions) {
    // The order of these lists matters, since samples store indices that the report turns into
    // names by position.
    const autoplay::ReportNames names = ProgressRecorder::Names();
    ASSERT_EQ(names.weapons.size(), 7u);
    EXPECT_EQ(names.weapons[0], "Basic");
    ASSERT_EQ(names.blocks.size(), 8u);
    EXPECT_EQ(names.blocks[7], "Obsidian");
    EXPECT_EQ(names.upgrades[3], "Stamina");
}

}  // namespace
