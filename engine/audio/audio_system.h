#pragma once
// The engine's audio service: hands one-shots and the music to the backend and holds the
// volumes: the listener's over everything, the effects' over every one-shot, the music's.
// Starts with a NullAudioBackend; the program swaps in the mixer when a device opens.
#include <memory>

#include "engine/audio/audio_backend.h"

namespace engine {

class AudioClip;
class Engine;

class AudioSystem {
public:
    static constexpr float kMinPitch = 0.25f;
    static constexpr float kMaxPitch = 4.f;

    explicit AudioSystem(Engine& engine);
    AudioSystem(const AudioSystem&) = delete;
    AudioSystem& operator=(const AudioSystem&) = delete;

    // Null puts the recorder back. The new backend is told every volume and takes up the music.
    void SetBackend(std::unique_ptr<AudioBackend> backend);
    AudioBackend& backend() { return *backend_; }

    // Negative or NaN volumes play at 0; a null clip plays nothing. The pitch is held to
    // kMinPitch…kMaxPitch, NaN plays as recorded.
    void PlayOneShot(const std::shared_ptr<const AudioClip>& clip, float volume, float pitch = 1.f);

    // Loops `clip` at `volume` (0…1) in place of any music before; the music already looping
    // goes on undisturbed. A null clip stops the music.
    void PlayMusic(const std::shared_ptr<const AudioClip>& clip, float volume = 1.f);
    void StopMusic();
    const std::shared_ptr<const AudioClip>& music() const { return music_; }

    // Each clamped to 0…1.
    float listenerVolume() const { return listenerVolume_; }
    void SetListenerVolume(float volume);
    float effectsVolume() const { return effectsVolume_; }
    void SetEffectsVolume(float volume);
    float musicVolume() const { return musicVolume_; }
    void SetMusicVolume(float volume);

    // Seconds of sound put out so far (see AudioBackend::outputSeconds).
    double outputSeconds() const { return backend_->outputSeconds(); }

private:
    Engine& engine_;
    std::unique_ptr<AudioBackend> backend_;
    float listenerVolume_ = 1.f;
    float effectsVolume_ = 1.f;
    float musicVolume_ = 1.f;
    std::shared_ptr<const AudioClip> music_;
    float musicClipVolume_ = 1.f;
};

}  // namespace engine
