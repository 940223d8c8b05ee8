#pragma once
// Writes a whole file beside its target and renames it into place, so a crash
// or a full disk leaves either the old file or the new one, never half of one.
#include <cstdint>
#include <filesystem>
#include <span>

#include "engine/io/result.h"

namespace engine {

// Creates the folders as needed. The temporary file "<file>.partial" is always made new and never
// opened through a link; a link or anything else but a plain file at that name refuses the
// write. Errors name the file.
Result<void, WriteError> WriteFileAtomically(const std::filesystem::path& file,
                                             std::span<const std::uint8_t> bytes);

}  // namespace engine
