/*
 * Stores haptic requests in order of arrival and answers queries by scanning what is still kept.
 */
#include "engine/haptics/haptics_backend.h"

#include <algorithm>

#include "engine/core/time.h"

namespace engine {

void RecordingHapticsBackend::Trigger(HapticKind kind) {
    // At 1024 records the oldest 512 go in one erase, so the remaining ones are shifted once per
    // 512 calls, not on each call.
    if (records_.size() >= kKept) records_.erase(records_.begin(), records_.begin() + kKept / 2);
    records_.push_back({kind, time_ ? time_->frameCount : 0});
}

std::vector<HapticKind> RecordingHapticsBackend::Kinds() const {
    std::vector<HapticKind> kinds;
    kinds.reserve(records_.size());
    for (const HapticRecord& r : records_) kinds.push_back(r.kind);
    return kinds;
}

int RecordingHapticsBackend::Count(HapticKind kind) const {
    return static_cast<int>(std::count_if(records_.begin(), records_.end(),
                                          [&](const HapticRecord& r) { return r.kind == kind; }));
}

}  // namespace engine
