#include "engine/prefs/open_preference_store.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <string>

#include "engine/core/log.h"
#include "tests/engine/prefs/prefs_test_support.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

// Lines at `level` containing every one of `pieces`.
int Logged(const LogCapture& log, LogLevel level, std::initializer_list<std::string> pieces) {
    int count = 0;
    for (const LogLine& line : log.Lines()) {
        bool all = line.level == level;
        for (const std::string& piece : pieces) {
            all = all && line.text.find(piece) != std::string::npos;
        }
        count += all ? 1 : 0;
    }
    return count;
}

class OpenPreferenceStoreTest : public ::testing::Test {
protected:
    OpenPreferenceStoreTest() { Log::SetEcho(false); }
    ~OpenPreferenceStoreTest() override { Log::SetEcho(true); }

    test::TempDir dir_;
    fs::path file_ = dir_ / kPrefsFileName;
};

TEST_F(OpenPreferenceStoreTest, CreatesMissingFoldersAndKeepsValuesAcrossOpens) {
    const fs::path nested = dir_ / "share" / "cleave";
    LogCapture log;
    {
        PrefsOpenResult first = OpenPreferenceStore(nested);
        EXPECT_EQ(first.status, PrefsStoreStatus::Persistent) << first.problem;
        EXPECT_EQ(first.file, nested / "prefs.sqlite");
        first.store->SetInt("PlayerLvl", 4);
        first.store->SetFloat("ResourceAmountGems", 12.5f);
    }
    PrefsOpenResult second = OpenPreferenceStore(nested);
    EXPECT_EQ(second.status, PrefsStoreStatus::Persistent) << second.problem;
    EXPECT_EQ(second.store->GetInt("PlayerLvl", 1), 4);
    EXPECT_EQ(second.store->GetFloat("ResourceAmountGems", 0.0f), 12.5f);
    EXPECT_TRUE(log.Lines().empty());
}

// A store with a key, closed, then spoiled in place.
void StoreWithAKey(const fs::path& file) {
    auto opened = OpenPreferenceStore(file.parent_path());
    for (int i = 0; i < 400; ++i) opened.store->SetString("old" + std::to_string(i), "value");
}

struct BadFile {
    const char* name;
    std::function<void(const fs::path&)> spoil;
    const char* reasonText;
};

class OpenBadFileTest : public OpenPreferenceStoreTest,
                        public ::testing::WithParamInterface<BadFile> {};

TEST_P(OpenBadFileTest, IsMovedAsideWithAWarningAndAFreshStoreWorks) {
    GetParam().spoil(file_);
    const std::string badBytes = test::ReadFile(file_);

    LogCapture log;
    fs::path movedTo;
    {
        PrefsOpenResult result = OpenPreferenceStore(dir_.Path());
        ASSERT_EQ(result.status, PrefsStoreStatus::Recovered) << result.problem;
        movedTo = result.movedAsideTo;
        EXPECT_NE(result.problem.find(GetParam().reasonText), std::string::npos) << result.problem;
        EXPECT_EQ(result.problem.find('\n'), std::string::npos) << "one line: " << result.problem;
        EXPECT_EQ(Logged(log, LogLevel::Warning,
                         {file_.string(), GetParam().reasonText, movedTo.string()}),
                  1);
        EXPECT_FALSE(result.store->HasKey("old0"));
        result.store->SetInt("after recovery", 1);
    }
    EXPECT_EQ(movedTo.parent_path(), dir_.Path());
    EXPECT_EQ(movedTo.filename().string().rfind("prefs.sqlite.corrupt-", 0), 0u) << movedTo;
    EXPECT_EQ(test::ReadFile(movedTo), badBytes) << "the bad file is kept as it was";

    PrefsOpenResult again = OpenPreferenceStore(dir_.Path());
    EXPECT_EQ(again.status, PrefsStoreStatus::Persistent) << again.problem;
    EXPECT_EQ(again.store->GetInt("after recovery", 0), 1);
    EXPECT_EQ(log.Lines().size(), 1u);
}

