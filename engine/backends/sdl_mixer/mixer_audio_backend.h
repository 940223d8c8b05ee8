#pragma once
// One-shot sounds through SDL2_mixer. Every play takes its own mixer channel, so plays of one
// clip overlap, each at its own volume; the listener volume is the mixer's master volume.
// When no sound device opens, the silent dummy driver stands in (one info line, no error), so a
// machine without sound plays on unchanged.
#include <SDL_mixer.h>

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
    static constexpr int kMaxChannels = 64;

    // Fails only when not even the dummy driver opens.
    static Result<std::unique_ptr<MixerAudioBackend>, std::string> Open();
    ~MixerAudioBackend() override;
    MixerAudioBackend(const MixerAudioBackend&) = delete;
    MixerAudioBackend& operator=(const MixerAudioBackend&) = delete;

    void PlayOneShot(const std::shared_ptr<const AudioClip>& clip, float volume) override;
    void SetMasterVolume(float volume) override;

    const std::string& driver() const { return driver_; }
    // Channels sounding now.
    int playingCount() const;
    int channelCount() const { return channels_; }
    // Clips held in the mixer's format.
    size_t convertedClipCount() const { return chunks_.size(); }

private:
    struct Converted {
        std::shared_ptr<const AudioClip> clip;  // kept alive while it may sound
        std::vector<std::uint8_t> bytes;        // in the device's format; the chunk points here
        Mix_Chunk* chunk = nullptr;
    };
    MixerAudioBackend() = default;
    Mix_Chunk* ChunkFor(const std::shared_ptr<const AudioClip>& clip);
    int FreeChannel();
    void DropSilentClips();

    std::string driver_;
    int frequency_ = 0;
    Uint16 format_ = 0;
    int deviceChannels_ = 0;
    int channels_ = 16;
    std::unordered_map<std::uint32_t, Converted> chunks_;
    std::uint64_t plays_ = 0;
    bool opened_ = false;
};

}  // namespace engine
