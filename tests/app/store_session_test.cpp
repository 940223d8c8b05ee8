// The real program started on data folders in every state a player's folder can be found in:
// its exit status, the line it says, what the next start finds, and that every row that could
// still be read is still there.
#include "app/store_session.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <map>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "engine/prefs/open_preference_store.h"
#include "tests/app/program_runner.h"
#include "tests/engine/prefs/prefs_test_support.h"
#include "tests/support/killed_writer.h"
#include "tests/support/scratch_dir.h"

namespace {

namespace fs = std::filesystem;
using engine::testing::ProgramRun;
namespace test = engine::test;

// How the data folder is named on the command line: with --data-dir, not at all, so that the
// program finds its own under runner.Xdg(), or with --data-dir and an empty name.
enum class Where { Given, Default, EmptyName };

// What the first start must leave of the store file.
enum class FileAfter {
    InUse,       // opened (or made anew) in place
    MovedAside,  // kept as it was under a new name beside a new store
    Untouched,   // every byte as it was, and nothing made beside it
};

// What a preparation leaves for the test to compare with. readable is checked only when the store
// gets written, bytes only when the file is moved aside or left untouched, so a preparation may
// leave the part its case does not use empty or out of date.
struct Prepared {
    test::TextRows readable;  // the rows a reader could still get out of the files
    std::string bytes;        // the store file before the start, when there was one
};

// The rows of an autoplay timeline, each as column name -> text.
std::vector<std::map<std::string, std::string>> ReadTimeline(const fs::path& file) {
    std::vector<std::map<std::string, std::string>> rows;
    std::stringstream in(test::ReadFile(file));
    std::string line;
    std::getline(in, line);
    auto fields = [](const std::string& text) {
        std::vector<std::string> out;
        std::stringstream parts(text);
        for (std::string field; std::getline(parts, field, ',');) out.push_back(field);
        return out;
    };
    const std::vector<std::string> header = fields(line);
    while (std::getline(in, line)) {
        const std::vector<std::string> values = fields(line);
        // The reference is good until the next emplace_back, which is why the row is filled within
        // this pass of the loop.
        auto& row = rows.emplace_back();
        for (size_t i = 0; i < header.size() && i < values.size(); ++i) row[header[i]] = values[i];
    }
    return rows;
}

class StoreStartTest : public ::testing::Test {
protected:
    StoreStartTest() : runner(scratch.Path()) {}

    // For EmptyName this is a folder the program is not told about; counting its entries then
    // shows that nothing was put there.
    fs::path Folder(Where where) const {
        return where == Where::Default ? runner.Xdg() / "cleave" : scratch.Path() / "data";
    }
    // The folder is in single quotes so that spaces in its path do not split the argument.
    // Where::Default leaves the flag out and passes just the common ones.
    static std::string Arguments(Where where, const fs::path& folder) {
        const std::string run = " --headless --frames 3";
        switch (where) {
            case Where::Given:
                return "--data-dir '" + folder.string() + "'" + run;
            case Where::EmptyName:
                return "--data-dir ''" + run;
            case Where::Default:
                break;
        }
        return run;
    }
    // The store's text rows, read without writing anything.
    static test::TextRows StoredTexts(const fs::path& file) {
        test::TextRows rows;
        test::RawDb raw(file, true);
        sqlite3_stmt* statement = nullptr;
        // If the query cannot be prepared, for instance because the table is missing, statement
        // stays null: the loop is skipped, sqlite3_finalize does nothing with a null, and the
        // empty result makes the caller report each expected row as lost.
        sqlite3_prepare_v2(raw.Handle(), "SELECT key, text_value FROM prefs WHERE kind = 3", -1,
                           &statement, nullptr);
        while (statement && sqlite3_step(statement) == SQLITE_ROW) {
            // SQLite's text pointers last only until the next step, so key and value are copied
            // into the map here.
            rows[reinterpret_cast<const char*>(sqlite3_column_text(statement, 0))] =
                reinterpret_cast<const char*>(sqlite3_column_text(statement, 1));
        }
        sqlite3_finalize(statement);
        return rows;
    }
    // Counts what lies directly in the folder. Errors go into ec and not into an exception, so a
    // missing folder, or a file where the folder should be, counts as 0. That keeps the before and
    // after comparison usable for those cases.
    static int Entries(const fs::path& folder) {
        int n = 0;
        std::error_code ec;
        for (auto it = fs::directory_iterator(folder, ec); !ec && it != fs::directory_iterator();
             it.increment(ec))
            ++n;
        return n;
    }

