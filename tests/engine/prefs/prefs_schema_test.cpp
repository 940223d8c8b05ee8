/*
 * Checks how a database file is judged before it is used as a preference store, and how a blank
 * one is turned into a store. A table of cases makes a file, opens it with a raw connection and
 * compares the state and the reason that InspectPrefsFile gives. Two single tests cover a file
 * locked by another connection and the creation of the schema. The inspection works on an open
 * SQLite handle, so the tests open the file themselves.
 */
#include "engine/prefs/prefs_schema.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <filesystem>
#include <functional>
#include <string>

#include "engine/prefs/sqlite_preference_store.h"
#include "tests/engine/prefs/prefs_test_support.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

// A store of many pages, closed, so its main file holds everything.
void MakeLargeStore(const fs::path& file) {
    auto opened = SqlitePreferenceStore::Open(file);
    // An assertion in a helper returns from the helper alone, so the calling test goes on to its
    // own checks. GoogleTest allows it in functions that return void.
    ASSERT_TRUE(opened.store) << opened.reason;
    for (int i = 0; i < 600; ++i) {
        opened.store->SetString("key" + std::to_string(i), std::string(100, 'v'));
    }
}

// The connection lives as long as this call, so the file is closed again before the inspection
// opens it.
void RunSql(const fs::path& file, const std::string& sql) {
    test::RawDb raw(file);
    ASSERT_TRUE(raw.Execute(sql)) << sql;
}

// One file to judge: a maker that gets the path, and the verdict expected for it.
struct FileCase {
    const char* name;
    std::function<void(const fs::path&)> make;
    PrefsFileState expected;
    const char* reasonText;  // must appear in the reason
};

class PrefsSchemaTest : public ::testing::TestWithParam<FileCase> {};

TEST_P(PrefsSchemaTest, InspectionNamesWhatTheFileIs) {
    const FileCase& c = GetParam();
    test::TempDir dir;
    const fs::path file = dir / "prefs.sqlite";
    c.make(file);
    // Opening garbage succeeds here, as SQLite does not read the file until the first query. The
    // fault therefore comes out in the inspection.
    test::RawDb raw(file);
    ASSERT_TRUE(raw.IsOpen());
    PrefsFileCheck check = InspectPrefsFile(raw.Handle());
    EXPECT_EQ(check.state, c.expected) << check.reason;
    EXPECT_NE(check.reason.find(c.reasonText), std::string::npos) << check.reason;
}

// The cases run from a blank file through damaged ones to sound databases with the wrong version,
// table or columns.
const FileCase kCases[] = {
    {"EmptyFile", [](const fs::path& f) { test::WriteFile(f, ""); }, PrefsFileState::Blank, ""},
    {"Store", [](const fs::path& f) { MakeLargeStore(f); }, PrefsFileState::Valid, ""},
    {"RandomBytes", [](const fs::path& f) { test::WriteFile(f, test::RandomBytes(20000)); },
     PrefsFileState::NotAStore, "file is not a database"},
    {"TruncatedStore",
     [](const fs::path& f) {
         MakeLargeStore(f);
         fs::resize_file(f, fs::file_size(f) / 2);
     },
     PrefsFileState::NotAStore, "malformed"},
    {"TruncatedInsideTheHeader",
     [](const fs::path& f) {
         MakeLargeStore(f);
         fs::resize_file(f, 60);
     },
     PrefsFileState::NotAStore, "malformed"},
    {"OverwrittenPage",
     [](const fs::path& f) {
         MakeLargeStore(f);
         std::string bytes = test::ReadFile(f);
         // Half the size need not be the start of a page. With 21 pages of 4096 bytes it falls at
         // 43008, in the middle of one, so two neighbouring pages are spoilt.
         bytes.replace(bytes.size() / 2, 4096, test::RandomBytes(4096));
         test::WriteFile(f, bytes);
     },
     PrefsFileState::NotAStore, ""},
    {"AnotherProgramsDatabase",
     [](const fs::path& f) { RunSql(f, "CREATE TABLE scores (name TEXT, points INTEGER)"); },
     PrefsFileState::NotAStore, "schema version is 0, expected 1"},
    {"NewerVersion",
     [](const fs::path& f) {
         MakeLargeStore(f);
         RunSql(f, "PRAGMA user_version = 2");
     },
     PrefsFileState::Newer, "schema version is 2, this build reads version 1"},
    {"NegativeVersion",
     [](const fs::path& f) {
         MakeLargeStore(f);
         // A version below the expected one is no store, while a higher one is Newer. The sign
         // must be kept, or -3 would read as a very high version.
         RunSql(f, "PRAGMA user_version = -3");
     },
     PrefsFileState::NotAStore, "schema version is -3, expected 1"},
    {"VersionWithoutTable", [](const fs::path& f) { RunSql(f, "PRAGMA user_version = 1"); },
     PrefsFileState::NotAStore, "no table 'prefs'"},
    {"OtherColumns",
     [](const fs::path& f) {
         // The version is set to 1 so that the inspection gets past that check and has to compare
         // the columns.
         RunSql(f, "CREATE TABLE prefs (key TEXT PRIMARY KEY, value); PRAGMA user_version = 1");
     },
     PrefsFileState::NotAStore, "columns (key TEXT key, value )"},
    {"WrongColumnType",
     [](const fs::path& f) {
         // The column names are given in full and the version fits, so the type of real_value is
         // what must turn this file away.
         RunSql(f,
                "CREATE TABLE prefs (key TEXT PRIMARY KEY, kind INTEGER, int_value INTEGER, "
                "real_value TEXT, text_value TEXT); PRAGMA user_version = 1");
     },
     PrefsFileState::NotAStore, "real_value TEXT"},
};

INSTANTIATE_TEST_SUITE_P(Files, PrefsSchemaTest, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(PrefsSchemaLockTest, AFileLockedByAnotherWriterIsUnreadableNotDamaged) {
    test::TempDir dir;
    const fs::path file = dir / "prefs.sqlite";
    MakeLargeStore(file);
    test::RawDb holder(file);
    // A rollback-journal writer with an exclusive lock keeps every reader out.
    ASSERT_TRUE(holder.Execute("PRAGMA journal_mode = DELETE"));
    // Takes the lock at once and holds it, since the transaction is still open when the second
    // connection reads.
    ASSERT_TRUE(holder.Execute("BEGIN EXCLUSIVE"));
    test::RawDb raw(file);
    ASSERT_TRUE(raw.IsOpen());
    PrefsFileCheck check = InspectPrefsFile(raw.Handle());
    // A lock tells nothing about the contents. Taking it for damage would have a good file treated
    // as a broken one.
    EXPECT_EQ(check.state, PrefsFileState::Unreadable) << check.reason;
    EXPECT_NE(check.reason.find("locked"), std::string::npos) << check.reason;
}

TEST(PrefsSchemaCreateTest, ABlankFileBecomesAValidStore) {
    test::TempDir dir;
    test::RawDb raw(dir / "prefs.sqlite");
    ASSERT_TRUE(raw.IsOpen());
    std::string error;
    ASSERT_TRUE(CreatePrefsSchema(raw.Handle(), error)) << error;
    // Inspecting with the same function the other tests use ties the two together: what the
    // creation writes must be what the inspection accepts.
    EXPECT_EQ(InspectPrefsFile(raw.Handle()).state, PrefsFileState::Valid);
    EXPECT_EQ(raw.QueryText("PRAGMA user_version"), std::to_string(kPrefsSchemaVersion));
}

}  // namespace
}  // namespace engine
