/*
 * Runs OpenPreferenceStore against real files in a temporary folder and checks the status it
 * returns, the log, the rows and what is left on disk. Most of the cases are rows of one table: a
 * maker puts the folder in some state and returns the rows and bytes it expects to survive, then a
 * shared test opens the folder, compares, closes the store and opens it a second time. Makers that
 * need a killed writer run it through RunAndDie, so that journals are left as a sudden death
 * leaves them. The single tests around the table cover the details of a refusal, a salvage, an
 * interrupted repair and an impossible folder.
 */
#include "engine/prefs/open_preference_store.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <string>

#include "engine/core/log.h"
#include "engine/prefs/memory_preference_store.h"
#include "tests/engine/prefs/prefs_test_support.h"
#include "tests/support/killed_writer.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

// Lines at `level` containing every one of `pieces`.
int Logged(const LogCapture& log, LogLevel level, std::initializer_list<std::string> pieces) {
    // A line adds one however often a piece occurs in it, and the order of the pieces does not
    // matter. Callers compare with 1, so a message logged twice fails as surely as a missing one.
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

// Joins the captured lines for failure messages, since the echo is off while these tests run.
std::string Dump(const LogCapture& log) {
    std::string text;
    for (const LogLine& line : log.Lines()) text += line.text + "\n";
    return text;
}

// Gives each test a temporary folder of its own and keeps the log quiet while it runs. The echo
// setting outlives the fixture, so the destructor turns it on again for the tests that follow.
class OpenPreferenceStoreTest : public ::testing::Test {
protected:
    OpenPreferenceStoreTest() { Log::SetEcho(false); }
    ~OpenPreferenceStoreTest() override { Log::SetEcho(true); }

    test::TempDir dir_;
    // Built from dir_, so it must stay declared after it: members are initialised in the order of
    // their declaration.
    fs::path file_ = dir_ / kPrefsFileName;
};

TEST_F(OpenPreferenceStoreTest, CreatesMissingFoldersAndKeepsValuesAcrossOpens) {
    const fs::path nested = dir_ / "share" / "cleave";
    LogCapture log;
    {
        // This scope destroys the first store before the folder is opened again, so the two values
        // found below have come from the file.
        PrefsOpenResult first = OpenPreferenceStore(nested);
        EXPECT_EQ(first.status, PrefsStoreStatus::Persistent) << first.problem;
        EXPECT_EQ(first.file, nested / "prefs.sqlite");
        EXPECT_EQ(first.folder, nested);
        first.store->SetInt("PlayerLvl", 4);
        first.store->SetFloat("ResourceAmountGems", 12.5f);
    }
    PrefsOpenResult second = OpenPreferenceStore(nested);
    EXPECT_EQ(second.status, PrefsStoreStatus::Persistent) << second.problem;
    EXPECT_EQ(second.values, 2u);
    EXPECT_EQ(second.store->GetInt("PlayerLvl", 1), 4);
    EXPECT_EQ(second.store->GetFloat("ResourceAmountGems", 0.0f), 12.5f);
    // The first opening logs its own line with 0 values, so asking for "(2 values)" picks out the
    // second one and the count is 1.
    EXPECT_EQ(Logged(log, LogLevel::Info,
                     {"prefs: opened " + (nested / "prefs.sqlite").string(),
                      "for reading and writing (2 values)"}),
              1)
        << Dump(log);
    for (const LogLine& line : log.Lines()) EXPECT_EQ(line.level, LogLevel::Info) << line.text;
}

// ---- Store states and what opening makes of them

// What a state leaves on disk, for the checks after opening.
struct Prepared {
    test::TextRows readable;  // every row a reader could still get out of the files
    std::string bytes;        // the store file as it was
};

enum class FileAfter {
    InUse,       // the store file itself, opened or made anew in place
    MovedAside,  // kept as it was under a new name, beside a new store
    Untouched,   // left where it is, every byte as it was, nothing made beside it
};

// One row of the table: how to make the state, then what opening it must give. The maker runs
// inside the test, on that test's own empty folder.
struct StoreState {
    const char* name;
    std::function<Prepared(const fs::path& dir)> make;
    PrefsStoreStatus status;
    LogLevel level;
    const char* logged;  // in the one line that says what happened
    FileAfter file;
};

class StoreStateTest : public OpenPreferenceStoreTest,
                       public ::testing::WithParamInterface<StoreState> {};

// Opens the prepared folder twice. The first opening is compared with the table row, the second
// shows that the outcome lasts.
TEST_P(StoreStateTest, OpensAsItShouldAndKeepsEveryReadableRow) {
    const StoreState& state = GetParam();
    // The maker reads the file's bytes before the opening, because the opening may move the file
    // or put a new one in its place.
    const Prepared prepared = state.make(dir_.Path());

    LogCapture log;
    PrefsOpenResult result = OpenPreferenceStore(dir_.Path());
    // Stops here on a wrong status, since the checks below choose what to expect by the status in
    // the table.
    ASSERT_EQ(result.status, state.status) << result.problem << "\n" << Dump(log);
    // SQLite's messages can carry a line break from a table name, as the ASchemaNameWithALineBreak
    // state makes them do.
    EXPECT_EQ(result.problem.find('\n'), std::string::npos) << "one line: " << result.problem;
    // A refusal must leave the log empty, so the level and text given in the table are not looked
    // at for such rows.
    if (state.status == PrefsStoreStatus::Refused) {
        EXPECT_TRUE(log.Lines().empty()) << "the program reports a refusal\n" << Dump(log);
    } else {
        EXPECT_EQ(Logged(log, state.level, {file_.string(), state.logged}), 1) << Dump(log);
    }

    // Every row that could still be read is in the store, and nothing else is.
    EXPECT_EQ(result.values,
              state.status == PrefsStoreStatus::Refused ? 0u : prepared.readable.size());
    // The count above and these lookups work together: equal numbers and every expected key
    // present mean there is no extra row. The default "<absent>" tells a lost key from one whose
    // value is empty.
    for (const auto& [key, text] : prepared.readable) {
        EXPECT_EQ(result.store->GetString(key, "<absent>"), text) << key;
    }

    switch (state.file) {
        case FileAfter::InUse:
            EXPECT_TRUE(result.movedAsideTo.empty());
            break;
        case FileAfter::MovedAside:
            // Checked with an assertion because the lines below read the file at this path.
            ASSERT_FALSE(result.movedAsideTo.empty());
            EXPECT_EQ(result.movedAsideTo.parent_path(), dir_.Path());
            EXPECT_EQ(test::ReadFile(result.movedAsideTo), prepared.bytes) << "kept as it was";
            break;
        case FileAfter::Untouched: {
            EXPECT_TRUE(result.movedAsideTo.empty());
            // Counts what lies directly in the folder. The file, FIFO or folder the maker put
            // there is the one entry, so a journal or a copy made beside it would give 2.
            int entries = 0;
            for ([[maybe_unused]] const auto& entry : fs::directory_iterator(dir_.Path()))
                ++entries;
            EXPECT_EQ(entries, 1) << "nothing is made beside it";
            // Bytes are compared for a plain file alone. Opening a FIFO for reading can wait for a
            // writer that never comes, and a folder has no bytes to read.
            if (fs::is_regular_file(file_)) {
                EXPECT_EQ(test::ReadFile(file_), prepared.bytes);
            }
            break;
        }
    }

    // The next start finds the same progress, in a store that now opens as it was saved.
    const bool written = state.status == PrefsStoreStatus::Persistent ||
                         state.status == PrefsStoreStatus::Salvaged ||
                         state.status == PrefsStoreStatus::Fresh;
    // This extra row shows that the store takes writes after a repair or a fresh start. It is the
    // one added to the row count below, so 250 prepared rows must give 251.
    if (written) result.store->SetString("written after opening", "yes");
    // The store is closed before the folder is opened again, so the second opening meets the files
    // as a finished run leaves them.
    result.store.reset();
    PrefsOpenResult next = OpenPreferenceStore(dir_.Path());
    // A salvaged or fresh store must now open as Persistent, which shows the repair is not
    // repeated at each start. A refused or memory-only state was left as it was, so it must give
    // the same status again.
    EXPECT_EQ(next.status, written ? PrefsStoreStatus::Persistent : state.status) << next.problem;
    if (!written) return;
    EXPECT_EQ(next.values, prepared.readable.size() + 1);
    EXPECT_EQ(next.store->GetString("written after opening", ""), "yes");
    for (const auto& [key, text] : prepared.readable) {
        EXPECT_EQ(next.store->GetString(key, "<absent>"), text) << key;
    }
}

Prepared Nothing(const fs::path&) {
    return {};
}

// The first start of all, killed between putting the journal's header change into the file
// and deleting the journal: a 4 KiB file with a hot journal beside it.
Prepared KilledFirstStart(const fs::path& dir) {
    // The returned code shows that the writer died at the deletion of the journal. Had it run to
    // its end there would be no hot journal, and the state would not be the one the table names.
    const int died = testing::RunAndDie([&] { OpenPreferenceStore(dir); }, true);
    EXPECT_EQ(died, testing::kDiedAtJournalDelete);
    EXPECT_TRUE(fs::exists(dir / "prefs.sqlite-journal"));
    return {{}, test::ReadFile(dir / "prefs.sqlite")};
}

// A store whose writer was killed after committing rows it never checkpointed.
Prepared KilledWithRowsInTheJournal(const fs::path& dir) {
    // These 200 rows are in a finished store before the killed writer starts. With the 50 added
    // below they make the 250 values the table expects in the log.
    test::TextRows rows = test::MakeTextStore(dir, 200);
    testing::RunAndDie([&] {
        PrefsOpenResult opened = OpenPreferenceStore(dir);
        for (int i = 0; i < 50; ++i) opened.store->SetString("late" + std::to_string(i), "w");
        // Leaves without running destructors, so the store is never closed. An orderly close of
        // the last connection would move the rows into the main file and remove the journal.
        _exit(0);
    });
    // Proves that there is a journal to recover. Without this check the test could pass on a store
    // that had been closed normally.
    EXPECT_GT(fs::file_size(dir / "prefs.sqlite-wal"), 0u);
    for (int i = 0; i < 50; ++i) rows["late" + std::to_string(i)] = "w";
    return {rows, test::ReadFile(dir / "prefs.sqlite")};
}

// A store of many pages cut to `length` bytes (negative: that many short of the end).
std::function<Prepared(const fs::path&)> CutTo(long length) {
    // The length is captured by value because the returned function runs long after CutTo has
    // returned.
    return [length](const fs::path& dir) {
        const test::TextRows rows = test::MakeTextStore(dir, 600);
        const fs::path file = dir / "prefs.sqlite";
        const auto size = static_cast<long>(fs::file_size(file));
        // The size was made signed above so that a negative length can be added to it: -100 on a
        // file of 81920 bytes leaves 81820. A positive length is the new size itself, so 8 * 4096
        // leaves 32768 bytes.
        fs::resize_file(file, static_cast<std::uintmax_t>(length < 0 ? size + length : length));
        const std::string bytes = test::ReadFile(file);
        // The expected rows are worked out from the bytes that remain, not from the 600 written,
        // so the table needs no fixed count for each cut.
        return Prepared{test::WholeRows(bytes, rows), bytes};
    };
}

Prepared OverwrittenPage(const fs::path& dir) {
    const test::TextRows rows = test::MakeTextStore(dir, 600);
    const fs::path file = dir / "prefs.sqlite";
    std::string bytes = test::ReadFile(file);
    // Offset 28672 is the start of page 8, as SQLite counts pages from 1. As many bytes go in as
    // come out, so the file keeps its length and the damage shows in the contents alone.
    bytes.replace(7 * 4096, 4096, test::RandomBytes(4096));
    test::WriteFile(file, bytes);
    return {test::WholeRows(bytes, rows), bytes};
}

// Damaged in the file, with rows a killed writer committed only to the journal.
Prepared DamagedWithRowsInTheJournal(const fs::path& dir) {
    test::TextRows rows = test::MakeTextStore(dir, 600);
    const fs::path file = dir / "prefs.sqlite";
    // Run to its death before the main file is read below, so those bytes are what the writer left
    // and the 40 late rows are still in the journal.
    testing::RunAndDie([&] {
        PrefsOpenResult opened = OpenPreferenceStore(dir);
        for (int i = 0; i < 40; ++i)
            opened.store->SetString("zz late" + std::to_string(i), "journal only");
        _exit(0);
    });
    std::string bytes = test::ReadFile(file);
    // Spoils page 6, at offset 20480, in the main file and leaves the journal beside it as it is.
    bytes.replace(5 * 4096, 4096, std::string(4096, '\xee'));
    test::WriteFile(file, bytes);
    for (int i = 0; i < 40; ++i) rows["zz late" + std::to_string(i)] = "journal only";
    // The journal's bytes are appended for the search, so a row found whole in either file is
    // expected back. The second member is the main file alone, because that is what the file moved
    // aside is compared with.
    return {test::WholeRows(bytes + test::ReadFile(dir / "prefs.sqlite-wal"), rows), bytes};
}

// Shares its name with the helper that makes the bytes, so the helper has to be called with its
// namespace. No row is expected back from such a file.
Prepared RandomBytes(const fs::path& dir) {
    test::WriteFile(dir / "prefs.sqlite", test::RandomBytes(10000));
    return {{}, test::ReadFile(dir / "prefs.sqlite")};
}

// A sound SQLite database that is not a preference store. Its version was never set and so reads
// as 0, which is the reason the table looks for in the log.
Prepared AnotherProgramsDatabase(const fs::path& dir) {
    test::RawDb raw(dir / "prefs.sqlite");
    EXPECT_TRUE(raw.Execute("CREATE TABLE scores (name TEXT); INSERT INTO scores VALUES ('x')"));
    return {{}, test::ReadFile(dir / "prefs.sqlite")};
}

// The store's table with its schema row's type spelt "tabLe" and no version: it used to pass
// as a blank file, get stamped with the version and then fail, changed.
Prepared ATableOfAnotherTypeName(const fs::path& dir) {
    // The three rows written here are not in the expected result: the file must be set aside and a
    // fresh store made, with nothing read out of it.
    test::MakeTextStore(dir, 3);
    {
        test::RawDb raw(dir / "prefs.sqlite");
        // SQLite refuses changes to its schema table unless this is on. The block closes the
        // connection before the bytes are read.
        EXPECT_TRUE(raw.Execute("PRAGMA writable_schema = ON"));
        EXPECT_TRUE(raw.Execute("UPDATE sqlite_schema SET type = 'tabLe' WHERE name = 'prefs'"));
        EXPECT_TRUE(raw.Execute("PRAGMA user_version = 0"));
    }
    return {{}, test::ReadFile(dir / "prefs.sqlite")};
}

// SQLite's report quotes the broken table's name, line break and all.
Prepared ASchemaNameWithALineBreak(const fs::path& dir) {
    {
        test::RawDb raw(dir / "prefs.sqlite");
        EXPECT_TRUE(raw.Execute("CREATE TABLE \"x\ny\" (a)"));
        EXPECT_TRUE(raw.Execute("PRAGMA writable_schema = ON"));
        // The stored statement is left unfinished, so SQLite fails when it next parses the schema
        // and names the table in its message. The log must show that break as a backslash and an
        // n, to stay on one line.
        EXPECT_TRUE(
            raw.Execute("UPDATE sqlite_schema SET sql = 'CREATE TABLE broken (' "
                        "WHERE name = 'x\ny'"));
    }
    return {{}, test::ReadFile(dir / "prefs.sqlite")};
}

// Returns no rows although 30 were written, because a refused store must report 0 values. The
// temporary connection closes at the end of its own statement, before the bytes are read.
Prepared NewerVersion(const fs::path& dir) {
    test::MakeTextStore(dir, 30);
    EXPECT_TRUE(test::RawDb(dir / "prefs.sqlite").Execute("PRAGMA user_version = 2"));
    return {{}, test::ReadFile(dir / "prefs.sqlite")};
}

// Damage cannot hide the version: the header is read before anything else.
Prepared NewerAndDamaged(const fs::path& dir) {
    test::MakeTextStore(dir, 300);
    EXPECT_TRUE(test::RawDb(dir / "prefs.sqlite").Execute("PRAGMA user_version = 7"));
    // Half the file is gone, which would call for a salvage in a store of the known version. The
    // higher version must win, and the file must be left alone.
    fs::resize_file(dir / "prefs.sqlite", fs::file_size(dir / "prefs.sqlite") / 2);
    return {{}, test::ReadFile(dir / "prefs.sqlite")};
}

Prepared EmptyFile(const fs::path& dir) {
    test::WriteFile(dir / "prefs.sqlite", "");
    return {};
}

// Returns no bytes, since the shared test compares contents for plain files alone.
Prepared AFifoInItsPlace(const fs::path& dir) {
    EXPECT_EQ(mkfifo((dir / "prefs.sqlite").c_str(), 0644), 0);
    return {};
}

Prepared AFolderInItsPlace(const fs::path& dir) {
    fs::create_directory(dir / "prefs.sqlite");
    return {};
}

using enum PrefsStoreStatus;
// The cuts show where salvage begins. At 60 bytes even SQLite's 100-byte header is incomplete, and
// at 4096 just the first page is left, so both give a fresh store. At 32768 bytes, eight pages,
// there are rows to read and the status becomes Salvaged.
const StoreState kStates[] = {
    {"NoFile", Nothing, Persistent, LogLevel::Info, "for reading and writing (0 values)",
     FileAfter::InUse},
    {"EmptyFile", EmptyFile, Persistent, LogLevel::Info, "for reading and writing",
     FileAfter::InUse},
    {"HotJournalFromAKilledFirstStart", KilledFirstStart, Persistent, LogLevel::Info,
     "for reading and writing (0 values)", FileAfter::InUse},
    {"HotWriteAheadJournal", KilledWithRowsInTheJournal, Persistent, LogLevel::Info,
     "for reading and writing (250 values)", FileAfter::InUse},
    {"CutInsideTheHeader", CutTo(60), Fresh, LogLevel::Warning, "is not a valid preference store",
     FileAfter::MovedAside},
    {"CutToTheFirstPage", CutTo(4096), Fresh, LogLevel::Warning, "is not a valid preference store",
     FileAfter::MovedAside},
    {"CutToAThird", CutTo(8 * 4096), Salvaged, LogLevel::Warning, "is damaged",
     FileAfter::MovedAside},
    {"CutInsideAPage", CutTo(12 * 4096 + 1000), Salvaged, LogLevel::Warning, "is damaged",
     FileAfter::MovedAside},
    {"CutByOnePage", CutTo(-4096), Salvaged, LogLevel::Warning, "is damaged",
     FileAfter::MovedAside},
    {"CutByAFewBytes", CutTo(-100), Salvaged, LogLevel::Warning, "ends inside a page",
     FileAfter::MovedAside},
    {"OverwrittenPage", OverwrittenPage, Salvaged, LogLevel::Warning, "is damaged",
     FileAfter::MovedAside},
    {"DamagedWithRowsInTheJournal", DamagedWithRowsInTheJournal, Salvaged, LogLevel::Warning,
     "is damaged", FileAfter::MovedAside},
    {"RandomBytes", RandomBytes, Fresh, LogLevel::Warning, "file is not a database",
     FileAfter::MovedAside},
    {"AnotherProgramsDatabase", AnotherProgramsDatabase, Fresh, LogLevel::Warning,
     "schema version is 0, expected 1", FileAfter::MovedAside},
    {"ATableOfAnotherTypeName", ATableOfAnotherTypeName, Fresh, LogLevel::Warning,
     "schema version is 0", FileAfter::MovedAside},
    {"ASchemaNameWithALineBreak", ASchemaNameWithALineBreak, Fresh, LogLevel::Warning,
     "malformed database schema (x\\ny)", FileAfter::MovedAside},
    {"NewerVersion", NewerVersion, Refused, LogLevel::Error, "", FileAfter::Untouched},
    {"NewerAndDamaged", NewerAndDamaged, Refused, LogLevel::Error, "", FileAfter::Untouched},
    {"AFifoInItsPlace", AFifoInItsPlace, MemoryOnly, LogLevel::Error,
     "it is a named pipe (FIFO), not a store file", FileAfter::Untouched},
    {"AFolderInItsPlace", AFolderInItsPlace, MemoryOnly, LogLevel::Error, "it is a folder",
     FileAfter::Untouched},
};

// The row's name becomes part of the test's name, so it must be unique and made of letters, digits
// or underscores, as GoogleTest requires.
INSTANTIATE_TEST_SUITE_P(States, StoreStateTest, ::testing::ValuesIn(kStates),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(OpenPreferenceStoreTest, ANewerStoreIsRefusedNamingBothVersions) {
    NewerVersion(dir_.Path());
    PrefsOpenResult result = OpenPreferenceStore(dir_.Path());
    EXPECT_EQ(result.status, PrefsStoreStatus::Refused);
    EXPECT_EQ(result.foundVersion, 2);
    EXPECT_NE(result.problem.find("schema version is 2, this build reads version 1"),
              std::string::npos)
        << result.problem;
}

TEST_F(OpenPreferenceStoreTest, ASalvageSaysWhatWasKeptAndWhatWasLost) {
    // CutTo only builds the maker; the second pair of parentheses runs it. The store is left with
    // 32768 bytes, which is eight whole pages.
    CutTo(8 * 4096)(dir_.Path());
    LogCapture log;
    PrefsOpenResult result = OpenPreferenceStore(dir_.Path());
    ASSERT_EQ(result.status, PrefsStoreStatus::Salvaged) << result.problem;
    EXPECT_FALSE(result.nothingLost);
    EXPECT_TRUE(result.lostUncounted) << "whole pages are gone";
    // The number is taken from the result, so this also checks that the log and the returned count
    // agree.
    EXPECT_EQ(Logged(log, LogLevel::Warning,
                     {std::to_string(result.values) + " values were read out of it",
                      "whatever else it held is lost", "pages are missing",
                      result.movedAsideTo.string()}),
              1)
        << Dump(log);
    EXPECT_EQ(Logged(log, LogLevel::Info, {"prefs: the values kept: key0000, key0001"}), 1);
}

TEST_F(OpenPreferenceStoreTest, ASalvageThatReadsTheWholeTableLosesNothing) {
    // The table's pages are whole; the damage is in a page it no longer uses.
    test::MakeTextStore(dir_.Path(), 300);
    {
        // A second table gives the file a page that can be spoilt without touching the preference
        // rows. The block closes the connection before the file is edited as plain bytes.
        test::RawDb raw(file_);
        ASSERT_TRUE(
            raw.Execute("CREATE TABLE spare (x); INSERT INTO spare VALUES (zeroblob(8000))"));
    }
    const std::string spareRoot =
        test::RawDb(file_)
            .QueryText("SELECT rootpage FROM sqlite_schema WHERE name = 'spare'")
            .value_or("0");
    std::string bytes = test::ReadFile(file_);
    // SQLite counts pages from 1, so a root page of 20 starts at 19 * 4096 = 77824. If the query
    // failed, the "0" would wrap round to a huge offset and replace would throw, so no wrong page
    // is spoilt.
    bytes.replace((std::stoul(spareRoot) - 1) * 4096, 4096, std::string(4096, '\x07'));
    test::WriteFile(file_, bytes);

    PrefsOpenResult result = OpenPreferenceStore(dir_.Path());
    ASSERT_EQ(result.status, PrefsStoreStatus::Salvaged) << result.problem;
    EXPECT_TRUE(result.nothingLost);
    EXPECT_EQ(result.values, 300u);
}

TEST_F(OpenPreferenceStoreTest, ARepairStoppedBeforeTheNewStoreWasInPlaceIsFinished) {
    // As a repair leaves things when stopped between keeping the damaged file aside and
    // putting its copy in place.
    test::TextRows rows = test::MakeTextStore(dir_.Path(), 20);
    // With the store's own name free, the copy is the one file holding the rows. It must be put in
    // place, not thrown away in favour of a blank store.
    fs::rename(file_, dir_ / "prefs.sqlite.salvaged");
    LogCapture log;
    PrefsOpenResult result = OpenPreferenceStore(dir_.Path());
    EXPECT_EQ(result.status, PrefsStoreStatus::Persistent) << result.problem;
    EXPECT_EQ(result.values, rows.size());
    EXPECT_EQ(Logged(log, LogLevel::Warning, {"finished a repair that was interrupted"}), 1);
    EXPECT_FALSE(fs::exists(dir_ / "prefs.sqlite.salvaged"));
}

TEST_F(OpenPreferenceStoreTest, ACopyLeftByARepairStoppedEarlierIsThrownAway) {
    test::TextRows rows = test::MakeTextStore(dir_.Path(), 20);
    // Here the store itself is still in place, so the copy cannot be the newest state. The content
    // is no database, so using it by mistake would lose the 20 rows.
    test::WriteFile(dir_ / "prefs.sqlite.salvaged", "half a copy");
    PrefsOpenResult result = OpenPreferenceStore(dir_.Path());
    EXPECT_EQ(result.status, PrefsStoreStatus::Persistent) << result.problem;
    EXPECT_EQ(result.values, rows.size());
    EXPECT_FALSE(fs::exists(dir_ / "prefs.sqlite.salvaged"));
}

TEST_F(OpenPreferenceStoreTest, TheJournalOfABadFileGoesWithIt) {
    test::WriteFile(file_, test::RandomBytes(4096));
    // SQLite finds this journal by its name, so if it stayed behind it would lie beside the new
    // store. It must move under the new name of the bad file, with the same ending.
    test::WriteFile(dir_ / "prefs.sqlite-wal", "stale journal");
    PrefsOpenResult result = OpenPreferenceStore(dir_.Path());
    ASSERT_EQ(result.status, PrefsStoreStatus::Fresh) << result.problem;
    EXPECT_EQ(test::ReadFile(result.movedAsideTo.string() + "-wal"), "stale journal");
    // Shows that the new store works once the old journal is out of its way.
    result.store->SetInt("fresh", 2);
    EXPECT_EQ(result.store->GetInt("fresh", 0), 2);
}

TEST_F(OpenPreferenceStoreTest, AFolderThatCannotBeMadeFallsBackToMemoryWithAnError) {
    test::WriteFile(dir_ / "plain file", "mine");
    // A path that runs through a plain file cannot be created whatever the user's rights, so this
    // fails even when the tests run as root.
    const fs::path impossible = dir_ / "plain file" / "cleave";
    LogCapture log;
    PrefsOpenResult result = OpenPreferenceStore(impossible);
    EXPECT_EQ(result.status, PrefsStoreStatus::MemoryOnly);
    EXPECT_FALSE(result.problem.empty());
    EXPECT_EQ(Logged(log, LogLevel::Error, {impossible.string(), "memory"}), 1);
    EXPECT_EQ(test::ReadFile(dir_ / "plain file"), "mine");
    // The caller still gets a usable store, so the program can go on without checking for a null
    // one.
    result.store->SetInt("still works", 3);
    EXPECT_EQ(result.store->GetInt("still works", 0), 3);
}

}  // namespace
}  // namespace engine
