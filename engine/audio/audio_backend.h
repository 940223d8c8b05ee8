#pragma once
// Where sounds go: the mixer on a real run, a recorder in tests and headless runs.
#include <memory>

namespace engine {

class AudioClip;

class AudioBackend {
public:
    virtual ~AudioBackend() = default;
    // Starts `clip` once at `volume` (0…1, already scaled by its source), overlapping whatever
    // is playing. The backend keeps the clip alive while it plays.
    virtual void PlayOneShot(const std::shared_ptr<const AudioClip>& clip, float volume) = 0;
    // The listener's volume over everything, playing or to come (0…1).
    virtual void SetMasterVolume(float volume) = 0;
};

}  // namespace engine
