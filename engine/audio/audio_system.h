#pragma once
// The engine's audio service: hands one-shots to the backend and holds the listener volume.
// Starts with a NullAudioBackend; the program swaps in the mixer when a device opens.
#include <memory>

#include "engine/audio/audio_backend.h"

namespace engine {

class AudioClip;
class Engine;

class AudioSystem {
public:
    explicit AudioSystem(Engine& engine);
    AudioSystem(const AudioSystem&) = delete;
    AudioSystem& operator=(const AudioSystem&) = delete;

    // Null puts the recorder back. The new backend is told the listener volume.
    void SetBackend(std::unique_ptr<AudioBackend> backend);
    AudioBackend& backend() { return *backend_; }

    // Negative or NaN volumes play at 0; a null clip plays nothing.
    void PlayOneShot(const std::shared_ptr<const AudioClip>& clip, float volume);

    float listenerVolume() const { return listenerVolume_; }
    // Clamped to 0…1.
    void SetListenerVolume(float volume);

private:
    Engine& engine_;
    std::unique_ptr<AudioBackend> backend_;
    float listenerVolume_ = 1.f;
};

}  // namespace engine
