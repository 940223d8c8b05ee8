#include "app/frame_budget.h"

#include <cmath>
#include <limits>

namespace app {

long FrameBudget(const Options& options, float step) {
    long frames = options.frames.value_or(-1);
    if (options.seconds) {
        // Counted in double: a huge --seconds must not wrap round to a small or negative count.
        const double bySeconds = std::ceil(*options.seconds / static_cast<double>(step));
        if (bySeconds < static_cast<double>(std::numeric_limits<long>::max()) &&
            (frames < 0 || bySeconds < static_cast<double>(frames)))
            frames = static_cast<long>(bySeconds);
    }
    return frames;
}

}  // namespace app
