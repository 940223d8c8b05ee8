/*
 * Runs a made-up set of goals and results through BuildTable and compares the rows, the summary
 * line and the Markdown output with what they should be. kGoals and the results in Fixture are
 * built to fit each other, and FixtureTable joins them with two programs that have no results, so
 * both tests look at the same rows. The first test fixes the content and order of the rows; the
 * second counts their verdicts and checks the layout of the printed table. Changing a goal or a
 * run therefore means updating the expected rows and the summary counts together.
 */
#include "tools/bench_table/table.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "tools/bench_table/markdown.h"

namespace bench_table {
namespace {

// Between them the goals reach each way a check can end: met, not met, not measured, and missing
// in three forms. Those are a pattern that matches no run, a versus run that does not exist, and a
// program with no results at all, prefs_bench.
constexpr const char* kGoals = R"({"goals": [
  {"label": "one voxel", "program": "blocks_bench", "benchmark": "BM_HitOne/64",
   "figure": "real_time", "goal": "≤ 20 µs"},
  {"label": "1 %", "program": "blocks_bench", "benchmark": "BM_HitPercent/64",
   "figure": "real_time", "goal": "≤ 1 ms"},
  {"label": "1 % vs plain", "program": "blocks_bench", "benchmark": "BM_HitPercent/64",
   "figure": "real_time", "goal": "≥ 20×", "versus": "BM_HitPercentOracle/64"},
  {"label": "one voxel vs plain", "program": "blocks_bench", "benchmark": "BM_HitOne/64",
   "figure": "real_time", "goal": "≥ 1000×", "versus": "BM_HitOneOracle/64"},
  {"label": "search", "program": "blocks_bench", "benchmark": "BM_Search/(0|1)/64",
   "figure": "ns_per_cell", "unit": "ns/cell", "goal": "≤ 1.4 ns/cell"},
  {"label": "frame", "program": "engine_bench", "benchmark": "BM_Frame",
   "figure": "real_time", "goal": "≤ 0.2 ms"},
  {"label": "renamed", "program": "blocks_bench", "benchmark": "BM_Renamed|BM_Gone",
   "figure": "real_time", "goal": "≤ 1 ms"},
  {"label": "store", "program": "prefs_bench", "benchmark": "BM_Store",
   "figure": "median_us", "unit": "µs", "goal": "≤ 50 µs"},
  {"label": "16³ frames", "program": "cleave", "benchmark": "demo_block/16",
   "figure": "fps", "unit": "frames/s", "goal": "≥ 60 frames/s"},
  {"label": "vs nothing", "program": "blocks_bench", "benchmark": "BM_HitPercent/64",
   "figure": "real_time", "goal": "≥ 2×", "versus": "BM_Gone"}
 ],
 "figures": [
  {"label": "removed", "program": "blocks_bench", "benchmark": "BM_HitOneOracle/64",
   "figure": "removed_per_hit", "unit": "voxels"}
 ]})";

// One run per line: name, time unit, real_time and any counters.
std::string Results(const char* program, const std::vector<std::string>& runs) {
    // Each string in `runs` must be a complete JSON object; they are joined with commas into the
    // smallest document ParseResults accepts.
    std::string text =
        std::string(R"({"context": {"executable": ")") + program + R"("}, "benchmarks": [)";
    for (size_t i = 0; i < runs.size(); ++i) text += (i ? "," : "") + runs[i];
    return text + "]}";
}

// Search runs 0 and 1 fall on either side of the 1.4 ns/cell goal, and run 2 lies outside the
// goal's pattern. The oracle runs are in ms while the runs they are compared with are in µs, so a
// ratio is right only after conversion.
std::vector<ProgramResults> Fixture() {
    const std::string blocks =
        Results("blocks_bench",
                {R"({"name": "BM_HitOne/64", "real_time": 7, "time_unit": "us"})",
                 R"({"name": "BM_HitOneOracle/64", "real_time": 14, "time_unit": "ms",
             "removed_per_hit": 1})",
                 R"({"name": "BM_HitPercent/64", "real_time": 1520, "time_unit": "us"})",
                 R"({"name": "BM_HitPercentOracle/64", "real_time": 14.1, "time_unit": "ms"})",
                 R"({"name": "BM_Search/0/64", "real_time": 150, "time_unit": "us",
             "ns_per_cell": 0.5})",
                 R"({"name": "BM_Search/1/64", "real_time": 400, "time_unit": "us",
             "ns_per_cell": 1.5})",
                 R"({"name": "BM_Search/2/64", "real_time": 2800, "time_unit": "us",
             "ns_per_cell": 10.7})"});
    const std::string engine =
        Results("engine_bench",
                {R"({"name": "BM_Frame", "real_time": 87.14, "time_unit": "us"})",
                 R"({"name": "BM_Store", "error_occurred": true, "error_message": "no store",
             "real_time": 0, "time_unit": "ns"})"});
    std::vector<ProgramResults> results;
    for (const std::string& text : {blocks, engine}) {
        auto parsed = ParseResults(text, "fixture");
        // EXPECT is used because ASSERT returns without a value and so cannot stand in a function
        // that returns one. The `if` below then keeps a failed parse from being dereferenced.
        EXPECT_TRUE(parsed) << parsed.Error().message;
        if (parsed) results.push_back(*parsed);
    }
    return results;
}

std::vector<Row> FixtureTable() {
    auto goals = ParseGoals(kGoals, "goals.json");
    EXPECT_TRUE(goals) << goals.Error().message;
    // Returning no rows after a failed parse makes the callers' row counts fail instead of reading
    // a missing value.
    if (!goals) return {};
    // The third argument lists programs without results and the reason. The `true` on ui_bench
    // marks a failure, which gives a Failed row; cleave lacks it, so its goal becomes NotMeasured.
    return BuildTable(*goals, Fixture(),
                      {{"cleave", "no display"}, {"ui_bench", "it failed with status 3", true}});
}

