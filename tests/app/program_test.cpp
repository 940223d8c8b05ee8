/*
 * Runs the program in-process through app::Run and judges it by its exit status, its log, its
 * stdout and the files it leaves. The fixture gives each test its own copy of the assets and a
 * data folder inside one scratch folder, so a second run in the same test finds what the first one
 * saved. The autoplay tests let a run write a report, read its timeline.csv back as rows of text
 * and compare those rows. Asset root, data folder and log settings are set through static calls,
 * which is why the fixture's destructor puts them back.
 */
#include "app/program.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "engine/core/log.h"
#include "engine/io/paths.h"
#include "engine/prefs/open_preference_store.h"
#include "tests/support/scratch_dir.h"

namespace {

namespace fs = std::filesystem;

class ProgramTest : public ::testing::Test {
protected:
    // The member dir exists before this body runs and outlives the destructor's body. The assets
    // are copied because the broken-configuration test overwrites and deletes a file in them,
    // which must not reach the source tree.
    ProgramTest() {
        engine::Log::SetEcho(false);
        fs::copy(CLEAVE_SOURCE_DIR "/assets", assets(), fs::copy_options::recursive);
        engine::Paths::SetAssetRoot(assets());
    }
    ~ProgramTest() override {
        engine::Paths::ResetAssetRoot();
        engine::Paths::ResetDataDir();
        engine::Log::SetFile("");
        engine::Log::SetEcho(true);
    }
    fs::path assets() const { return dir.Path() / "assets"; }
    // Three frames bound the run; a headless run given neither frames nor seconds goes on until
    // something stops it.
    app::Options Headless() {
        app::Options o;
        o.headless = true;
        o.frames = 3;
        o.dataDir = (dir.Path() / "data").string();
        return o;
    }
    engine::testing::ScratchDir dir;
};

// The rows of a timeline, each as column name -> text.
using Row = std::map<std::string, std::string>;

// Splits at commas with no notion of quoting. An empty field in the middle is kept, one after a
// final comma is lost: "a,,b" gives three fields, "a,b," gives two.
std::vector<std::string> Fields(const std::string& line) {
    std::vector<std::string> out;
    std::stringstream in(line);
    for (std::string field; std::getline(in, field, ',');) out.push_back(field);
    return out;
}

std::vector<Row> ReadTimeline(const fs::path& file) {
    std::ifstream in(file);
    std::string line;
    std::getline(in, line);
    const std::vector<std::string> header = Fields(line);
    std::vector<Row> rows;
    while (std::getline(in, line)) {
        const std::vector<std::string> fields = Fields(line);
        Row row;
        // A row shorter than the header lacks its last columns: Number then gives NaN for them and
        // at() throws.
        for (size_t i = 0; i < header.size() && i < fields.size(); ++i) row[header[i]] = fields[i];
        rows.push_back(row);
    }
    return rows;
}

// NaN fails the comparisons made below, so a missing column fails its check instead of passing as
// 0.
double Number(const Row& row, const std::string& column) {
    auto it = row.find(column);
    return it == row.end() ? NAN : std::stod(it->second);
}

// The seconds on the first summary line that starts with `label` ("... at 12.5 s"); NaN when
// there is none.
double SecondsOf(const std::string& printed, const std::string& label) {
    std::stringstream in(printed);
    for (std::string line; std::getline(in, line);) {
        if (line.rfind(label, 0) != 0) continue;
        // In "first block destroyed at 12.5 s" the last " at " is at 21, the search for " s" runs
        // from 25 and stops at 29, and substr(25, 4) gives "12.5".
        const size_t at = line.rfind(" at ");
        const size_t s = line.find(" s", at + 4);
        if (at == std::string::npos || s == std::string::npos) return NAN;
        return std::stod(line.substr(at + 4, s - at - 4));
    }
    return NAN;
}

class AutoplayProgramTest : public ProgramTest {
protected:
    app::Options Autoplay(double seconds, const char* report, unsigned seed = 7) {
        app::Options o = Headless();
        // The frame count has to go, or the run would end after 3 frames and not after the given
        // seconds.
        o.frames.reset();
        o.seconds = seconds;
        o.autoplay = true;
        o.seed = seed;
        o.report = (dir.Path() / report).string();
        return o;
    }
    // Runs and returns what the run printed.
    std::string RunPrinting(const app::Options& o) {
        ::testing::internal::CaptureStdout();
        const int status = app::Run(o);
        // The capture ends before the status is checked, so stdout is restored and the text can go
        // into the failure message.
        std::string printed = ::testing::internal::GetCapturedStdout();
        EXPECT_EQ(status, 0) << printed;
        return printed;
    }
};

TEST_F(AutoplayProgramTest, TenMinutesOfPlayProgressAndAccountForEveryCoinThenCarryOn) {
    const std::string printed = RunPrinting(Autoplay(600, "first"));
    const fs::path first = dir.Path() / "first";
    ASSERT_TRUE(fs::exists(first / "progress.svg"));
    const std::vector<Row> run = ReadTimeline(first / "timeline.csv");
    ASSERT_GE(run.size(), 600u) << "about one row a second";
    const Row& start = run.front();
    const Row& end = run.back();
    EXPECT_NEAR(Number(end, "time_s"), 600, 1);
    EXPECT_GT(Number(end, "blocks_destroyed"), 10);
    EXPECT_GT(Number(end, "upgrades_bought"), 0);
    EXPECT_GT(Number(end, "chests_opened"), 0);
    EXPECT_NE(printed.find("first block destroyed at "), std::string::npos) << printed;
    EXPECT_NE(printed.find("first upgrade bought at "), std::string::npos) << printed;
    EXPECT_NE(printed.find("first chest opened at "), std::string::npos) << printed;
    EXPECT_NE(printed.find("report written to "), std::string::npos) << printed;

    // A new player's first ten minutes: the milestones come in time, and the player is rarely
    // left tired, never for long.
    EXPECT_LE(SecondsOf(printed, "first block destroyed at "), 30) << printed;
    // A milestone that was not printed gives NaN, and NaN <= 120 is false, so one that did not
    // come fails here as well as one that came late.
    EXPECT_LE(SecondsOf(printed, "first upgrade bought at "), 120) << printed;
    EXPECT_LE(SecondsOf(printed, "first chest opened at "), 300) << printed;
    EXPECT_LE(SecondsOf(printed, "challenge won on "), 600) << printed;
    EXPECT_LE(Number(end, "tired_share"), 0.2);
    EXPECT_LE(Number(end, "longest_wait_s"), 5.0);
    EXPECT_NE(printed.find("share of time tired: "), std::string::npos) << printed;
    EXPECT_NE(printed.find("longest wait: "), std::string::npos) << printed;

    // What the balances gained is what rewards credited less what purchases spent, kept from
    // the game's own reports of each change, row by row.
    EXPECT_GT(Number(end, "credited_bill"), 0);
    EXPECT_GT(Number(end, "spent_bill"), 0);
    for (const char* kind : {"bill", "gems", "xp", "power"}) {
        const std::string k = kind;
        // The middle row is checked too, so that errors cancelling out by the end still show. With
        // 100 bill at the start, 400 credited, 250 spent and none overwritten, the row must hold
        // 250: a gain of 150 on both sides.
        for (const Row* row : {&run[run.size() / 2], &end}) {
            const double gained = Number(*row, k) - Number(start, k);
            const double accounted = Number(*row, "credited_" + k) - Number(*row, "spent_" + k) +
                                     Number(*row, "overwritten_" + k);
            EXPECT_NEAR(gained, accounted, 0.01) << k << " at " << Number(*row, "time_s");
        }
    }

    // The next run starts where this one stopped. (Not the XP bar: the player profile credits
    // the target block's XP to it on every start.)
    RunPrinting(Autoplay(3, "second", 8));
    // The first row of the new timeline is compared as text with the last row of the old one. The
    // seed differs on purpose of the comparison: these values have to come from the store, not
    // from the random start.
    const std::vector<Row> next = ReadTimeline(dir.Path() / "second" / "timeline.csv");
    ASSERT_FALSE(next.empty());
    for (const char* column :
         {"bill", "gems", "xp", "power", "player_level", "level_PichaxePower",
          "level_SuperPichaxePower", "level_SuperPichaxeProbability", "level_Stamina",
          "level_StaminaRecovery", "weapon", "weapon_level", "weapon_copies", "all_copies", "block",
          "unlocked_blocks", "chest_fill", "max_stamina"})
        EXPECT_EQ(next.front().at(column), end.at(column)) << column;
    EXPECT_EQ(Number(next.front(), "blocks_destroyed"), 0) << "counts are per run";
}

TEST_F(AutoplayProgramTest, AFixedRandomStartRepeatsTheRunExactly) {
    app::Options a = Autoplay(60, "a");
    RunPrinting(a);
    // Without this the second run would carry on from the progress the first one saved. Both use
    // the default seed 7.
    fs::remove_all(dir.Path() / "data");
    RunPrinting(Autoplay(60, "b"));
    // Everything but the memory the process happens to hold.
    auto played = [this](const char* report) {
        std::vector<Row> rows = ReadTimeline(dir.Path() / report / "timeline.csv");
        // Erasing returns 1 only if the column was there, so this also checks that each row has
        // it.
        for (Row& row : rows) EXPECT_EQ(row.erase("resident_kb"), 1u);
        return rows;
    };
    const std::vector<Row> first = played("a");
    EXPECT_GE(first.size(), 60u);
    EXPECT_EQ(first, played("b"));
}

TEST_F(ProgramTest, HeadlessRunGoesThroughStartUp) {
    engine::LogCapture log;
    EXPECT_EQ(app::Run(Headless()), 0);
    EXPECT_EQ(log.CountContaining("publisher kit ready"), 1);
    EXPECT_TRUE(fs::exists(dir.Path() / "data" / "prefs.sqlite"));
}

TEST_F(ProgramTest, HeadlessRunCanShowTheDemonstrationBlock) {
    engine::LogCapture log;
    app::Options o = Headless();
    o.demoBlock = 4;
    EXPECT_EQ(app::Run(o), 0);
    for (const engine::LogLine& line : log.Lines())
        EXPECT_NE(line.level, engine::LogLevel::Error) << line.text;
    EXPECT_EQ(log.CountContaining("publisher kit ready"), 0) << "the game's loader is not run";
}

TEST_F(ProgramTest, BrokenConfigurationStopsStartUpWithStatusTwo) {
    // The temporary stream closes at the end of this statement, so the text is on disk before the
    // run starts. It is valid JSON with a number under GameSettings; the second run then finds no
    // file at all.
    std::ofstream(assets() / "data" / "GameConfig.json") << R"({"GameSettings": 3})";
    EXPECT_EQ(app::Run(Headless()), 2);
    fs::remove(assets() / "data" / "GameConfig.json");
    EXPECT_EQ(app::Run(Headless()), 2);
}

TEST_F(ProgramTest, ResetDataEmptiesTheStoreBeforePlaying) {
    {
        // The inner block destroys this store before the program opens the same folder.
        auto opened = engine::OpenPreferenceStore(dir.Path() / "data");
        opened.store->SetInt("PlayerLvl", 7);
        opened.store->Save();
    }
    app::Options o = Headless();
    o.resetData = true;
    EXPECT_EQ(app::Run(o), 0);
    auto reopened = engine::OpenPreferenceStore(dir.Path() / "data");
    EXPECT_FALSE(reopened.store->HasKey("PlayerLvl"));
}

}  // namespace