const BadFile kBadFiles[] = {
    {"RandomBytes", [](const fs::path& f) { test::WriteFile(f, test::RandomBytes(10000)); },
     "file is not a database"},
    {"TruncatedStore",
     [](const fs::path& f) {
         StoreWithAKey(f);
         fs::resize_file(f, fs::file_size(f) / 2);
     },
     "malformed"},
    {"AnotherProgramsDatabase",
     [](const fs::path& f) {
         test::RawDb raw(f);
         ASSERT_TRUE(raw.Execute("CREATE TABLE scores (name TEXT)"));
     },
     "schema version"},
    // The store's table with its schema row's type spelt "tabLe" and no version: it used to
    // pass as a blank file, get stamped with the version and then fail, changed.
    {"ATableOfAnotherTypeName",
     [](const fs::path& f) {
         StoreWithAKey(f);
         test::RawDb raw(f);
         ASSERT_TRUE(raw.Execute("PRAGMA writable_schema = ON"));
         ASSERT_TRUE(raw.Execute("UPDATE sqlite_schema SET type = 'tabLe' WHERE name = 'prefs'"));
         ASSERT_TRUE(raw.Execute("PRAGMA user_version = 0"));
     },
     "schema version is 0"},
    // SQLite's report quotes the broken table's name, line break and all.
    {"ASchemaNameWithALineBreak",
     [](const fs::path& f) {
         test::RawDb raw(f);
         ASSERT_TRUE(raw.Execute("CREATE TABLE \"x\ny\" (a)"));
         ASSERT_TRUE(raw.Execute("PRAGMA writable_schema = ON"));
         ASSERT_TRUE(
             raw.Execute("UPDATE sqlite_schema SET sql = 'CREATE TABLE broken (' "
                         "WHERE name = 'x\ny'"));
     },
     "malformed database schema (x\\ny)"},
};

INSTANTIATE_TEST_SUITE_P(Files, OpenBadFileTest, ::testing::ValuesIn(kBadFiles),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(OpenPreferenceStoreTest, TheJournalOfABadFileGoesWithIt) {
    test::WriteFile(file_, test::RandomBytes(4096));
    test::WriteFile(dir_ / "prefs.sqlite-wal", "stale journal");
    PrefsOpenResult result = OpenPreferenceStore(dir_.Path());
    ASSERT_EQ(result.status, PrefsStoreStatus::Recovered) << result.problem;
    EXPECT_EQ(test::ReadFile(result.movedAsideTo.string() + "-wal"), "stale journal");
    result.store->SetInt("fresh", 2);
    EXPECT_EQ(result.store->GetInt("fresh", 0), 2);
}

TEST_F(OpenPreferenceStoreTest, AFolderThatCannotBeMadeFallsBackToMemoryWithAnError) {
    test::WriteFile(dir_ / "plain file", "");
    const fs::path impossible = dir_ / "plain file" / "cleave";
    LogCapture log;
    PrefsOpenResult result = OpenPreferenceStore(impossible);
    EXPECT_EQ(result.status, PrefsStoreStatus::MemoryOnly);
    EXPECT_FALSE(result.problem.empty());
    EXPECT_EQ(Logged(log, LogLevel::Error, {impossible.string(), "memory"}), 1);
    result.store->SetInt("still works", 3);
    EXPECT_EQ(result.store->GetInt("still works", 0), 3);
}

TEST_F(OpenPreferenceStoreTest, AFolderInPlaceOfTheFileFallsBackToMemoryAndIsKept) {
    fs::create_directory(file_);
    LogCapture log;
    PrefsOpenResult result = OpenPreferenceStore(dir_.Path());
    EXPECT_EQ(result.status, PrefsStoreStatus::MemoryOnly);
    EXPECT_EQ(Logged(log, LogLevel::Error, {file_.string()}), 1);
    EXPECT_TRUE(fs::is_directory(file_));
    result.store->SetString("still works", "yes");
    EXPECT_EQ(result.store->GetString("still works", ""), "yes");
}

TEST_F(OpenPreferenceStoreTest, AFolderWithoutWritePermissionFallsBackToMemory) {
    if (geteuid() == 0) GTEST_SKIP() << "permissions do not stop the superuser";
    fs::permissions(dir_.Path(), fs::perms::owner_read | fs::perms::owner_exec);
    LogCapture log;
    PrefsOpenResult result = OpenPreferenceStore(dir_.Path());
    fs::permissions(dir_.Path(), fs::perms::owner_all);
    EXPECT_EQ(result.status, PrefsStoreStatus::MemoryOnly);
    EXPECT_EQ(Logged(log, LogLevel::Error, {file_.string()}), 1);
}

}  // namespace
}  // namespace engine
