/*
 * Checks how copies, unlocking and selection of weapons are kept in the preference store, using
 * seven records built by hand instead of the shipped asset. The tests act through WeaponData or on
 * one record, then read the raw keys to tell a stored value from a default. Reads are not passive
 * here: an unlock check can give the starting copy and an amount read can store the unlock flag,
 * so the order of calls inside a test matters.
 */
#include "game/progression/weapon_data.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/prefs/prefs.h"
#include "tests/game/progression/journal_store.h"
#include "tests/support/game_fixture.h"

namespace {

using engine::Prefs::GetInt;
using engine::Prefs::HasKey;
using engine::Prefs::SetInt;

// Builds one record per table row, so a position in Items matches the row of the same grade.
// Identities come from the names to keep them distinct, and only the first record is unlocked and
// selected by default.
WeaponData SevenWeapons() {
    WeaponData data;
    for (const auto& row : kWeaponTypeNames) {
        WeaponTypes weapon;
        weapon.name = std::string(row.name);
        weapon.PowerMulitplier.uniqueID = "multiplier-" + weapon.name;
        data.Items.push_back(weapon);
    }
    data.Items[0].unlockByDefault = true;
    data.Items[0].selectedByDefault = true;
    return data;
}

class WeaponDataTest : public GameFixture {
protected:
    // The events are static and outlive the test, while the handlers point at journals that do
    // not. A token does not tell which event it came from, so each one is offered to all three.
    ~WeaponDataTest() override {
        for (auto token : tokens) {
            WeaponData::OnItemAdded.Unsubscribe(token);
            WeaponData::OnItemUnlock.Unsubscribe(token);
            WeaponData::OnItemSelect.Unsubscribe(token);
        }
    }
    // Appends lines such as "added Epic". The handler keeps a reference to the journal and the
    // bare pointer to the text, so both must live for as long as events can be raised.
    void Listen(engine::Event<eWeaponType>& event, std::vector<std::string>& journal,
                const char* what) {
        tokens.push_back(event.Subscribe([&journal, what](eWeaponType type) {
            journal.push_back(std::string(what) + " " +
                              std::string(NameIn(kWeaponTypeNames, type)));
        }));
    }
    // Dereferences the lookup without a check, so the grade must have a record.
    const WeaponTypes& At(eWeaponType type) { return *data.GetItem(type); }

