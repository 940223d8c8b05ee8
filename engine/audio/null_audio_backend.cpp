/*
 * Records each one-shot with the volumes and frame in force when it started, and counts plays
 * apart from the list because old records are dropped.
 */
#include "engine/audio/null_audio_backend.h"

#include <algorithm>

#include "engine/core/time.h"

namespace engine {

void NullAudioBackend::PlayOneShot(const std::shared_ptr<const AudioClip>& clip, float volume,
                                   float pitch) {
    // With 1024 records held, the oldest 512 go and the new one makes 513; totalPlays_ is not
    // reduced.
    if (plays_.size() >= kKeptPlays) {
        // Dropping the older half at once keeps the cost per play constant on average.
        plays_.erase(plays_.begin(), plays_.begin() + kKeptPlays / 2);
    }
    plays_.push_back(
        {clip, volume, masterVolume_, effectsVolume_, pitch, time_ ? time_->frameCount : 0});
    ++totalPlays_;
}

void NullAudioBackend::PlayMusic(const std::shared_ptr<const AudioClip>& clip, float volume) {
    music_ = clip;
    musicClipVolume_ = volume;
    ++musicStarts_;
}

int NullAudioBackend::PlaysInFrame(std::uint64_t frame) const {
    return static_cast<int>(std::count_if(plays_.begin(), plays_.end(),
                                          [&](const PlayRecord& p) { return p.frame == frame; }));
}

// The volumes, the music and its start count stay as they are.
void NullAudioBackend::Clear() {
    plays_.clear();
    totalPlays_ = 0;
}

}  // namespace engine
