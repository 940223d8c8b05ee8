/*
 * Checks how ParseResults turns Google Benchmark's JSON into a program name and one run per
 * benchmark, with repetitions and aggregates folded together. The first two tests cover where a
 * figure comes from: a median worked out from the repetitions, or the library's own median entry
 * when there is one. They also cover what must not become a figure, namely bookkeeping fields and
 * bare NaN or Infinity. The last test lists malformed inputs with the message fragment that has to
 * name the faulty entry.
 */
#include "tools/bench_table/results.h"

#include <gtest/gtest.h>

#include <string>

namespace bench_table {
namespace {

// Three repetitions of one run, as Google Benchmark writes them, and nothing else.
constexpr const char* kRepeated = R"({
  "context": {"executable": "build/release/blocks_bench", "num_cpus": 15},
  "benchmarks": [
    {"name": "BM_Hit/64", "family_index": 0, "per_family_instance_index": 0,
     "run_name": "BM_Hit/64", "run_type": "iteration", "repetitions": 3, "repetition_index": 0,
     "threads": 1, "iterations": 200, "real_time": 7.0, "cpu_time": 6.0, "time_unit": "us",
     "removed_per_hit": 1.0},
    {"name": "BM_Hit/64", "run_name": "BM_Hit/64", "run_type": "iteration", "iterations": 200,
     "real_time": 5.0, "cpu_time": 4.0, "time_unit": "us", "removed_per_hit": 3.0},
    {"name": "BM_Hit/64", "run_name": "BM_Hit/64", "run_type": "iteration", "iterations": 200,
     "real_time": 9.0, "cpu_time": 8.0, "time_unit": "us", "removed_per_hit": 2.0},
    {"name": "BM_Even", "run_name": "BM_Even", "run_type": "iteration", "iterations": 1,
     "real_time": 2.0, "time_unit": "ms"},
    {"name": "BM_Even", "run_name": "BM_Even", "run_type": "iteration", "iterations": 1,
     "real_time": 4.0, "time_unit": "ms"}
  ]
})";

// The repetitions are out of order, so taking the first, last or middle entry is not enough for
// every figure. Sorted, the real times 5, 7, 9 give 7 and the CPU times 4, 6, 8 give 6. BM_Even
// has two repetitions, 2 and 4, and an even count gives the mean of the middle pair, 3.
TEST(ResultsTest, TakesTheMedianOfTheRepetitions) {
    auto results = ParseResults(kRepeated, "blocks.json");
    ASSERT_TRUE(results) << results.Error().message;
    // The executable is given as a path; only its last component becomes the program name, which
    // is what a goal's program field is written against.
    EXPECT_EQ(results->program, "blocks_bench");
    ASSERT_EQ(results->runs.size(), 2u);
    const bench_table::Run& hit = results->runs[0];
    EXPECT_EQ(hit.name, "BM_Hit/64");
    EXPECT_EQ(hit.timeUnit, "us");
    EXPECT_EQ(hit.repetitions, 3);
    EXPECT_EQ(hit.Figure("real_time"), 7.0);
    EXPECT_EQ(hit.Figure("cpu_time"), 6.0);
    // Each figure has its own median. The repetition with the median time of 7 removed 1.0, yet
    // the expected value is 2.0, from the repetition that took 9.
    EXPECT_EQ(hit.Figure("removed_per_hit"), 2.0);
    // How often it ran is bookkeeping, not a figure of the run.
    EXPECT_FALSE(hit.Figure("iterations"));
    EXPECT_FALSE(hit.Figure("repetition_index"));
    EXPECT_EQ(results->runs[1].Figure("real_time"), 3.0);
    // Comparing addresses shows that Find points into `runs` and does not hand out a copy, so the
    // pointer is good only while that vector stays unchanged.
    EXPECT_EQ(results->Find("BM_Even"), &results->runs[1]);
    EXPECT_EQ(results->Find("BM_Odd"), nullptr);
}