    WeaponData data = SevenWeapons();
    std::vector<engine::EventToken> tokens;
};

TEST_F(WeaponDataTest, KeysOfAWeapon) {
    const WeaponTypes& rare = At(eWeaponType::Rare);
    EXPECT_EQ(rare.UnlockKey(), "WeaponUnlockRare");
    EXPECT_EQ(rare.SelectedKey(), "WeaponSelectedRare");
    EXPECT_EQ(rare.AmountKey(), "pickaxeAmountRare");
}

TEST_F(WeaponDataTest, TheStartingWeaponOwnsOneCopyFromItsFirstInspection) {
    EXPECT_FALSE(HasKey("pickaxeAmountBasic"));
    // This check itself writes the starting copy: the key is absent before it and holds 1 after
    // it.
    EXPECT_TRUE(data.IsItemUnlock(eWeaponType::Basic));
    EXPECT_EQ(GetInt("pickaxeAmountBasic", 0), 1);
    EXPECT_FALSE(HasKey("WeaponUnlockBasic"));  // unlocked by default, not by a stored flag
    EXPECT_EQ(data.GetSelectedWeapon(), &data.Items[0]);
    EXPECT_FALSE(data.IsItemUnlock(eWeaponType::Common));
    EXPECT_FALSE(HasKey("pickaxeAmountCommon"));
}

TEST_F(WeaponDataTest, TheStartingCopyIsGivenOnlyAtTheDefaultLevel) {
    const WeaponTypes& basic = At(eWeaponType::Basic);
    basic.PowerMulitplier.SetCurrentLevel(2);  // combined: its copies were spent
    EXPECT_TRUE(basic.isUnlocked());
    EXPECT_FALSE(HasKey("pickaxeAmountBasic"));
    // Back at the default level but with 3 copies in hand: the gift needs both the default level
    // and an empty amount.
    basic.PowerMulitplier.SetCurrentLevel(1);
    basic.setPickaxeAmount(3);
    EXPECT_TRUE(basic.isUnlocked());
    EXPECT_EQ(basic.pickaxeAmount(), 3);  // not given again while it owns copies
}

TEST_F(WeaponDataTest, AFirstCopyUnlocksOnTheNextReadOfTheAmount) {
    std::vector<std::string> events;
    Listen(WeaponData::OnItemAdded, events, "added");
    // AddItem reads the amount before it stores the new copy. That read sees 0, so the unlock flag
    // stays unwritten until somebody reads the amount again.
    data.AddItem(eWeaponType::Epic);
    EXPECT_EQ(events, std::vector<std::string>{"added Epic"});
    EXPECT_EQ(GetInt("pickaxeAmountEpic", 0), 1);
    EXPECT_FALSE(HasKey("WeaponUnlockEpic"));
    EXPECT_FALSE(data.IsItemUnlock(eWeaponType::Epic));
    EXPECT_EQ(At(eWeaponType::Epic).pickaxeAmount(), 1);
    EXPECT_TRUE(data.IsItemUnlock(eWeaponType::Epic));
}

TEST_F(WeaponDataTest, LockingAWeaponWithCopiesIsUndoneByTheNextAmountRead) {
    data.AddItem(eWeaponType::Fine);
    data.AddItem(eWeaponType::Fine);  // this read unlocks it
    // Locking clears the flag but leaves the 2 copies, and it is those copies that unlock the
    // weapon again on the next amount read.
    data.LockItem(eWeaponType::Fine);
    EXPECT_FALSE(data.IsItemUnlock(eWeaponType::Fine));
    EXPECT_EQ(At(eWeaponType::Fine).pickaxeAmount(), 2);
    EXPECT_TRUE(data.IsItemUnlock(eWeaponType::Fine));
}

TEST_F(WeaponDataTest, WritesAreStoredAndFlushedBeforeTheEvents) {
    ScopedJournalStore journal;
    // The handlers write into the same list as the store, so the order between writes, saves and
    // events becomes visible.
    Listen(WeaponData::OnItemAdded, journal.journal, "added");
    Listen(WeaponData::OnItemUnlock, journal.journal, "unlocked");
    Listen(WeaponData::OnItemSelect, journal.journal, "selected");
    data.AddItem(eWeaponType::Rare);
    data.AddItem(eWeaponType::Rare);
    data.UnlockItem(eWeaponType::Ultra);
    data.SelectItem(eWeaponType::Ultra);
    // Rare is unlocked by an amount read, which stores the flag but raises no event; only the
    // explicit UnlockItem for Ultra announces itself.
    const std::vector<std::string> expected{
        "set pickaxeAmountRare=1",   "save", "added Rare",
        "set WeaponUnlockRare=1",    "save",  // the second read found a copy
        "set pickaxeAmountRare=2",   "save", "added Rare",
        "set WeaponUnlockUltra=1",   "save", "unlocked Ultra",
        "set WeaponSelectedUltra=1", "save", "selected Ultra"};
    EXPECT_EQ(journal.journal, expected);
}

TEST_F(WeaponDataTest, RemoveSelectionFromOthersLeavesExactlyOneSelected) {
    data.SelectItem(eWeaponType::Common);
    data.SelectItem(eWeaponType::Epic);
    std::vector<std::string> events;
    Listen(WeaponData::OnItemSelect, events, "selected");
    // The call also selects Rare, which nobody had selected before. The default of -1 below shows
    // that a 0 is really stored for the other six, even those never selected.
    data.RemoveSelectionFromOthers(At(eWeaponType::Rare));
    for (const WeaponTypes& weapon : data.Items) {
        EXPECT_EQ(weapon.isSelected(), weapon.name == "Rare") << weapon.name;
        EXPECT_EQ(GetInt(weapon.SelectedKey(), -1), weapon.name == "Rare" ? 1 : 0);
    }
    EXPECT_TRUE(events.empty());
    EXPECT_EQ(data.GetSelectedWeapon()->name, "Rare");
}

TEST_F(WeaponDataTest, WithNothingSelectedTheFirstEntryIsUsedWithoutStoring) {
    At(eWeaponType::Basic).setIsSelected(false);
    EXPECT_EQ(data.GetSelectedWeapon(), &data.Items[0]);
    EXPECT_EQ(GetInt("WeaponSelectedBasic", -1), 0);
    data.Items.clear();
    EXPECT_EQ(data.GetSelectedWeapon(), nullptr);
}

TEST_F(WeaponDataTest, AFlagOfTwoReadsFalse) {
    // The stored value wins over selectedByDefault, and 2 does not count as set.
    SetInt("WeaponSelectedBasic", 2);
    EXPECT_FALSE(data.IsItemSelect(eWeaponType::Basic));
    SetInt("WeaponUnlockLegendary", 2);
    EXPECT_FALSE(data.IsItemUnlock(eWeaponType::Legendary));
}

TEST_F(WeaponDataTest, AGradeWithoutRecordIsReportedWithTheSharedText) {
    data.Items.erase(data.Items.begin() + 2);  // no Fine
    std::vector<std::string> events;
    Listen(WeaponData::OnItemAdded, events, "added");
    data.AddItem(eWeaponType::Fine);
    EXPECT_TRUE(events.empty());
    EXPECT_FALSE(HasKey("pickaxeAmountFine"));
    EXPECT_EQ(log.Count(engine::LogLevel::Info, "Fine Notfound Update The enum of ItemType"), 1);
}

TEST_F(WeaponDataTest, IndexAndReverseLookups) {
    EXPECT_EQ(data.GetItemFromIndex(5)->name, "Legendary");
    EXPECT_EQ(data.GetItemType(*data.GetItemFromIndex(5)), eWeaponType::Legendary);
    EXPECT_EQ(data.GetItemFromIndex(-1), nullptr);
    WeaponTypes stranger;
    stranger.name = "Spoon";
    // The reverse lookup goes by name, so a record whose name is in no table row gives
    // kNoWeaponType and an error line.
    EXPECT_EQ(data.GetItemType(stranger), kNoWeaponType);
    EXPECT_EQ(log.Count(engine::LogLevel::Error,
                        "ItemType for Spoon not found. Update the enum of ItemType."),
              1);
}

}  // namespace
