/*
 * Checks that a damaged store is moved aside under a time-stamped name together with its journals,
 * that names already in use are passed over, and that a failure says which file it concerns. A
 * fixed time makes the expected names exact.
 */
#include "engine/prefs/corrupt_store_mover.h"

#include <gtest/gtest.h>

#include <ctime>
#include <filesystem>
#include <string>

#include "tests/engine/prefs/prefs_test_support.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

// 5 March 2024, 07:08:09 local time.
std::chrono::system_clock::time_point March5th() {
    std::tm local{};
    // std::tm counts years from 1900 and months from 0, so 2 is March. With tm_isdst at -1, mktime
    // works out daylight saving itself, and the stamp reads 07:08:09 in whatever zone the test
    // runs.
    local.tm_year = 2024 - 1900;
    local.tm_mon = 2;
    local.tm_mday = 5;
    local.tm_hour = 7;
    local.tm_min = 8;
    local.tm_sec = 9;
    local.tm_isdst = -1;
    return std::chrono::system_clock::from_time_t(std::mktime(&local));
}

class CorruptStoreMoverTest : public ::testing::Test {
protected:
    test::TempDir dir_;
    // Built from dir_, which therefore has to be declared first.
    fs::path file_ = dir_ / "prefs.sqlite";
};

TEST_F(CorruptStoreMoverTest, MovesTheFileAndItsJournalsToATimeStampedName) {
    test::WriteFile(file_, "main");
    test::WriteFile(dir_ / "prefs.sqlite-wal", "wal");
    test::WriteFile(dir_ / "prefs.sqlite-shm", "shm");

    MoveAsideResult result = MoveAsideCorruptStore(file_, March5th());
    ASSERT_TRUE(result.moved) << result.error;
    const fs::path expected = dir_ / "prefs.sqlite.corrupt-20240305-070809";
    EXPECT_EQ(result.movedTo, expected);
    EXPECT_EQ(test::ReadFile(expected), "main");
    EXPECT_EQ(test::ReadFile(dir_ / "prefs.sqlite.corrupt-20240305-070809-wal"), "wal");
    EXPECT_EQ(test::ReadFile(dir_ / "prefs.sqlite.corrupt-20240305-070809-shm"), "shm");
    for (const char* gone : {"prefs.sqlite", "prefs.sqlite-wal", "prefs.sqlite-shm"}) {
        EXPECT_FALSE(fs::exists(dir_ / gone)) << gone;
    }
    // The store had no -journal file, so none may appear beside the moved copy.
    EXPECT_FALSE(fs::exists(dir_ / "prefs.sqlite.corrupt-20240305-070809-journal"));
}

TEST_F(CorruptStoreMoverTest, AnEarlierCopyWithTheSameStampIsNeverOverwritten) {
    test::WriteFile(dir_ / "prefs.sqlite.corrupt-20240305-070809", "first");
    // A journal left from an earlier move also takes the name.
    test::WriteFile(dir_ / "prefs.sqlite.corrupt-20240305-070809-2-wal", "second's journal");
    test::WriteFile(file_, "third");

    MoveAsideResult result = MoveAsideCorruptStore(file_, March5th());
    ASSERT_TRUE(result.moved) << result.error;
    // The plain stamp is taken by a file and -2 by a journal alone, so the first free name is -3.
    // Taking -2 would join this store to a foreign journal.
    EXPECT_EQ(result.movedTo, dir_ / "prefs.sqlite.corrupt-20240305-070809-3");
    EXPECT_EQ(test::ReadFile(result.movedTo), "third");
    EXPECT_EQ(test::ReadFile(dir_ / "prefs.sqlite.corrupt-20240305-070809"), "first");
}

TEST_F(CorruptStoreMoverTest, AMissingFileIsReportedByName) {
    MoveAsideResult result = MoveAsideCorruptStore(file_, March5th());
    EXPECT_FALSE(result.moved);
    EXPECT_NE(result.error.find(file_.string()), std::string::npos) << result.error;
}

}  // namespace
}  // namespace engine
