/*
 * Exercises ItemsData on eight records built in code: flags, events and lookups. Unlock and
 * selection flags are kept in the preferences under a prefix plus the block name, and a record's
 * default counts only until a value is stored. Unlocking or selecting stores the flag, saves, then
 * raises an event. The events are static and outlive any one ItemsData, so the fixture collects
 * its subscription tokens and removes them when a test ends.
 */
#include "game/progression/items_data.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/prefs/prefs.h"
#include "tests/game/progression/journal_store.h"
#include "tests/support/game_fixture.h"

namespace {

using engine::Prefs::GetInt;
using engine::Prefs::SetInt;

// Records follow the order of kItemTypeNames, which is why the tests can take Items[3] for Gold.
// Only the first, Dirt, has its defaults switched on.
ItemsData EightBlocks() {
    ItemsData data;
    for (const auto& row : kItemTypeNames) {
        ItemsTypes block;
        block.name = std::string(row.name);
        block.BlockHealth = 3;
        block.resourcesToRecive = {{ResourceType::XP, 4}, {ResourceType::Bill, 20}};
        data.Items.push_back(block);
    }
    data.Items[0].unlockByDefault = true;
    data.Items[0].selectedByDefault = true;
    return data;
}

class ItemsDataTest : public GameFixture {
protected:
    // Tokens of both events share one list without noting their origin, so each is passed to both.
    // The callbacks capture this, so they must be gone before the members are destroyed.
    ~ItemsDataTest() override {
        for (auto token : tokens) {
            ItemsData::OnItemUnlock.Unsubscribe(token);
            ItemsData::OnItemSelect.Unsubscribe(token);
        }
    }
    // The journal is captured by reference and belongs to the test body, which ends before the
    // destructor unsubscribes; nothing may raise the events in between.
    void Listen(engine::Event<ItemType>& event, std::vector<std::string>& journal,
                const char* what) {
        // The flag is read back inside the callback, so the entry shows what a listener sees at
        // the moment of the event.
        tokens.push_back(event.Subscribe([this, &journal, what](ItemType type) {
            journal.push_back(std::string(what) + " " + std::string(NameIn(kItemTypeNames, type)) +
                              (data.IsItemUnlock(type) ? " unlocked" : " locked"));
        }));
    }

