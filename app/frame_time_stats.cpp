/*
 * Collects one time in seconds per frame and, when asked, sorts a copy to give the median, 99th
 * percentile and maximum in milliseconds.
 */
#include "app/frame_time_stats.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

namespace app {

namespace {
constexpr size_t kReserved = 1 << 16;  // about 18 minutes at 60 frames per second
}

FrameTimeStats::FrameTimeStats() {
    // Room taken up front keeps the vector from reallocating during the frames being measured,
    // until the reserve is used up.
    seconds_.reserve(kReserved);
}

void FrameTimeStats::Add(double seconds) {
    seconds_.push_back(seconds);
}

std::optional<FrameTimeStats::Summary> FrameTimeStats::Summarise() const {
    if (seconds_.empty()) return std::nullopt;
    std::vector<double> sorted = seconds_;
    std::sort(sorted.begin(), sorted.end());
    // Ranks count from 1, hence the -1 for the index: with 10 samples the median is rank 5, index
    // 4, and p99 is ceil(9.9) = 10, index 9.
    auto rank = [&](double p) {
        const size_t r = static_cast<size_t>(std::ceil(p * static_cast<double>(sorted.size())));
        return sorted[std::clamp<size_t>(r, 1, sorted.size()) - 1] * 1000.0;
    };
    return Summary{static_cast<long>(sorted.size()), rank(0.5), rank(0.99), sorted.back() * 1000.0};
}

std::string FrameTimeStats::Report(const char* what) const {
    const auto s = Summarise();
    if (!s) return fmt::format("frame time ({}): no frames measured", what);
    return fmt::format(
        "frame time ({}) over {} frames: median {:.2f} ms, p99 {:.2f} ms, max {:.2f} ms", what,
        s->frames, s->medianMs, s->p99Ms, s->maxMs);
}

}  // namespace app
