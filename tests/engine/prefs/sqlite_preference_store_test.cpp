/*
 * Tests the SQLite-backed preference store in three ways: the shared contract suite, run against
 * live and reopened stores; single cases of bad rows, locked files and files that are no store;
 * and a crash test. Several single cases open a second, plain connection to the same file to
 * inspect it, plant rows or hold the write lock. The crash test starts this same program again as
 * a child that writes until it is killed and reports its progress through a pipe. After each kill
 * the parent compares the last report with what the file holds, and the next child carries on in
 * the same folder.
 */
#include "engine/prefs/sqlite_preference_store.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "engine/core/log.h"
#include "tests/engine/prefs/preference_store_contract.h"
#include "tests/engine/prefs/prefs_test_support.h"

extern char** environ;

namespace engine {
namespace {

namespace fs = std::filesystem;
using namespace test;  // the contract suite's names

// Reads come from the file store's copy in memory.
struct InFile {
    TempDir dir;
    std::unique_ptr<PreferenceStore> Make() {
        auto opened = SqlitePreferenceStore::Open(dir / "prefs.sqlite");
        EXPECT_TRUE(opened.store) << opened.reason;
        return std::move(opened.store);
    }
    std::unique_ptr<PreferenceStore> Reload(std::unique_ptr<PreferenceStore> store) {
        return store;
    }
};

// Reads come from what the file holds after closing it and opening it again.
struct InFileReopened : InFile {
    std::unique_ptr<PreferenceStore> Reload(std::unique_ptr<PreferenceStore> store) {
        // Closed before Make opens the file again, so the two stores do not overlap and the new
        // one has to load from disk.
        store.reset();
        return Make();
    }
};

using FileBackends = ::testing::Types<InFile, InFileReopened>;
INSTANTIATE_TYPED_TEST_SUITE_P(FileStore, PreferenceStoreContract, FileBackends);

class SqlitePreferenceStoreTest : public ::testing::Test {
protected:
    SqlitePreferenceStoreTest() { Log::SetEcho(false); }
    ~SqlitePreferenceStoreTest() override { Log::SetEcho(true); }

    std::unique_ptr<SqlitePreferenceStore> Open(SqlitePreferenceStore::Options options = {}) {
        auto opened = SqlitePreferenceStore::Open(file_, options);
        EXPECT_TRUE(opened.store) << opened.reason;
        return std::move(opened.store);
    }

