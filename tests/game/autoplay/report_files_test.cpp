/*
 * Writes reports into a scratch folder and reads them back from disk. WriteReport answers with a
 * line of text in both outcomes, so the tests compare that line as well as the files or the log.
 */
#include "game/autoplay/report_files.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "engine/core/log.h"
#include "tests/support/scratch_dir.h"

namespace {

std::string Slurp(const std::filesystem::path& file) {
    std::ifstream in(file);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

TEST(ReportFiles, WritesTheTimelineAndThePictureIntoTheFolder) {
    engine::testing::ScratchDir dir;
    // Two levels that WriteReport has to create before it can write.
    const std::filesystem::path folder = dir.Path() / "new" / "report";
    std::vector<autoplay::ProgressSample> samples(3);
    for (int i = 0; i < 3; ++i) samples[i].time = i;
    const std::string line =
        autoplay::WriteReport(folder, samples, {{1, autoplay::MilestoneKind::FirstBlock, ""}}, {});
    EXPECT_EQ(line, "report written to " + (folder / "timeline.csv").string() + " and " +
                        (folder / "progress.svg").string() + "\n");
    const std::string csv = Slurp(folder / "timeline.csv");
    EXPECT_EQ(std::count(csv.begin(), csv.end(), '\n'), 4) << "header and three rows";
    EXPECT_NE(Slurp(folder / "progress.svg").find("first block destroyed"), std::string::npos);
}

TEST(ReportFiles, AFolderThatCannotBeMadeIsReportedNotThrown) {
    engine::testing::ScratchDir dir;
    // A regular file cannot have a folder below it, so creating blocker / "report" fails whatever
    // the permissions are.
    const std::filesystem::path blocker = dir.Write("taken", "a file where the folder would go");
    engine::LogCapture log;
    const std::string line = autoplay::WriteReport(blocker / "report", {}, {}, {});
    EXPECT_EQ(line.rfind("report not written: ", 0), 0u) << line;
    // The failure line must name the file that could not be written.
    EXPECT_NE(line.find("timeline.csv"), std::string::npos) << line;
    EXPECT_GE(log.CountContaining("autoplay report:"), 1);
}

}  // namespace
