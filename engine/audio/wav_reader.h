#pragma once
// Reads RIFF/WAVE files holding uncompressed PCM: 8 or 16 bits, mono or stereo (plain or
// extensible format). 8-bit samples are widened to 16 bits.
#include <cstdint>
#include <filesystem>
#include <span>
#include <string_view>

#include "engine/audio/pcm_sound.h"
#include "engine/io/result.h"

namespace engine {

// `name` is how errors name the sound: "<name>: not a WAV file (...)", "<name>: truncated (...)",
// "<name>: unsupported WAV format (...)".
Result<PcmSound, LoadError> DecodeWav(std::span<const std::uint8_t> bytes, std::string_view name);

// Reads `file` as given (no asset-root lookup); errors name the file.
Result<PcmSound, LoadError> ReadWav(const std::filesystem::path& file);

}  // namespace engine
