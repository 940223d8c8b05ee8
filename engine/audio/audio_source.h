#pragma once
// Plays clips from a scene object. One-shots overlap: each call starts its own playback,
// however many are already sounding.
#include <memory>

#include "engine/core/component.h"

namespace engine {

class AudioClip;

class AudioSource : public Component {
public:
    float volume() const { return volume_; }
    // Clamped to 0…1.
    void SetVolume(float volume);
    bool mute() const { return mute_; }
    void SetMute(bool mute) { mute_ = mute; }

    // Plays `clip` once at volume × volumeScale and `pitch` (1 as recorded). A muted source
    // plays nothing; a disabled or inactive one, or a null clip, logs a warning naming the
    // object and plays nothing.
    void PlayOneShot(const std::shared_ptr<const AudioClip>& clip, float volumeScale = 1.f,
                     float pitch = 1.f);

private:
    float volume_ = 1.f;
    bool mute_ = false;
};

}  // namespace engine
