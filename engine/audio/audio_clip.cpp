/*
 * Turns decoded sound into shareable clips: Load resolves the path, decodes the WAV and passes any
 * error on, and the constructor gives each clip the next id.
 */
#include "engine/audio/audio_clip.h"

#include <atomic>

#include "engine/audio/wav_reader.h"
#include "engine/io/paths.h"

namespace engine {
namespace {

std::uint32_t NextClipId() {
    // Relaxed order is enough: the increment is atomic and no other data is published through the
    // counter.
    static std::atomic<std::uint32_t> next{1};
    return next.fetch_add(1, std::memory_order_relaxed);
}

}  // namespace

AudioClip::AudioClip(std::string name, PcmSound sound)
    : id_(NextClipId()), name_(std::move(name)), sound_(std::move(sound)) {}

Result<std::shared_ptr<const AudioClip>, LoadError> AudioClip::Load(
    const std::filesystem::path& file) {
    Result<PcmSound, LoadError> sound = ReadWav(Paths::Resolve(file));
    if (!sound) return sound.Error();
    return std::make_shared<const AudioClip>(file.stem().string(), std::move(sound).Value());
}

}  // namespace engine