// The numbers are chosen so that the source of a figure can be told apart: the repetitions 1.0 and
// 2.0 have a median of 1.5, the same as the mean entry, while the library's median entry says
// 1.25. Likewise allocations is 4.0 in the repetitions and 0.0 in the median entry.
TEST(ResultsTest, PrefersTheLibrarysMedianKeepsFailuresAndSurvivesNaN) {
    constexpr const char* kText = R"({
      "context": {"executable": "./ui_bench"},
      "benchmarks": [
        {"name": "BM_Pass/5", "run_name": "BM_Pass/5", "run_type": "iteration",
         "real_time": 1.0, "time_unit": "us", "allocations": 4.0},
        {"name": "BM_Pass/5", "run_name": "BM_Pass/5", "run_type": "iteration",
         "real_time": 2.0, "time_unit": "us", "allocations": 4.0},
        {"name": "BM_Pass/5_mean", "run_name": "BM_Pass/5", "run_type": "aggregate",
         "aggregate_name": "mean", "real_time": 1.5, "time_unit": "us", "allocations": 4.0},
        {"name": "BM_Pass/5_median", "run_name": "BM_Pass/5", "run_type": "aggregate",
         "aggregate_name": "median", "real_time": 1.25, "time_unit": "us", "allocations": 0.0},
        {"name": "BM_Pass/5_cv", "run_name": "BM_Pass/5", "run_type": "aggregate",
         "aggregate_name": "cv", "real_time": 0.1, "time_unit": "us", "allocations": NaN,
         "items_per_second": -Infinity},
        {"name": "BM_NaN/Infinity", "run_type": "iteration", "real_time": NaN, "cpu_time": 3,
         "time_unit": "ns"},
        {"name": "BM_Store", "run_name": "BM_Store", "run_type": "iteration",
         "error_occurred": true, "error_message": "cannot open the store",
         "real_time": 0.0, "time_unit": "ns"}
      ]
    })";
    auto results = ParseResults(kText, "ui.json");
    ASSERT_TRUE(results) << results.Error().message;
    EXPECT_EQ(results->program, "ui_bench");
    // Eight entries become three runs. The five for BM_Pass/5 share a run_name and so collapse
    // into one, although the aggregates carry suffixed names; BM_NaN/Infinity has no run_name and
    // is known by its name.
    ASSERT_EQ(results->runs.size(), 3u);
    EXPECT_EQ(results->runs[0].Figure("real_time"), 1.25);
    EXPECT_EQ(results->runs[0].Figure("allocations"), 0.0);
    EXPECT_EQ(results->runs[0].error, "");
    // A run that failed is kept with its message, so the table can report it instead of silently
    // losing it.
    EXPECT_EQ(results->runs[2].error, "cannot open the store");
    // Bare NaN and Infinity, as the library writes them, read as absent figures; names keep theirs.
    EXPECT_EQ(results->runs[1].name, "BM_NaN/Infinity");
    EXPECT_FALSE(results->runs[1].Figure("real_time"));
    // The NaN in real_time drops that one figure only; the CPU time of the same run survives.
    EXPECT_EQ(results->runs[1].Figure("cpu_time"), 3.0);
}

TEST(ResultsTest, NamesWhatIsWrongInABrokenFile) {
    struct Case {
        const char* text;
        const char* message;
    };
    // The cases go from the outside in: unparsable text, wrong top-level type, missing context,
    // missing list, then faulty entries. An entry is named by its index, and by its name as well
    // once it has one, as in "benchmarks[0] (B)".
    const Case cases[] = {
        {"", "run.json: line 1, column 1"},
        {"[]", "run.json: expected Google Benchmark's JSON output"},
        {R"({"benchmarks": []})", "run.json: context.executable: missing"},
        {R"({"context": {"executable": "a"}})", "run.json: benchmarks: missing"},
        {R"({"context": {"executable": "a"}, "benchmarks": [3]})",
         "run.json: benchmarks[0]: expected an object"},
        {R"({"context": {"executable": "a"}, "benchmarks": [{"real_time": 3}]})",
         "run.json: benchmarks[0]: has no name"},
        {R"({"context": {"executable": "a"}, "benchmarks": [{"name": "B", "real_time": 3}]})",
         "run.json: benchmarks[0] (B): has times but no time_unit"},
        {R"({"context": {"executable": "a"}, "benchmarks": [{"name": "B", "run_type": "x"}]})",
         "run.json: benchmarks[0] (B): has an unknown run_type \"x\""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        auto results = ParseResults(c.text, "run.json");
        // Stops here when a broken text is accepted, since there would be no error to read in the
        // next line.
        ASSERT_FALSE(results);
        EXPECT_NE(results.Error().message.find(c.message), std::string::npos)
            << results.Error().message;
    }
}

}  // namespace
}  // namespace bench_table
