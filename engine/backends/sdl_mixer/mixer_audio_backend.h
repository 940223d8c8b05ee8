#pragma once
// One-shot sounds and the music through SDL2_mixer. Every play takes its own mixer channel, so
// plays of one clip overlap, each at its own volume and pitch; the music loops on a channel of
// its own; the listener volume is the mixer's master volume. A pitch is played by converting
// the clip as if it had been recorded at a rate that much higher, once per clip and pitch.
// When no sound device opens, the silent dummy driver stands in (one info line, no error), so a
// machine without sound plays on unchanged.
#include <SDL_mixer.h>

#include <atomic>
#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/audio/audio_backend.h"
#include "engine/io/result.h"

namespace engine {

class MixerAudioBackend final : public AudioBackend {
public:
    static constexpr int kMaxChannels = 64;  // the music's included
    static constexpr int kMusicChannel = 0;

    // Fails only when not even the dummy driver opens.
    static Result<std::unique_ptr<MixerAudioBackend>, std::string> Open();
    ~MixerAudioBackend() override;
    MixerAudioBackend(const MixerAudioBackend&) = delete;
    MixerAudioBackend& operator=(const MixerAudioBackend&) = delete;

    void PlayOneShot(const std::shared_ptr<const AudioClip>& clip, float volume,
                     float pitch) override;
    void SetMasterVolume(float volume) override;
    void SetEffectsVolume(float volume) override;
    void PlayMusic(const std::shared_ptr<const AudioClip>& clip, float volume) override;
    void StopMusic() override;
    void SetMusicVolume(float volume) override;
    double outputSeconds() const override;

    const std::string& driver() const { return driver_; }
    // Effect channels sounding now (the music not counted).
    int playingCount() const;
    bool musicPlaying() const;
    // Channels for effects.
    int channelCount() const { return channels_ - 1; }
    // Clips held in the mixer's format, one per clip and pitch.
    size_t convertedClipCount() const { return chunks_.size(); }

private:
    struct Converted {
        std::shared_ptr<const AudioClip> clip;  // kept alive while it may sound
        std::vector<std::uint8_t> bytes;        // in the device's format; the chunk points here
        Mix_Chunk* chunk = nullptr;
    };
    MixerAudioBackend() = default;
    Mix_Chunk* ChunkFor(const std::shared_ptr<const AudioClip>& clip, int pitchPercent);
    int FreeChannel();
    void GrowTo(int channels);
    void DropSilentClips();
    static void CountMixed(void* self, Uint8* stream, int bytes);

    std::string driver_;
    int frequency_ = 0;
    Uint16 format_ = 0;
    int deviceChannels_ = 0;
    int channels_ = 0;
    std::vector<float> channelVolume_;  // by channel, as each effect was started
    float effectsVolume_ = 1.f;
    float musicVolume_ = 1.f;
    float musicClipVolume_ = 1.f;
    std::shared_ptr<const AudioClip> music_;
    std::unordered_map<std::uint64_t, Converted> chunks_;
    std::uint64_t plays_ = 0;
    std::atomic<std::uint64_t> mixedBytes_{0};
    int bytesPerFrame_ = 0;
    bool opened_ = false;
};

}  // namespace engine