    TempDir dir_;
    // Built from dir_, so it must be declared after it: members are initialised in the order of
    // declaration.
    fs::path file_ = dir_ / "prefs.sqlite";
};

TEST_F(SqlitePreferenceStoreTest, EveryWriteIsInTheFileWhenTheCallReturns) {
    auto store = Open();
    // The key would end the string literal and drop the table if it were pasted into SQL text; it
    // has to come back unchanged as a key.
    store->SetInt("x'); DROP TABLE prefs; --", 7);
    store->SetString("plain", "it's \"quoted\"; fine");

    // The store is still open here, so this second connection sees only what has been committed,
    // in the journal or the main file, and not the store's memory.
    RawDb raw(file_);
    EXPECT_EQ(raw.QueryText("PRAGMA journal_mode"), "wal");
    EXPECT_EQ(raw.QueryText("SELECT key FROM prefs WHERE kind = 1 AND int_value = 7"),
              "x'); DROP TABLE prefs; --");
    EXPECT_EQ(raw.QueryText("SELECT text_value FROM prefs WHERE key = 'plain'"),
              "it's \"quoted\"; fine");
    EXPECT_EQ(raw.QueryText("SELECT count(*) FROM prefs"), "2");
}

TEST_F(SqlitePreferenceStoreTest, SaveCheckpointsEveryWriteIntoTheMainFile) {
    auto store = Open();
    store->SetInt("before save", 11);
    ASSERT_TRUE(store->Save());

    // A copy of the main file alone, without its journal, must already hold the value.
    TempDir copy;
    fs::copy_file(file_, copy / "alone.sqlite");
    RawDb raw(copy / "alone.sqlite");
    EXPECT_EQ(raw.QueryText("SELECT int_value FROM prefs WHERE key = 'before save'"), "11");
}

struct BadRow {
    const char* key;
    const char* insert;  // the row, as a person might have edited it in
    const char* reason;  // text the warning must contain
};

TEST_F(SqlitePreferenceStoreTest, RowsItCannotReadAreSkippedWithAWarningAndLeftInTheFile) {
    Open().reset();
    // Each insert gives key, kind, int_value, real_value and text_value. The kinds are 1 for
    // integers, 2 for floats and 3 for text; 1099511627776 is 2 to the 40th, beyond 32 bits, and
    // 1e300 is beyond the largest 32-bit float, about 3.4e38.
    const BadRow rows[] = {
        {"unknown kind", "('unknown kind', 9, 1, NULL, NULL)", "kind 9 is unknown"},
        {"int without int", "('int without int', 1, NULL, NULL, 'x')", "holds no integer"},
        {"int too big", "('int too big', 1, 1099511627776, NULL, NULL)", "does not fit in 32"},
        {"text without text", "('text without text', 3, 5, NULL, NULL)", "holds no text"},
        {"float bits negative", "('float bits negative', 2, -1, NULL, NULL)", "float bits"},
        {"float without number", "('float without number', 2, NULL, NULL, 'x')", "no number"},
        {"float too big", "('float too big', 2, NULL, 1e300, NULL)", "32-bit float"},
    };
    {
        RawDb raw(file_);
        for (const BadRow& row : rows) {
            ASSERT_TRUE(raw.Execute(std::string("INSERT INTO prefs VALUES ") + row.insert))
                << row.key;
        }
        // A float written by hand, with only the readable number, still loads.
        ASSERT_TRUE(raw.Execute("INSERT INTO prefs VALUES ('hand float', 2, NULL, 1.5, NULL)"));
    }

    LogCapture log;
    auto store = Open();
    for (const BadRow& row : rows) {
        EXPECT_FALSE(store->HasKey(row.key)) << row.key;
        EXPECT_EQ(log.CountContaining(std::string("skipped key '") + row.key + "' in " +
                                      file_.string() + ": "),
                  1)
            << row.key;
        bool reasonLogged = false;
        for (const LogLine& line : log.Lines()) {
            reasonLogged = reasonLogged || (line.level == LogLevel::Warning &&
                                            line.text.find(row.key) != std::string::npos &&
                                            line.text.find(row.reason) != std::string::npos);
        }
        EXPECT_TRUE(reasonLogged) << row.key;
    }
    EXPECT_EQ(store->GetFloat("hand float", 0.0f), 1.5f);
    store.reset();
    // Seven unreadable rows and the hand-written float make 8: skipping a row must not delete it.
    EXPECT_EQ(RawDb(file_).QueryText("SELECT count(*) FROM prefs"),
              std::to_string(std::size(rows) + 1));
}

TEST_F(SqlitePreferenceStoreTest, WritesThatFailAreKeptInMemoryAndWrittenAtTheNextSave) {
    // With no busy timeout a write that meets the lock fails at once instead of waiting for it.
    auto store = Open({.busyTimeoutMs = 0});
    store->SetInt("deleted while locked", 1);
    RawDb locker(file_);
    // BEGIN IMMEDIATE takes SQLite's one write lock without changing anything, and holds it until
    // COMMIT.
    ASSERT_TRUE(locker.Execute("BEGIN IMMEDIATE"));

    LogCapture log;
    store->SetInt("a", 1);
    store->SetString("b", "two");
    store->DeleteKey("deleted while locked");
    EXPECT_EQ(log.CountContaining("could not write 'a' in " + file_.string()), 1);
    EXPECT_EQ(log.Lines().size(), 1u) << "a run of failures is logged once";
    EXPECT_EQ(store->GetInt("a", 0), 1);
    // The two values set and the deletion are all owed to the file: a deletion counts as a change
    // to be saved.
    EXPECT_EQ(store->UnsavedCount(), 3u);
    EXPECT_FALSE(store->Save());

    ASSERT_TRUE(locker.Execute("COMMIT"));
    EXPECT_TRUE(store->Save());
    EXPECT_EQ(store->UnsavedCount(), 0u);
    store.reset();

    auto reopened = Open();
    EXPECT_EQ(reopened->GetInt("a", 0), 1);
    EXPECT_EQ(reopened->GetString("b", ""), "two");
    EXPECT_FALSE(reopened->HasKey("deleted while locked"));
}

TEST_F(SqlitePreferenceStoreTest, AFailedDeleteAllIsRedoneAtTheNextSave) {
    auto store = Open({.busyTimeoutMs = 0});
    store->SetInt("old", 1);
    RawDb locker(file_);
    ASSERT_TRUE(locker.Execute("BEGIN IMMEDIATE"));
    LogCapture log;
    // The order matters: the redone deletion must remove "old" and yet leave "new", which was set
    // after it.
    store->DeleteAll();
    store->SetInt("new", 2);
    EXPECT_EQ(log.CountContaining("could not delete every key"), 1);
    ASSERT_TRUE(locker.Execute("COMMIT"));

    EXPECT_TRUE(store->Save());
    store.reset();
    auto reopened = Open();
    EXPECT_FALSE(reopened->HasKey("old"));
    EXPECT_EQ(reopened->GetInt("new", 0), 2);
}

TEST_F(SqlitePreferenceStoreTest, AFileThatIsNotAStoreIsRefusedAndLeftUntouched) {
    const std::string bytes = test::RandomBytes(8192);
    test::WriteFile(file_, bytes);
    test::WriteFile(dir_ / "prefs.sqlite-wal", "journal beside it");
    auto opened = SqlitePreferenceStore::Open(file_);
    EXPECT_FALSE(opened.store);
    EXPECT_EQ(opened.failure, SqlitePreferenceStore::OpenFailure::NotAStore);
    EXPECT_NE(opened.reason.find("not a database"), std::string::npos) << opened.reason;
    EXPECT_EQ(test::ReadFile(file_), bytes);
    EXPECT_EQ(test::ReadFile(dir_ / "prefs.sqlite-wal"), "journal beside it");
}

TEST_F(SqlitePreferenceStoreTest, AStoreThatCannotBeWrittenAtStartOpensAndSaysSo) {
    Open().reset();
    RawDb locker(file_);
    ASSERT_TRUE(locker.Execute("BEGIN IMMEDIATE"));
    auto opened = SqlitePreferenceStore::Open(file_, {.busyTimeoutMs = 0});
    ASSERT_TRUE(opened.store) << opened.reason;
    // A lock and a full disk are told apart: the reason speaks of the lock and diskFull stays
    // false.
    EXPECT_FALSE(opened.diskFull);
    EXPECT_NE(opened.reason.find("locked"), std::string::npos) << opened.reason;
    EXPECT_TRUE(opened.store->WritesFailing());
    ASSERT_TRUE(locker.Execute("COMMIT"));
    opened.store->SetInt("written once it works", 1);
    EXPECT_FALSE(opened.store->WritesFailing());
}

TEST_F(SqlitePreferenceStoreTest, AFolderInPlaceOfTheFileIsUnavailableNotCorrupt) {
    fs::create_directory(file_);
    auto opened = SqlitePreferenceStore::Open(file_);
    EXPECT_FALSE(opened.store);
    // NotAStore is the answer for a file with foreign content; a folder cannot be opened as a file
    // at all, so it gets the other failure.
    EXPECT_EQ(opened.failure, SqlitePreferenceStore::OpenFailure::Unavailable);
    EXPECT_FALSE(opened.reason.empty());
}

// ---- The store survives its process being killed at any moment.

constexpr const char* kChildDirVariable = "CLEAVE_PREFS_CRASH_DIR";
constexpr int kChildReportFd = 3;
// Must match the suite and test name below. The DISABLED_ prefix keeps an ordinary run from
// starting the endless loop.
constexpr const char* kChildTest = "SqlitePreferenceStoreCrashChild.DISABLED_WritesUntilKilled";

// Only the crash test runs this, in a child process: it writes without end and reports each
// counter value on the pipe once SetInt has returned, that is once the write is acknowledged.
TEST(SqlitePreferenceStoreCrashChild, DISABLED_WritesUntilKilled) {
    const char* dir = std::getenv(kChildDirVariable);
    if (!dir) GTEST_SKIP() << "started by the crash test only";
    auto opened = SqlitePreferenceStore::Open(fs::path(dir) / "prefs.sqlite");
    if (!opened.store) {
        std::fprintf(stderr, "crash child: %s\n", opened.reason.c_str());
        std::_Exit(3);
    }
    SqlitePreferenceStore& store = *opened.store;
    // Counting goes on from the stored value, so a later child carries on where the file left off.
    std::int32_t counter = store.GetInt("counter", 0);
    // Cutting counter % 300 characters off the front gives lengths from 300 down to 1: counter 301
    // leaves 299.
    const std::string filler(300, 'f');
    for (;;) {
        ++counter;
        // Rows of many sizes make the tree split and the journal grow past a checkpoint.
        store.SetString("filler" + std::to_string(counter % 97), filler.substr(counter % 300));
        store.SetFloat("float" + std::to_string(counter % 13), static_cast<float>(counter) / 7);
        if (counter % 31 == 0) store.DeleteKey("filler" + std::to_string((counter / 31) % 97));
        if (counter % 200 == 0) store.Save();
        store.SetInt("counter", counter);
        // A write that failed is kept in memory only. Reporting it would acknowledge something the
        // file does not hold, so the child leaves with an exit code of its own, which the parent
        // prints.
        if (store.UnsavedCount() != 0) std::_Exit(4);
        if (write(kChildReportFd, &counter, sizeof counter) != sizeof counter) std::_Exit(5);
    }
}

// One run of the writing child: the constructor starts it, Read gathers reports while it lives,
// and Kill ends it and gathers the rest. The object owns the process and the read end of the pipe;
// its destructor kills and reaps a child still running, as when an assertion leaves the test
// early.
class CrashChild {
public:
    explicit CrashChild(const fs::path& dir) {
        int fds[2];
        // O_CLOEXEC keeps both original ends out of the child, which gets its own copy through
        // adddup2. On failure readFd_ stays -1 and Started() says no.
        if (pipe2(fds, O_CLOEXEC) != 0) return;
        readFd_ = fds[0];
        std::vector<std::string> env;
        for (char** entry = environ; *entry; ++entry) env.emplace_back(*entry);
        env.push_back(std::string(kChildDirVariable) + "=" + dir.string());
        // Pointers are taken only once env is complete, since a growing vector moves its strings
        // and would leave earlier pointers dangling.
        std::vector<char*> envp;
        for (auto& entry : env) envp.push_back(entry.data());
        envp.push_back(nullptr);

        std::error_code ec;
        std::string exe = fs::read_symlink("/proc/self/exe", ec).string();
        std::string filter = std::string("--gtest_filter=") + kChildTest;
        std::string disabled = "--gtest_also_run_disabled_tests";
        char* argv[] = {exe.data(), filter.data(), disabled.data(), nullptr};

        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_adddup2(&actions, fds[1], kChildReportFd);
        posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
        // Kept beside the store, so a child that ends by itself can say why.
        stderrFile_ = (dir / "child-stderr.txt").string();
        posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, stderrFile_.c_str(),
                                         O_WRONLY | O_CREAT | O_APPEND, 0644);
        if (posix_spawn(&pid_, exe.c_str(), &actions, nullptr, argv, envp.data()) != 0) pid_ = -1;
        posix_spawn_file_actions_destroy(&actions);
        // The parent has to drop its copy of the write end: while it is open, read would not
        // report the end of the pipe after the child has died.
        close(fds[1]);
    }
    ~CrashChild() {
        if (pid_ > 0) {
            kill(pid_, SIGKILL);
            waitpid(pid_, nullptr, 0);
        }
        if (readFd_ >= 0) close(readFd_);
    }

