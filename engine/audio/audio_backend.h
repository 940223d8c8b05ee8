#pragma once
// Where sounds go: the mixer on a real run, a recorder in tests and headless runs.
#include <memory>

namespace engine {

class AudioClip;

class AudioBackend {
public:
    virtual ~AudioBackend() = default;
    // Starts `clip` once at `volume` (0…1, already scaled by its source) and `pitch` (1 plays it
    // as recorded, 2 an octave up and twice as fast), overlapping whatever is playing. The
    // backend keeps the clip alive while it plays.
    virtual void PlayOneShot(const std::shared_ptr<const AudioClip>& clip, float volume,
                             float pitch) = 0;
    // The listener's volume over everything, playing or to come (0…1).
    virtual void SetMasterVolume(float volume) = 0;
    // Over every one-shot, playing or to come (0…1); the music is not affected.
    virtual void SetEffectsVolume(float volume) = 0;

    // Loops `clip` at `volume` until stopped or replaced; at most one music plays.
    virtual void PlayMusic(const std::shared_ptr<const AudioClip>& clip, float volume) = 0;
    virtual void StopMusic() = 0;
    // Over the music (0…1).
    virtual void SetMusicVolume(float volume) = 0;

    // Seconds of sound handed to the output so far; 0 where nothing is put out.
    virtual double outputSeconds() const { return 0; }
};

}  // namespace engine
