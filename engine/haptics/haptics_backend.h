#pragma once
// Where vibrations go. Desktop has no haptic device, so its backend only records them.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "engine/haptics/haptic_kind.h"

namespace engine {

struct TimeState;

class HapticsBackend {
public:
    virtual ~HapticsBackend() = default;
    virtual void Trigger(HapticKind kind) = 0;
};

struct HapticRecord {
    HapticKind kind;
    std::uint64_t frame;  // engine frame count when asked
};

// Keeps the most recent requests, oldest first, so long runs stay bounded.
class RecordingHapticsBackend final : public HapticsBackend {
public:
    static constexpr size_t kKept = 1024;

    // `time` supplies the frame numbers; without it they read 0.
    explicit RecordingHapticsBackend(const TimeState* time = nullptr) : time_(time) {}

    void Trigger(HapticKind kind) override;

    const std::vector<HapticRecord>& records() const { return records_; }
    // Only the kinds, oldest first.
    std::vector<HapticKind> Kinds() const;
    int Count(HapticKind kind) const;
    void Clear() { records_.clear(); }

private:
    const TimeState* time_;
    std::vector<HapticRecord> records_;
};

}  // namespace engine