    bool Started() const { return pid_ > 0 && readFd_ >= 0; }

    // Collects reports until `deadline`, or until the first one when `untilFirst` is set.
    void Read(std::chrono::steady_clock::time_point deadline, bool untilFirst) {
        while (!ended_ && !(untilFirst && lastReport_)) {
            auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
                deadline - std::chrono::steady_clock::now());
            if (left.count() <= 0) return;
            pollfd wait{readFd_, POLLIN, 0};
            if (poll(&wait, 1, static_cast<int>(left.count())) > 0) Drain(false);
        }
    }

    // Kills the child, then takes every report it wrote before dying; returns its wait status.
    int Kill() {
        // Waiting before draining matters: once the child is reaped its end of the pipe is closed,
        // so the loop reaches the end of the data instead of blocking. Clearing pid_ keeps the
        // destructor from signalling a number that may since belong to another process.
        kill(pid_, SIGKILL);
        int status = 0;
        waitpid(pid_, &status, 0);
        pid_ = -1;
        while (!ended_) Drain(true);
        return status;
    }

    std::optional<std::int32_t> LastReport() const { return lastReport_; }
    int Reports() const { return reports_; }
    std::string Stderr() const { return test::ReadFile(stderrFile_); }

private:
    void Drain(bool toEnd) {
        char buffer[4096];
        ssize_t got = read(readFd_, buffer, sizeof buffer);
        if (got <= 0) {
            // Zero bytes mean the write end is closed. An error, such as an interrupted read, ends
            // the reading only after the kill; before that the loop in Read tries again.
            ended_ = got == 0 || toEnd;
            return;
        }
        pending_.append(buffer, static_cast<std::size_t>(got));
        // Only complete values are taken; odd bytes wait for the next read. With 10 bytes pending,
        // two values are whole, the one at offset 4 is kept as the latest and 2 bytes stay behind.
        std::size_t whole = pending_.size() / sizeof(std::int32_t);
        if (whole == 0) return;
        std::int32_t value;
        std::memcpy(&value, pending_.data() + (whole - 1) * sizeof value, sizeof value);
        lastReport_ = value;
        reports_ += static_cast<int>(whole);
        pending_.erase(0, whole * sizeof value);
    }