    ItemsData data = EightBlocks();
    std::vector<engine::EventToken> tokens;
};

TEST_F(ItemsDataTest, FreshFlagsFollowTheDefaults) {
    EXPECT_TRUE(data.IsItemUnlock(ItemType::Dirt));
    EXPECT_TRUE(data.IsItemSelect(ItemType::Dirt));
    EXPECT_FALSE(data.IsItemUnlock(ItemType::Stone));
    EXPECT_FALSE(data.IsItemSelect(ItemType::Obsidian));
    EXPECT_EQ(data.Items[3].UnlockKey(), "ItemUnlockGold");
    EXPECT_EQ(data.Items[3].SelectedKey(), "ItemSelectedGold");
}

TEST_F(ItemsDataTest, AStoredZeroOverridesTheDefaultAndOnlyOneIsTrue) {
    data.UnlockItem(ItemType::Dirt);
    // Dirt is unlocked by default, so the false below can come only from the stored 0.
    data.LockItem(ItemType::Dirt);
    EXPECT_EQ(GetInt("ItemUnlockDirt", -1), 0);
    EXPECT_FALSE(data.IsItemUnlock(ItemType::Dirt));
    // The flag is not a plain nonzero test: a stored 2 leaves Stone locked.
    SetInt("ItemUnlockStone", 2);
    EXPECT_FALSE(data.IsItemUnlock(ItemType::Stone));
}

TEST_F(ItemsDataTest, SelectingKeepsTheOthersSelected) {
    data.SelectItem(ItemType::Stone);
    EXPECT_TRUE(data.IsItemSelect(ItemType::Stone));
    // Dirt was selected by default, and selecting Stone does not clear it. A caller that wants a
    // single selection must deselect the other itself.
    EXPECT_TRUE(data.IsItemSelect(ItemType::Dirt));
}

TEST_F(ItemsDataTest, FlagsAreStoredAndFlushedBeforeTheEvent) {
    ScopedJournalStore journal;
    Listen(ItemsData::OnItemUnlock, journal.journal, "unlock event");
    Listen(ItemsData::OnItemSelect, journal.journal, "select event");
    data.UnlockItem(ItemType::Iron);
    data.SelectItem(ItemType::Iron);
    data.LockItem(ItemType::Iron);
    // A listener that reads the preferences must find the new value already saved, hence set,
    // save, event. The select entry ends in unlocked because Listen reports the unlock flag, set
    // one call earlier. Locking stores and saves but raises no event.
    const std::vector<std::string> expected{
        "set ItemUnlockIron=1",   "save", "unlock event Iron unlocked",
        "set ItemSelectedIron=1", "save", "select event Iron unlocked",
        "set ItemUnlockIron=0",   "save"};
    EXPECT_EQ(journal.journal, expected);
}

TEST_F(ItemsDataTest, ATypeWithoutRecordIsReportedAndLeftAlone) {
    std::vector<std::string> events;
    Listen(ItemsData::OnItemUnlock, events, "unlock");
    data.Items.pop_back();  // no Obsidian
    data.UnlockItem(ItemType::Obsidian);
    // An unknown type leaves no trace but the log line: no event, no stored key.
    EXPECT_TRUE(events.empty());
    EXPECT_FALSE(engine::Prefs::HasKey("ItemUnlockObsidian"));
    EXPECT_EQ(log.Count(engine::LogLevel::Info, "Obsidian Notfound Update The enum of ItemType"),
              1);
    // Lookups for the missing type answer with -1, a null pointer or an empty list, so callers
    // have to check the first two before use.
    EXPECT_EQ(data.GetItemIndex(ItemType::Obsidian), -1);
    EXPECT_EQ(data.GetItem(ItemType::Obsidian), nullptr);
    EXPECT_TRUE(data.GetResourceToReceives(ItemType::Obsidian).empty());
}

TEST_F(ItemsDataTest, LookupsByTypeAndIndex) {
    EXPECT_EQ(data.TotalItems(), 8);
    EXPECT_EQ(data.GetItemIndexFromType(ItemType::Iron), 2);
    // 10 % 8 is 2, the index of Iron, so a running counter can cycle through the blocks.
    EXPECT_EQ(data.GetItemFromIndex(10 % data.TotalItems())->name, "Iron");
    // Index 8 is one past the last record; it yields null and a log line.
    EXPECT_EQ(data.GetItemFromIndex(8), nullptr);
    EXPECT_EQ(log.CountContaining("outside the 8 block definitions"), 1);
    // Comparing addresses shows that the record's own list is returned, not a copy.
    EXPECT_EQ(&data.GetResourceToReceives(ItemType::Gold), &data.Items[3].resourcesToRecive);
}

TEST_F(ItemsDataTest, ReverseLookupNeedsAnEnumeratorName) {
    EXPECT_EQ(data.GetItemType(data.Items[4]), ItemType::Diamond);
    ItemsTypes stranger;
    stranger.name = "Clay";
    // Being in Items is not enough: the name is looked up among the enumerator names, and Clay is
    // not one of them.
    data.Items.push_back(stranger);
    EXPECT_EQ(data.GetItemType(stranger), kNoItemType);
    EXPECT_EQ(log.Count(engine::LogLevel::Error,
                        "ItemType for Clay not found. Update the enum of ItemType."),
              1);
}

TEST_F(ItemsDataTest, RecordFieldsThroughTheType) {
    data.Items[1].hasDescription = true;
    data.Items[1].descriptionKey = "Plain rock.";
    data.Items[1].icon = "textures/blocks/stone_icon.png";
    data.Items[1].itemMaterial = "StoneMaterial";
    data.Items[1].SoundFX = eSounds::RightHit;
    EXPECT_TRUE(data.HasItemDescription(ItemType::Stone));
    EXPECT_EQ(data.GetItemDescription(ItemType::Stone), "Plain rock.");
    EXPECT_EQ(data.GetIcon(ItemType::Stone), "textures/blocks/stone_icon.png");
    EXPECT_EQ(data.GetItemMaterial(ItemType::Stone), "StoneMaterial");
    EXPECT_EQ(data.GetSoundFx(ItemType::Stone), eSounds::RightHit);
    // EightBlocks sets no sound, so this is the default of a new record.
    EXPECT_EQ(data.GetSoundFx(ItemType::Dirt), eSounds::Collectible2);
    EXPECT_FALSE(data.HasResourceObject(ItemType::Stone));
    EXPECT_EQ(data.GetResourceObject(ItemType::Stone), nullptr);
    // Asking whether the object exists and then fetching it logs one error in total.
    EXPECT_EQ(log.Count(engine::LogLevel::Error, "No world object found for the block Stone"), 1);
}

}  // namespace
