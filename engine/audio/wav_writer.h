#pragma once
// Writes 16-bit PCM WAV files, for the tool that generates the game's sounds.
#include <cstdint>
#include <filesystem>
#include <vector>

#include "engine/audio/pcm_sound.h"
#include "engine/io/result.h"

namespace engine {

// The bytes of a canonical 44-byte-header WAV file; empty when PcmSoundProblem finds a fault.
std::vector<std::uint8_t> EncodeWav(const PcmSound& sound);

// Writes `sound` to `file` as given (folders are created). The file appears whole or not at
// all: it is written beside the target and renamed into place. Errors name the file.
Result<void, WriteError> WriteWav(const PcmSound& sound, const std::filesystem::path& file);

}  // namespace engine
