#pragma once
// A backend without sound: it records every play, so tests and headless runs can see what
// would have been heard. Only the most recent plays are kept, so long runs stay bounded.
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/audio/audio_backend.h"

namespace engine {

struct TimeState;

struct PlayRecord {
    std::shared_ptr<const AudioClip> clip;
    float volume = 0;         // as given by the source
    float masterVolume = 0;   // the listener volume at the time
    float effectsVolume = 0;  // the effects volume at the time
    float pitch = 1;
    std::uint64_t frame = 0;  // engine frame count when it started
};

class NullAudioBackend final : public AudioBackend {
public:
    static constexpr size_t kKeptPlays = 1024;

    // `time` supplies the frame numbers; without it they read 0.
    explicit NullAudioBackend(const TimeState* time = nullptr) : time_(time) {}

    void PlayOneShot(const std::shared_ptr<const AudioClip>& clip, float volume,
                     float pitch) override;
    void SetMasterVolume(float volume) override { masterVolume_ = volume; }
    void SetEffectsVolume(float volume) override { effectsVolume_ = volume; }
    void PlayMusic(const std::shared_ptr<const AudioClip>& clip, float volume) override;
    void StopMusic() override { music_.reset(); }
    void SetMusicVolume(float volume) override { musicVolume_ = volume; }

    float masterVolume() const { return masterVolume_; }
    float effectsVolume() const { return effectsVolume_; }
    float musicVolume() const { return musicVolume_; }
    // The music looping now, or null, and the volume it was started at.
    const std::shared_ptr<const AudioClip>& music() const { return music_; }
    float musicClipVolume() const { return musicClipVolume_; }
    // How many times music was started.
    int musicStarts() const { return musicStarts_; }
    // Oldest first.
    const std::vector<PlayRecord>& plays() const { return plays_; }
    // Every play since the start or the last Clear, including those no longer kept.
    std::uint64_t totalPlays() const { return totalPlays_; }
    int PlaysInFrame(std::uint64_t frame) const;
    void Clear();

private:
    const TimeState* time_;
    std::vector<PlayRecord> plays_;
    std::uint64_t totalPlays_ = 0;
    float masterVolume_ = 1.f;
    float effectsVolume_ = 1.f;
    float musicVolume_ = 1.f;
    std::shared_ptr<const AudioClip> music_;
    float musicClipVolume_ = 0;
    int musicStarts_ = 0;
};

}  // namespace engine