    // scratch has to be declared before runner: members are made in this order, and runner is
    // built from scratch.Path().
    engine::testing::ScratchDir scratch;
    engine::testing::ProgramRunner runner;
};

// One row of the table below: how to prepare the folder and what the start must then do. make is
// given the folder's path and has to create whatever should be there, including the folder itself.
struct StartCase {
    const char* name;
    Where where;
    bool asNobody;  // permissions are the point: root would ignore them
    std::function<Prepared(const fs::path& folder)> make;
    int status;
    const char* line;    // the one line on stderr (status 2), or a line of the log
    const char* notice;  // the notice's title shown at start; null for none
    FileAfter file;
};

class StoreStateStartTest : public StoreStartTest,
                            public ::testing::WithParamInterface<StartCase> {};

// Each case goes through prepare, first start, look at the files, second start. The second start
// shows whether the outcome lasts: a repaired or new store has to open quietly, and trouble that
// is still there has to be told again.
TEST_P(StoreStateStartTest, ExitStatusLineAndWhatTheNextStartFinds) {
    const StartCase& c = GetParam();
    // The read-only cases mean nothing to root, so the program has to run as another user; where
    // that cannot be arranged the case is skipped, not passed.
    if (c.asNobody && !runner.RunWithoutPrivileges())
        GTEST_SKIP() << "running as root, and the user nobody cannot run the program here";
    const fs::path folder = Folder(c.where);
    const fs::path file = folder / engine::kPrefsFileName;
    fs::create_directories(runner.Xdg());
    const Prepared prepared = c.make(folder);
    // Counted after the preparation and before the first start, so that the difference is the
    // program's doing alone.
    const int entriesBefore = Entries(folder);

    const ProgramRun first = runner.Run(Arguments(c.where, folder));
    EXPECT_EQ(first.status, c.status) << first.errors;
    // A refusal is a single line on stderr that begins with "cleave: ". Otherwise the game ran and
    // its line is looked for in the log, together with the notice, or with the absence of one.
    if (c.status == 2) {
        EXPECT_TRUE(first.OneLine()) << first.errors;
        EXPECT_EQ(first.errors.rfind("cleave: ", 0), 0u) << first.errors;
        EXPECT_TRUE(first.Said(c.line)) << first.errors;
    } else {
        EXPECT_TRUE(first.Logged(c.line)) << first.log;
        if (c.notice) {
            EXPECT_TRUE(first.Logged(std::string("store notice shown: ") + c.notice)) << first.log;
        } else {
            EXPECT_FALSE(first.Logged("store notice shown")) << first.log;
        }
    }

    switch (c.file) {
        case FileAfter::InUse:
            EXPECT_TRUE(fs::is_regular_file(file));
            break;
        case FileAfter::MovedAside: {
            int kept = 0;
            for (const auto& entry : fs::directory_iterator(folder)) {
                const std::string name = entry.path().filename().string();
                // The new name may have SQLite's side files next to it, ending in -wal and -shm.
                // They are passed over so that one store counts once.
                if (name.starts_with("prefs.sqlite.corrupt-") && !name.ends_with("-wal") &&
                    !name.ends_with("-shm")) {
                    ++kept;
                    EXPECT_EQ(test::ReadFile(entry.path()), prepared.bytes) << "kept as it was";
                }
            }
            EXPECT_EQ(kept, 1);
            break;
        }
        case FileAfter::Untouched:
            EXPECT_EQ(Entries(folder), entriesBefore) << "nothing is made beside it";
            // Besides a missing file this leaves out the FIFO, where opening for reading would
            // block with no writer at the other end.
            if (fs::is_regular_file(file)) {
                EXPECT_EQ(test::ReadFile(file), prepared.bytes);
            }
            break;
    }

    // The next start: a store that was written opens as saved, with nothing to tell; one that
    // could not be used is found as it was, and said so again.
    const ProgramRun next = runner.Run(Arguments(c.where, folder));
    // Exit status 0 alone does not mean the store was written: with a read-only file the game
    // plays on with status 0 and leaves the store untouched, and then the next start must say the
    // same line again.
    const bool written = c.status == 0 && c.file != FileAfter::Untouched;
    EXPECT_EQ(next.status, c.status) << next.errors;
    if (written) {
        EXPECT_TRUE(next.Logged("prefs: opened " + file.string() + " for reading and writing"))
            << next.log;
        // Moving a damaged store aside is told once. By now a sound store is in place, so a second
        // notice would be wrong.
        EXPECT_FALSE(next.Logged("store notice shown")) << next.log;
        const test::TextRows stored = StoredTexts(file);
        // The comparison goes one way: rows the game added itself are allowed, but each row that
        // was readable before has to be there with the same text.
        for (const auto& [key, text] : prepared.readable) {
            auto it = stored.find(key);
            EXPECT_TRUE(it != stored.end() && it->second == text) << key << " did not survive";
        }
    } else if (c.status == 0) {
        EXPECT_TRUE(next.Logged(c.line)) << next.log;
    } else {
        EXPECT_TRUE(next.Said(c.line)) << next.errors;
    }
    if (c.file == FileAfter::Untouched && fs::is_regular_file(file)) {
        EXPECT_EQ(test::ReadFile(file), prepared.bytes);
    }
}

// The folder itself is made and left empty; it is the store file that is missing.
Prepared Nothing(const fs::path& folder) {
    fs::create_directories(folder);
    return {};
}

// The 600 rows are the base for most preparations below and the source of the "600 values" in the
// expected lines. The bytes are read after the store is complete, so they are what a file kept or
// left alone must still contain.
Prepared Store(const fs::path& folder) {
    fs::create_directories(folder);
    test::TextRows rows = test::MakeTextStore(folder, 600);
    return {rows, test::ReadFile(folder / engine::kPrefsFileName)};
}

Prepared EmptyFile(const fs::path& folder) {
    fs::create_directories(folder);
    test::WriteFile(folder / "prefs.sqlite", "");
    return {};
}

// Leaves what a first start leaves when it dies just as SQLite is about to delete its rollback
// journal: one page of 4096 bytes and the journal beside it. SQLite undoes that unfinished
// transaction at the next open, hence the 0 values expected.
Prepared KilledFirstStart(const fs::path& folder) {
    fs::create_directories(folder);
    EXPECT_EQ(engine::testing::RunAndDie([&] { engine::OpenPreferenceStore(folder); }, true),
              engine::testing::kDiedAtJournalDelete);
    EXPECT_EQ(fs::file_size(folder / "prefs.sqlite"), 4096u);
    EXPECT_TRUE(fs::exists(folder / "prefs.sqlite-journal"));
    return {};
}

Prepared KilledWithRowsInTheJournal(const fs::path& folder) {
    Prepared p = Store(folder);
    engine::testing::RunAndDie([&] {
        engine::PrefsOpenResult opened = engine::OpenPreferenceStore(folder);
        for (int i = 0; i < 50; ++i) opened.store->SetString("late" + std::to_string(i), "w");
        // Leaving through _exit skips the store's destructor, so it is not closed in the ordinary
        // way and the 50 late rows stay in the journal. The next start has to find 600 + 50 = 650
        // values.
        _exit(0);
    });
    for (int i = 0; i < 50; ++i) p.readable["late" + std::to_string(i)] = "w";
    return p;
}

// Makes a preparation that shortens a full store. A length of zero or more is the size to keep, a
// negative one is taken off the end: 60 keeps 60 bytes, -100 keeps size - 100. A length beyond the
// store's size would make resize_file extend the file, not cut it.
std::function<Prepared(const fs::path&)> CutTo(long length) {
    // length is captured by value because the function object is kept in the table long after
    // CutTo has returned.
    return [length](const fs::path& folder) {
        const Prepared whole = Store(folder);
        const fs::path file = folder / engine::kPrefsFileName;
        const auto size = static_cast<long>(fs::file_size(file));
        fs::resize_file(file, static_cast<std::uintmax_t>(length < 0 ? size + length : length));
        const std::string bytes = test::ReadFile(file);
        // Only the rows that are still whole in the shortened bytes are demanded back; asking for
        // all 600 would expect more than a repair can give.
        return Prepared{test::WholeRows(bytes, whole.readable), bytes};
    };
}

Prepared RandomBytes(const fs::path& folder) {
    fs::create_directories(folder);
    test::WriteFile(folder / "prefs.sqlite", test::RandomBytes(12000));
    // No rows are promised, since there are none to read; what counts is that these bytes turn up
    // again under the new name.
    return {{}, test::ReadFile(folder / "prefs.sqlite")};
}

Prepared AnotherProgramsDatabase(const fs::path& folder) {
    fs::create_directories(folder);
    // A valid SQLite file, but not a store. SQLite's user_version is 0 unless set, which is the 0
    // in the expected "schema version is 0, expected 1".
    EXPECT_TRUE(test::RawDb(folder / "prefs.sqlite")
                    .Execute("CREATE TABLE scores (name TEXT); INSERT INTO scores VALUES ('a')"));
    return {{}, test::ReadFile(folder / "prefs.sqlite")};
}

Prepared NewerVersion(const fs::path& folder) {
    Store(folder);
    EXPECT_TRUE(test::RawDb(folder / "prefs.sqlite").Execute("PRAGMA user_version = 2"));
    // The bytes are read again after the version was changed; those returned by Store would no
    // longer match the file. readable can stay empty, because a file that is the same to the last
    // byte has kept its rows.
    return {{}, test::ReadFile(folder / "prefs.sqlite")};
}

// The file may not be written by the player; the folder may.
Prepared ReadOnlyFile(const fs::path& folder) {
    Prepared p = Store(folder);
    // Ends with the folder open to everyone and the file at mode 0444, so the file's own
    // permissions are the one obstacle. The store is made first, while it can still be written.
    fs::permissions(folder, fs::perms::all);
    fs::permissions(folder / "prefs.sqlite",
                    fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
    return p;
}

// The folder may not be written by the player; the file may.
Prepared ReadOnlyFolder(const fs::path& folder) {
    Prepared p = Store(folder);
    // The reverse of the case above: the file gets 0666 and the folder 0555. The folder is locked
    // last, after everything in it has been made and changed.
    fs::permissions(folder / "prefs.sqlite", fs::perms::all & ~fs::perms::owner_exec &
                                                 ~fs::perms::group_exec & ~fs::perms::others_exec);
    fs::permissions(folder, fs::perms::owner_read | fs::perms::owner_exec | fs::perms::group_read |
                                fs::perms::group_exec | fs::perms::others_read |
                                fs::perms::others_exec);
    return p;
}

// The folder's own path becomes a plain file, so there is no store path below it. Entries gives 0
// before and after, and the comparison of bytes is skipped.
Prepared AFileInItsPlace(const fs::path& folder) {
    fs::create_directories(folder.parent_path());
    test::WriteFile(folder, "not a folder");
    return {};
}

Prepared AFifoInItsPlace(const fs::path& folder) {
    fs::create_directories(folder);
    // The store's name exists but is a pipe. A program that simply opened it for reading could
    // wait forever, so the case also checks that the start comes to an end.
    EXPECT_EQ(mkfifo((folder / "prefs.sqlite").c_str(), 0644), 0);
    return {};
}

// The same trouble can end in two ways. A read-only folder, or a file in the folder's place, stops
// the start with status 2 when the player named the folder, but lets the game play without saving,
// with status 0 and a notice, when it is the default one.
const StartCase kStarts[] = {
    {"NewFolder", Where::Given, false, Nothing, 0, "for reading and writing (0 values)", nullptr,
     FileAfter::InUse},
    {"EmptyFile", Where::Given, false, EmptyFile, 0, "for reading and writing (0 values)", nullptr,
     FileAfter::InUse},
    {"HotJournalFromAKilledFirstStart", Where::Given, false, KilledFirstStart, 0,
     "for reading and writing (0 values)", nullptr, FileAfter::InUse},
    {"HotWriteAheadJournal", Where::Given, false, KilledWithRowsInTheJournal, 0,
     "for reading and writing (650 values)", nullptr, FileAfter::InUse},
    {"CutInsideTheHeader", Where::Given, false, CutTo(60), 0, "is not a valid preference store",
     "Progress started anew", FileAfter::MovedAside},
    {"CutToTheFirstPage", Where::Given, false, CutTo(4096), 0, "is not a valid preference store",
     "Progress started anew", FileAfter::MovedAside},
    {"CutToAThird", Where::Given, false, CutTo(8 * 4096), 0, "is damaged", "Progress repaired",
     FileAfter::MovedAside},
    {"CutInsideAPage", Where::Given, false, CutTo(12 * 4096 + 1000), 0, "is damaged",
     "Progress repaired", FileAfter::MovedAside},
    {"CutByAFewBytes", Where::Given, false, CutTo(-100), 0, "is damaged", "Progress repaired",
     FileAfter::MovedAside},
    {"RandomBytes", Where::Given, false, RandomBytes, 0, "is not a valid preference store",
     "Progress started anew", FileAfter::MovedAside},
    {"AnotherProgramsDatabase", Where::Given, false, AnotherProgramsDatabase, 0,
     "(schema version is 0, expected 1)", "Progress started anew", FileAfter::MovedAside},
    {"NewerVersion", Where::Given, false, NewerVersion, 2,
     "was saved by a newer version of Cleave (store version 2; this version reads version 1); "
     "it is left as it is",
     nullptr, FileAfter::Untouched},
    {"ReadOnlyFile", Where::Given, true, ReadOnlyFile, 0,
     "cannot be written (the file is read-only); its 600 values were read",
     "Progress is not being saved", FileAfter::Untouched},
    {"ReadOnlyFolderGiven", Where::Given, true, ReadOnlyFolder, 2, "is not writable", nullptr,
     FileAfter::Untouched},
    {"ReadOnlyDefaultFolder", Where::Default, true, ReadOnlyFolder, 0,
     "cannot be written (its folder is read-only); its 600 values were read",
     "Progress is not being saved", FileAfter::Untouched},
    {"FolderIsAFileGiven", Where::Given, false, AFileInItsPlace, 2, "is not a folder", nullptr,
     FileAfter::Untouched},
    {"DefaultFolderIsAFile", Where::Default, false, AFileInItsPlace, 0,
     "cannot create the data folder", "Progress is not being saved", FileAfter::Untouched},
    {"EmptyName", Where::EmptyName, false, Nothing, 2,
     "--data-dir is empty; name the folder to keep progress in", nullptr, FileAfter::Untouched},
    {"AFifoInItsPlace", Where::Given, false, AFifoInItsPlace, 0,
     "it is a named pipe (FIFO), not a store file", "Progress is not being saved",
     FileAfter::Untouched},
};

// The case's name becomes the end of the test's name, so gtest needs it to be unique and made of
// letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(States, StoreStateStartTest, ::testing::ValuesIn(kStarts),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(StoreStartTest, AnEmptyNameNeitherUsesNorMakesTheDefaultFolder) {
    const ProgramRun run = runner.Run("--data-dir '' --headless --frames 3");
    EXPECT_EQ(run.status, 2);
    // Falling back to the default folder would be the easy mistake for an empty name, so its
    // absence is checked here.
    EXPECT_FALSE(fs::exists(runner.Xdg() / "cleave"));
}

TEST_F(StoreStartTest, PlayInMemoryIsMarkedOnTheHud) {
    fs::create_directories(runner.Xdg());
    AFileInItsPlace(Folder(Where::Default));
    // The folder argument is empty because Arguments does not look at it for Where::Default.
    const ProgramRun run = runner.Run(Arguments(Where::Default, {}));
    EXPECT_EQ(run.status, 0);
    EXPECT_TRUE(run.Logged("progress is not being saved: the HUD says so")) << run.log;
}

// A disk with no room: a small file system of its own, filled up, in a mount namespace of the
// test's own so nothing outside sees it.
TEST_F(StoreStartTest, AFullDiskIsToldAndTheProgressIsKept) {
    // Both are needed: root for the mount, and a kernel and container that allow a new mount
    // namespace, which the trial run of unshare finds out.
    if (geteuid() != 0 || std::system("unshare -m true 2>/dev/null") != 0)
        GTEST_SKIP() << "making a small file system needs root and mount namespaces";
    const fs::path source = scratch.Path() / "source";
    const test::TextRows rows = Store(source).readable;
    const fs::path disk = scratch.Path() / "disk";
    const fs::path copy = scratch.Path() / "after";
    fs::create_directories(disk);
    fs::create_directories(copy);
    const fs::path log = scratch.Path() / "runs.txt";
    // Inside: mount, fill the disk to the last byte, start once, free the room, start again,
    // and keep a copy of the folder for the test to read once the file system is gone.
    const std::string d = "\"" + disk.string() + "\"";
    // dd is meant to fail when the disk is full, so "true" follows it to keep the && chain going.
    // "$@" stands for the game's command line, passed in after the script, and paths are in double
    // quotes because the whole script sits in single ones.
    const std::string script =
        "mount -t tmpfs -o size=512k tmpfs " + d + " && cp \"" +
        (source / "prefs.sqlite").string() + "\" " + d + " && { dd if=/dev/zero of=" + d +
        "/filler bs=1k 2>/dev/null; true; } && echo FIRST && \"$@\" --data-dir " + d +
        "; echo \"status $?\"; rm " + d + "/filler; echo NEXT; \"$@\" --data-dir " + d +
        "; echo \"status $?\"; cp -a " + d + "/. \"" + copy.string() + "/\"";
    // The word sh after the script becomes its $0, and everything from env on becomes "$@". The
    // timeout of 120 seconds applies to each of the two starts separately.
    const std::string command = "unshare -m sh -c '" + script +
                                "' sh env CLEAVE_ASSETS='" CLEAVE_SOURCE_DIR
                                "/assets' XDG_STATE_HOME='" +
                                runner.State().string() + "' SDL_AUDIODRIVER=dummy timeout 120 '" +
                                engine::testing::ProgramRunner::Program().string() +
                                "' --headless --frames 3 >'" + log.string() + "' 2>&1";
    // This is the status of the last command, the copy. How each start ended is read from the
    // "status" lines the script prints.
    ASSERT_EQ(std::system(command.c_str()), 0);
    const std::string output = test::ReadFile(log);
    // The word NEXT divides the output, so that a message from one start is not credited to the
    // other.
    const std::string first = output.substr(0, output.find("NEXT"));
    const std::string next = output.substr(output.find("NEXT"));
    EXPECT_NE(first.find("status 0"), std::string::npos) << output;
    EXPECT_NE(first.find("is full"), std::string::npos) << output;
    EXPECT_NE(first.find("store notice shown: The disk is full"), std::string::npos) << output;
    EXPECT_NE(first.find("progress is not being saved: the HUD says so"), std::string::npos)
        << output;
    EXPECT_NE(next.find("status 0"), std::string::npos) << output;
    // Only the first digit of the count is fixed: the 600 rows have to be there, and the game may
    // have added some of its own.
    EXPECT_NE(next.find("for reading and writing (6"), std::string::npos) << output;
    EXPECT_EQ(next.find("store notice shown"), std::string::npos) << output;
    const test::TextRows stored = StoredTexts(copy / "prefs.sqlite");
    for (const auto& [key, text] : rows) {
        auto it = stored.find(key);
        EXPECT_TRUE(it != stored.end() && it->second == text) << key << " did not survive";
    }
}

// ---- One game per data folder

TEST_F(StoreStartTest, ASecondGameOnTheSameFolderIsRefusedAndTheFirstKeepsAllItsProgress) {
    const fs::path folder = Folder(Where::Given);
    const fs::path report = scratch.Path() / "report";
    const fs::path firstOut = scratch.Path() / "first.txt";
    // The first plays on its own for a while; the second starts while it does.
    const std::string first =
        "env CLEAVE_ASSETS='" CLEAVE_SOURCE_DIR "/assets' XDG_STATE_HOME='" +
        (scratch.Path() / "first-state").string() + "' SDL_AUDIODRIVER=dummy '" +
        engine::testing::ProgramRunner::Program().string() +
        "' --headless --autoplay --seed 3 --seconds 240 --data-dir '" + folder.string() +
        "' --report '" + report.string() + "' >'" + firstOut.string() + "' 2>&1";
    const pid_t firstGame = fork();
    if (firstGame == 0) {
        execl("/bin/sh", "sh", "-c", first.c_str(), static_cast<char*>(nullptr));
        // Reached only if the shell could not be started. _exit ends the child at once, so it does
        // not go on running the test as a second copy of the parent.
        _exit(127);
    }
    ASSERT_GT(firstGame, 0);
    // Waits for the first game's own log line that its store is open, since a fixed pause might be
    // too short. After 60 seconds the loop gives up and the ASSERT below it reports the failure.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    while (test::ReadFile(firstOut).find("for reading and writing") == std::string::npos &&
           std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    ASSERT_NE(test::ReadFile(firstOut).find("for reading and writing"), std::string::npos);

    const ProgramRun second = runner.Run(Arguments(Where::Given, folder));
    // Looked at straight after the second start returns: no timeline yet is taken to mean that the
    // first game is still playing, without which the refusal would prove nothing.
    const bool firstStillRunning = !fs::exists(report / "timeline.csv");
    EXPECT_EQ(second.status, 2) << second.errors;
    EXPECT_TRUE(second.OneLine()) << second.errors;
    EXPECT_TRUE(second.Said("cleave: another Cleave is using the data folder " + folder.string()))
        << second.errors;
    EXPECT_FALSE(second.Logged("prefs:")) << "the second never opened the store";
    EXPECT_TRUE(firstStillRunning) << "the first ended before the second started";

    // The first plays to its end; the next start carries on exactly where it stopped.
    int status = 0;
    // Waiting for the child makes sure that its report is complete and that it no longer uses the
    // folder. A death by signal fails the next check as much as a status other than 0.
    ASSERT_EQ(waitpid(firstGame, &status, 0), firstGame);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << test::ReadFile(firstOut);
    const fs::path report2 = scratch.Path() / "report2";
    const ProgramRun after = runner.Run("--headless --autoplay --seed 4 --seconds 2 --data-dir '" +
                                        folder.string() + "' --report '" + report2.string() + "'");
    EXPECT_EQ(after.status, 0) << after.errors;
    const auto end = ReadTimeline(report / "timeline.csv");
    const auto next = ReadTimeline(report2 / "timeline.csv");
    ASSERT_FALSE(end.empty());
    ASSERT_FALSE(next.empty());
    // Without some progress in the first game, the comparison below could succeed on two fresh
    // starts.
    EXPECT_GT(std::stod(end.back().at("blocks_destroyed")), 0);
    for (const char* column :
         {"bill", "gems", "xp", "power", "player_level", "level_PichaxePower", "level_Stamina",
          "level_StaminaRecovery", "weapon", "weapon_level", "weapon_copies", "all_copies", "block",
          "unlocked_blocks", "chest_fill", "max_stamina"})
        EXPECT_EQ(next.front().at(column), end.back().at(column)) << column;
}

}  // namespace
