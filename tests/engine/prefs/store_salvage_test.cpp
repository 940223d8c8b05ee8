/*
 * Checks what can be won back from a store file that SQLite reads whole, that has to be read page
 * by page, or that belongs to another program. The salvage cases write a file, close it, run
 * SalvageStore and look at the rows, the wholeTable flag or the loss counts. Where values matter,
 * the rows are loaded into a memory store and read as preferences. The last cases turn to
 * WriteStoreFile, which makes a store from given rows and refuses a file that holds one already.
 */
#include "engine/prefs/store_salvage.h"

#include <gtest/gtest.h>

#include <bit>
#include <filesystem>
#include <fstream>
#include <string>

#include "engine/core/log.h"
#include "engine/prefs/memory_preference_store.h"
#include "engine/prefs/sqlite_preference_store.h"
#include "tests/engine/prefs/prefs_test_support.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

class StoreSalvageTest : public ::testing::Test {
protected:
    StoreSalvageTest() { Log::SetEcho(false); }
    ~StoreSalvageTest() override { Log::SetEcho(true); }

    std::unique_ptr<SqlitePreferenceStore> Open() {
        auto opened = SqlitePreferenceStore::Open(file_);
        EXPECT_TRUE(opened.store) << opened.reason;
        return std::move(opened.store);
    }
    // Bytes after the last page make the file no store SQLite should be trusted to read, so a
    // salvage reads every row out of the pages themselves, all of which are whole.
    void ForcePageReading() {
        // The 100 extra bytes leave a file whose length is no whole number of pages. The store has
        // to be closed first, which is why the tests open it in a block of its own.
        std::ofstream(file_, std::ios::binary | std::ios::app) << std::string(100, '\x5a');
    }

    MemoryPreferenceStore Loaded(const SalvageResult& salvaged) {
        MemoryPreferenceStore store;
        LoadStoredRows(salvaged.rows, store, file_);
        return store;
    }

    test::TempDir dir_;
    fs::path file_ = dir_ / "prefs.sqlite";
};

TEST_F(StoreSalvageTest, IntegersAndFloatsComeBackBitForBit) {
    {
        auto store = Open();
        store->SetInt("a level", 41);
        store->SetInt("a negative", -7);
        store->SetFloat("a whole float", 3.0f);
        store->SetFloat("a fraction", 0.1f);
        store->SetFloat("negative zero", -0.0f);
        // At this length the value does not fit in its tree page and runs on through overflow
        // pages, so the salvage has to put it together again.
        store->SetString("padding", std::string(3000, 'p'));
        for (int i = 0; i < 400; ++i) store->SetString("z filler " + std::to_string(i), "f");
    }
    ForcePageReading();
    const SalvageResult salvaged = SalvageStore(file_);
    ASSERT_FALSE(salvaged.wholeTable);
    // The six keys named above and 400 fillers.
    EXPECT_EQ(salvaged.rows.size(), 406u);
    EXPECT_EQ(salvaged.unreadableEntries, 0);
    MemoryPreferenceStore store = Loaded(salvaged);
    EXPECT_EQ(store.GetInt("a level", 0), 41);
    EXPECT_EQ(store.GetInt("a negative", 0), -7);
    EXPECT_EQ(store.GetFloat("a whole float", 0.f), 3.0f);
    EXPECT_EQ(std::bit_cast<std::uint32_t>(store.GetFloat("a fraction", 0.f)),
              std::bit_cast<std::uint32_t>(0.1f));
    // Negative zero compares equal to 0.0f, so only the bits show that the sign was kept; the
    // default of 1 rules out a missing key.
    EXPECT_EQ(std::bit_cast<std::uint32_t>(store.GetFloat("negative zero", 1.f)),
              std::bit_cast<std::uint32_t>(-0.0f));
    EXPECT_EQ(store.GetString("padding", ""), std::string(3000, 'p'));
}

