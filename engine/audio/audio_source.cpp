/*
 * Decides whether a source may sound, then hands the clip to the current engine's AudioSystem with
 * the source's own volume multiplied in.
 */
#include "engine/audio/audio_source.h"

#include "engine/audio/audio_system.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"

namespace engine {

void AudioSource::SetVolume(float volume) {
    // NaN fails the first comparison and so becomes 0.
    volume_ = volume > 0.f ? (volume < 1.f ? volume : 1.f) : 0.f;
}

void AudioSource::PlayOneShot(const std::shared_ptr<const AudioClip>& clip, float volumeScale,
                              float pitch) {
    if (!clip) {
        Log::Warning("{}: PlayOneShot was given no clip", gameObject().ToString());
        return;
    }
    if (!isActiveAndEnabled()) {
        Log::Warning("{}: cannot play on a disabled audio source", gameObject().ToString());
        return;
    }
    // Tested after the warnings, so a muted source still reports a null clip.
    if (mute_) return;
    Engine::Current().Service<AudioSystem>().PlayOneShot(clip, volume_ * volumeScale, pitch);
}

}  // namespace engine
