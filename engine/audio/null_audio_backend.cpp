#include "engine/audio/null_audio_backend.h"

#include <algorithm>

#include "engine/core/time.h"

namespace engine {

void NullAudioBackend::PlayOneShot(const std::shared_ptr<const AudioClip>& clip, float volume) {
    if (plays_.size() >= kKeptPlays) {
        // Dropping the older half at once keeps the cost per play constant on average.
        plays_.erase(plays_.begin(), plays_.begin() + kKeptPlays / 2);
    }
    plays_.push_back({clip, volume, masterVolume_, time_ ? time_->frameCount : 0});
    ++totalPlays_;
}

int NullAudioBackend::PlaysInFrame(std::uint64_t frame) const {
    return static_cast<int>(std::count_if(plays_.begin(), plays_.end(),
                                          [&](const PlayRecord& p) { return p.frame == frame; }));
}

void NullAudioBackend::Clear() {
    plays_.clear();
    totalPlays_ = 0;
}

}  // namespace engine
