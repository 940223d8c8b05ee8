#pragma once
// A sound loaded once and played many times; clips are shared and never change.
#include <cstdint>
#include <filesystem>
#include <memory>
#include <span>
#include <string>

#include "engine/audio/pcm_sound.h"
#include "engine/io/result.h"

namespace engine {

class AudioClip {
public:
    AudioClip(std::string name, PcmSound sound);
    AudioClip(const AudioClip&) = delete;
    AudioClip& operator=(const AudioClip&) = delete;

    // A WAV file; relative paths are under the asset root. The clip is named after the file's
    // stem. Errors name the file and what is wrong with it.
    static Result<std::shared_ptr<const AudioClip>, LoadError> Load(
        const std::filesystem::path& file);

    // Unique for the life of the process; the backend keys its converted copy on it.
    std::uint32_t id() const { return id_; }
    const std::string& name() const { return name_; }
    int sampleRate() const { return sound_.sampleRate; }
    int channels() const { return sound_.channels; }
    size_t frameCount() const { return sound_.frameCount(); }
    float length() const { return sound_.durationSeconds(); }
    // Interleaved 16-bit samples.
    std::span<const std::int16_t> samples() const { return sound_.samples; }

private:
    std::uint32_t id_;
    std::string name_;
    PcmSound sound_;
};

}  // namespace engine