TEST(TableTest, PutsEveryRunBesideItsGoalsAndReportsGoalsNoRunAnswered) {
    // Rows follow the runs, and within a run the order of the goals file; goals that no run of a
    // program matched come after its runs. Ratios divide the versus figure by the run's own: 14 ms
    // is 14000 µs, and 14000 / 7 = 2000×, while 14100 / 1520 gives 9.28×. A run without any entry,
    // such as BM_Search/2/64, still gets a row showing its time.
    const Row expected[] = {
        {"blocks_bench", "BM_HitOne/64", "one voxel", "7 µs", "≤ 20 µs", Verdict::Met},
        {"blocks_bench", "BM_HitOne/64", "one voxel vs plain", "2000× (7 µs vs 14 ms)", "≥ 1000×",
         Verdict::Met},
        {"blocks_bench", "BM_HitOneOracle/64", "removed", "1 voxels", "—", Verdict::NoGoal},
        {"blocks_bench", "BM_HitPercent/64", "1 %", "1.52 ms", "≤ 1 ms", Verdict::NotMet},
        {"blocks_bench", "BM_HitPercent/64", "1 % vs plain", "9.28× (1.52 ms vs 14.1 ms)", "≥ 20×",
         Verdict::NotMet},
        {"blocks_bench", "BM_HitPercent/64", "vs nothing", "no run BM_Gone to compare with", "≥ 2×",
         Verdict::Missing},
        {"blocks_bench", "BM_HitPercentOracle/64", "", "14.1 ms", "—", Verdict::NoGoal},
        {"blocks_bench", "BM_Search/0/64", "search", "0.500 ns/cell", "≤ 1.4 ns/cell",
         Verdict::Met},
        {"blocks_bench", "BM_Search/1/64", "search", "1.50 ns/cell", "≤ 1.4 ns/cell",
         Verdict::NotMet},
        {"blocks_bench", "BM_Search/2/64", "", "2.80 ms", "—", Verdict::NoGoal},
        {"blocks_bench", "BM_Renamed|BM_Gone", "renamed", "no run of this name", "≤ 1 ms",
         Verdict::Missing},
        {"engine_bench", "BM_Frame", "frame", "87.1 µs", "≤ 0.2 ms", Verdict::Met},
        {"engine_bench", "BM_Store", "", "failed: no store", "—", Verdict::Failed},
        {"cleave", "demo_block/16", "16³ frames", "not measured (no display)", "≥ 60 frames/s",
         Verdict::NotMeasured},
        // A program that failed shows even when no goal names it.
        {"ui_bench", "—", "", "failed: it failed with status 3", "—", Verdict::Failed},
        {"prefs_bench", "BM_Store", "store", "no results from prefs_bench", "≤ 50 µs",
         Verdict::Missing},
    };
    const std::vector<Row> rows = FixtureTable();
    // The count must agree before the loop, which indexes `expected` by the row number.
    ASSERT_EQ(rows.size(), std::size(expected));
    for (size_t i = 0; i < rows.size(); ++i) {
        SCOPED_TRACE(testing::Message() << "row " << i << ": " << rows[i].benchmark);
        EXPECT_EQ(rows[i].program, expected[i].program);
        EXPECT_EQ(rows[i].benchmark, expected[i].benchmark);
        EXPECT_EQ(rows[i].label, expected[i].label);
        EXPECT_EQ(rows[i].figure, expected[i].figure);
        EXPECT_EQ(rows[i].goal, expected[i].goal);
        // Verdicts are compared as text so that a mismatch prints readable words.
        EXPECT_EQ(VerdictText(rows[i].verdict), VerdictText(expected[i].verdict));
    }
}

TEST(TableTest, CountsTheVerdictsAndPrintsOneAlignedMarkdownTable) {
    const std::vector<Row> rows = FixtureTable();
    // The 16 rows split into 11 with a goal to check and 5 without. The 11 are 4 met, 3 not met, 3
    // missing and 1 not measured; the 5 are three NoGoal rows and the two failures, BM_Store and
    // ui_bench.
    EXPECT_EQ(Summary(rows),
              "11 checks against a goal: 4 met, 3 NOT MET, 3 missing, 1 not measured; "
              "5 figures without a goal (2 FAILED)");

    const std::string table = MarkdownTable(rows);
    std::istringstream in(table);
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    // The two extra lines are the header and the separator below it.
    ASSERT_EQ(lines.size(), rows.size() + 2);
    EXPECT_EQ(lines[0].rfind("| program ", 0), 0u) << lines[0];
    EXPECT_EQ(lines[1].rfind("| ---", 0), 0u) << lines[1];
    // Counts characters, not bytes, by skipping UTF-8 continuation bytes, which have the form
    // 10xxxxxx. "7 µs" is five bytes but counts as 4, so cells with µ, ≤ or × can be checked for
    // alignment.
    auto columns = [](const std::string& line) {
        size_t count = 0;
        for (const char c : line)
            if ((static_cast<unsigned char>(c) & 0xC0) != 0x80) ++count;
        return count;
    };
    for (const std::string& line : lines) EXPECT_EQ(columns(line), columns(lines[0])) << line;
    // A pattern's "|" must not split its cell.
    EXPECT_NE(table.find("| BM_Renamed\\|BM_Gone "), std::string::npos) << table;
    EXPECT_NE(table.find("| NOT MET "), std::string::npos);
}

}  // namespace
}  // namespace bench_table