TEST_F(StoreSalvageTest, ADeletedKeyOrAnOldValueNeverComesBack) {
    {
        auto store = Open();
        // Overwritten and deleted rows can leave their old bytes in the free parts of pages; a
        // salvage that took anything row-like would bring them back.
        for (int i = 0; i < 500; ++i) store->SetString("k" + std::to_string(i), "first");
        for (int round = 0; round < 30; ++round)
            store->SetString("changing", "round " + std::to_string(round));
        for (int i = 0; i < 500; i += 2) store->DeleteKey("k" + std::to_string(i));
        store->SetInt("deleted", 1);
        store->DeleteKey("deleted");
    }
    ForcePageReading();
    const SalvageResult salvaged = SalvageStore(file_);
    ASSERT_FALSE(salvaged.wholeTable);
    EXPECT_EQ(salvaged.conflicting, 0);
    MemoryPreferenceStore store = Loaded(salvaged);
    // The 250 odd-numbered keys and "changing" are left.
    EXPECT_EQ(store.Size(), 251u);
    EXPECT_FALSE(store.HasKey("deleted"));
    EXPECT_EQ(store.GetString("changing", ""), "round 29");
    for (int i = 0; i < 500; i += 2) EXPECT_FALSE(store.HasKey("k" + std::to_string(i))) << i;
}

TEST_F(StoreSalvageTest, AWholeTableIsReadThroughSqliteAndNothingIsLost) {
    const test::TextRows rows = test::MakeTextStore(dir_.Path(), 250);
    const SalvageResult salvaged = SalvageStore(file_);
    EXPECT_TRUE(salvaged.wholeTable);
    EXPECT_TRUE(salvaged.lost.empty());
    ASSERT_EQ(salvaged.rows.size(), rows.size());
    EXPECT_EQ(salvaged.rows.front().key, "key0000") << "in key order";
}

TEST_F(StoreSalvageTest, AnotherProgramsFileGivesNoRows) {
    {
        test::RawDb raw(file_);
        // Its rows even have the store's shape: they are still not this game's.
        ASSERT_TRUE(raw.Execute(
            "CREATE TABLE prefs (key TEXT PRIMARY KEY, kind INTEGER, int_value INTEGER, "
            "real_value REAL, text_value TEXT) WITHOUT ROWID; INSERT INTO prefs VALUES "
            "('PlayerLvl', 1, 99, NULL, NULL); PRAGMA user_version = 0"));
    }
    // The table's columns match a store's, but user_version is 0, where a store's header holds 1.
    EXPECT_TRUE(SalvageStore(file_).rows.empty());
}

TEST_F(StoreSalvageTest, RowsAreWrittenAsTheyWereEvenThoseThisBuildCannotRead) {
    std::vector<StoredRow> rows(3);
    rows[0] = {"an int", 1, 5, std::nullopt, std::nullopt};
    // The fields are key, kind, integer, real and text. Kind 9 is unknown to the store, yet the
    // row must pass through writing and salvage unchanged.
    rows[1] = {"from a later build", 9, std::nullopt, 2.5, std::string("?")};
    rows[2] = {"a text", 3, std::nullopt, std::nullopt, std::string("it's")};
    std::string error;
    ASSERT_TRUE(WriteStoreFile(file_, rows, error)) << error;
    const SalvageResult again = SalvageStore(file_);
    EXPECT_TRUE(again.wholeTable);
    // A space sorts before the letter n, so "a text" comes ahead of "an int".
    std::vector<StoredRow> expected{rows[2], rows[0], rows[1]};  // in key order
    EXPECT_EQ(again.rows, expected);
    auto store = Open();
    EXPECT_EQ(store->GetInt("an int", 0), 5);
    EXPECT_FALSE(store->HasKey("from a later build"));
}

TEST_F(StoreSalvageTest, WritingIntoAnExistingStoreFails) {
    test::MakeTextStore(dir_.Path(), 5);
    std::string error;
    // With no rows to write the call still has to fail, so it is the existing store that is
    // refused.
    EXPECT_FALSE(WriteStoreFile(file_, {}, error));
    EXPECT_FALSE(error.empty());
}

}  // namespace
}  // namespace engine
