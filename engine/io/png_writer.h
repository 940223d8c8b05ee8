#pragma once
// Writes images as PNG files (screenshots, generated textures).
#include <cstdint>
#include <filesystem>
#include <vector>

#include "engine/io/image.h"
#include "engine/io/result.h"

namespace engine {

// The PNG bytes of `image` (top row first, as PNG stores it); empty for an empty image.
std::vector<std::uint8_t> EncodePng(const Image& image);

// Writes `image` to `file` as given (folders are created). The file appears whole or not at all:
// it is written beside the target and renamed into place.
Result<void, WriteError> WritePng(const Image& image, const std::filesystem::path& file);

}  // namespace engine
