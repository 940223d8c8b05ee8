#include "engine/audio/audio_system.h"

#include "engine/audio/null_audio_backend.h"
#include "engine/core/engine.h"

namespace engine {

AudioSystem::AudioSystem(Engine& engine)
    : engine_(engine), backend_(std::make_unique<NullAudioBackend>(&engine.time())) {}

void AudioSystem::SetBackend(std::unique_ptr<AudioBackend> backend) {
    backend_ = backend ? std::move(backend) : std::make_unique<NullAudioBackend>(&engine_.time());
    backend_->SetMasterVolume(listenerVolume_);
}

void AudioSystem::PlayOneShot(const std::shared_ptr<const AudioClip>& clip, float volume) {
    if (!clip) return;
    backend_->PlayOneShot(clip, volume > 0.f ? volume : 0.f);
}

void AudioSystem::SetListenerVolume(float volume) {
    listenerVolume_ = volume > 0.f ? (volume < 1.f ? volume : 1.f) : 0.f;
    backend_->SetMasterVolume(listenerVolume_);
}

}  // namespace engine