    pid_t pid_ = -1;
    int readFd_ = -1;
    std::string stderrFile_;
    bool ended_ = false;
    std::string pending_;
    std::optional<std::int32_t> lastReport_;
    int reports_ = 0;
};

// Runs 24 children one after another on one store. After each kill the file must pass SQLite's
// integrity check and its counter must be no older than the last report.
TEST(SqlitePreferenceStoreCrashTest, AKilledWriterNeverLosesAnAcknowledgedWriteNorDamagesTheFile) {
    TempDir dir;
    const fs::path file = dir / "prefs.sqlite";
    std::mt19937 random{std::random_device{}()};
    std::int32_t stored = 0;  // what the file held after the previous round
    int reports = 0;
    for (int round = 0; round < 24; ++round) {
        CrashChild child(dir.Path());
        ASSERT_TRUE(child.Started()) << "cannot start " << kChildTest;
        auto now = std::chrono::steady_clock::now();
        // One round in four kills at any moment, start-up and opening included; the others
        // kill while writes stream in.
        bool anyMoment = round % 4 == 0;
        int delayMs = std::uniform_int_distribution<int>(0, anyMoment ? 40 : 15)(random);
        if (!anyMoment) {
            // The clock starts again after the first report, so the delay covers a time of steady
            // writing and not the child's start-up.
            child.Read(now + std::chrono::seconds(10), true);
            ASSERT_TRUE(child.LastReport()) << "round " << round << ": the child never wrote";
            now = std::chrono::steady_clock::now();
        }
        child.Read(now + std::chrono::milliseconds(delayMs), false);
        int status = child.Kill();
        // The child's own exit codes are 3 when the store did not open, 4 when a write stayed
        // unsaved and 5 when the pipe write failed.
        ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL)
            << "round " << round << ": the child ended by itself, "
            << (WIFEXITED(status) ? "exit code " + std::to_string(WEXITSTATUS(status))
                                  : "signal " + std::to_string(WTERMSIG(status)))
            << ", after " << delayMs << " ms; its error output: " << child.Stderr();
        reports += child.Reports();

        // A child killed before its first report acknowledged nothing new, so the value of the
        // round before is the least the file must hold.
        const std::int32_t acknowledged = child.LastReport().value_or(stored);
        if (!fs::exists(file)) {
            EXPECT_EQ(acknowledged, 0) << "round " << round << ": the store file is gone";
            continue;  // killed before it made the file
        }
        // Opened read-only so that the journal is left for the next child to recover, as after a
        // real crash.
        RawDb raw(file, true);
        ASSERT_TRUE(raw.IsOpen()) << "round " << round;
        EXPECT_EQ(raw.QueryText("PRAGMA integrity_check"), "ok") << "round " << round;
        std::int32_t found = std::stoi(
            raw.QueryText("SELECT int_value FROM prefs WHERE key = 'counter'").value_or("0"));
        // The write after the last report may or may not have landed; nothing further can have.
        EXPECT_GE(found, acknowledged) << "round " << round << ", killed after " << delayMs
                                       << " ms: an acknowledged write was lost";
        // If the last report was 120, the file may hold 120 or 121: the child reports 121 before
        // it starts on 122.
        EXPECT_LE(found, acknowledged + 1) << "round " << round;
        stored = found;
    }
    EXPECT_GT(reports, 0);
    for (const auto& entry : fs::directory_iterator(dir.Path())) {
        EXPECT_EQ(entry.path().filename().string().find("corrupt"), std::string::npos)
            << entry.path();
    }
}

}  // namespace
}  // namespace engine
