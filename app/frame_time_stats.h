#pragma once
// CPU time per frame (the game's update plus handing the frame to the GPU, not the wait for
// the swap), gathered over a run and summarised at its end for --stats.
#include <optional>
#include <string>
#include <vector>

namespace app {

class FrameTimeStats {
public:
    FrameTimeStats();
    void Add(double seconds);

    struct Summary {
        long frames = 0;
        double medianMs = 0, p99Ms = 0, maxMs = 0;
    };
    // Nearest-rank percentiles; nothing before the first frame.
    std::optional<Summary> Summarise() const;
    // One line for the terminal, e.g. "frame time over 3600 frames: median 2.10 ms, ...".
    std::string Report(const char* what) const;

private:
    std::vector<double> seconds_;
};

}  // namespace app
