/*
 * Keeps the volumes and the current music on this side of the backend, so that a backend can be
 * replaced while the program runs. The setters store the clamped value and then pass it on, and
 * SetBackend replays the stored values into the newcomer. One-shots are only forwarded, so they
 * are not carried over to a new backend.
 */
#include "engine/audio/audio_system.h"

#include <cmath>

#include "engine/audio/null_audio_backend.h"
#include "engine/core/engine.h"

namespace engine {
namespace {

float Unit(float v) {
    return v > 0.f ? (v < 1.f ? v : 1.f) : 0.f;
}

}  // namespace

AudioSystem::AudioSystem(Engine& engine)
    : engine_(engine), backend_(std::make_unique<NullAudioBackend>(&engine.time())) {}

void AudioSystem::SetBackend(std::unique_ptr<AudioBackend> backend) {
    backend_ = backend ? std::move(backend) : std::make_unique<NullAudioBackend>(&engine_.time());
    backend_->SetMasterVolume(listenerVolume_);
    backend_->SetEffectsVolume(effectsVolume_);
    backend_->SetMusicVolume(musicVolume_);
    if (music_) backend_->PlayMusic(music_, musicClipVolume_);
}

void AudioSystem::PlayOneShot(const std::shared_ptr<const AudioClip>& clip, float volume,
                              float pitch) {
    if (!clip) return;
    // NaN fails both comparisons below and would reach the backend unchanged, so it is replaced
    // first.
    if (std::isnan(pitch)) pitch = 1.f;
    pitch = pitch < kMinPitch ? kMinPitch : (pitch > kMaxPitch ? kMaxPitch : pitch);
    backend_->PlayOneShot(clip, volume > 0.f ? volume : 0.f, pitch);
}

void AudioSystem::PlayMusic(const std::shared_ptr<const AudioClip>& clip, float volume) {
    if (!clip) {
        StopMusic();
        return;
    }
    volume = Unit(volume);
    // Compared after clamping: asking for the looping clip at 1.5 when it was started at 1 changes
    // nothing, while a different volume hands it to the backend again.
    if (clip == music_ && volume == musicClipVolume_) return;
    music_ = clip;
    musicClipVolume_ = volume;
    backend_->PlayMusic(music_, musicClipVolume_);
}

void AudioSystem::StopMusic() {
    if (!music_) return;
    music_.reset();
    backend_->StopMusic();
}

void AudioSystem::SetListenerVolume(float volume) {
    listenerVolume_ = Unit(volume);
    backend_->SetMasterVolume(listenerVolume_);
}

void AudioSystem::SetEffectsVolume(float volume) {
    effectsVolume_ = Unit(volume);
    backend_->SetEffectsVolume(effectsVolume_);
}

void AudioSystem::SetMusicVolume(float volume) {
    musicVolume_ = Unit(volume);
    backend_->SetMusicVolume(musicVolume_);
}

}  // namespace engine
