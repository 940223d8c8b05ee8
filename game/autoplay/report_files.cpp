/*
 * Builds the run's CSV table and SVG picture in memory and writes them into one directory, then
 * answers with a single line. The two writes share one problem string, which supplies the reason
 * when either fails.
 */
#include "game/autoplay/report_files.h"

#include <cstdint>
#include <span>

#include "engine/core/log.h"
#include "engine/io/write_file.h"
#include "game/autoplay/progress_svg.h"
#include "game/autoplay/timeline_csv.h"

namespace autoplay {
namespace {

bool Write(const std::filesystem::path& file, const std::string& text, std::string& problem) {
    const auto* bytes = reinterpret_cast<const std::uint8_t*>(text.data());
    auto written = engine::WriteFileAtomically(file, std::span(bytes, text.size()));
    if (written) return true;
    engine::Log::Error("autoplay report: {}", written.Error().message);
    // The first failure is kept for the returned line; a second one goes to the log alone.
    if (problem.empty()) problem = written.Error().message;
    return false;
}

}  // namespace

std::string WriteReport(const std::filesystem::path& dir,
                        const std::vector<ProgressSample>& samples,
                        const std::vector<Milestone>& milestones, const ReportNames& names) {
    const std::filesystem::path timeline = dir / kTimelineFile;
    const std::filesystem::path progress = dir / kProgressFile;
    std::string problem;
    // Both results are taken before the test, so a failed CSV does not keep the SVG from being
    // tried.
    const bool csv = Write(timeline, TimelineCsv(samples, names), problem);
    const bool svg = Write(progress, ProgressSvg(samples, milestones, names), problem);
    if (csv && svg)
        return "report written to " + timeline.string() + " and " + progress.string() + "\n";
    return "report not written: " + problem + "\n";
}

}  // namespace autoplay
