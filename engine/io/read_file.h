#pragma once
// Reads a whole file into memory, with an error that says which file and why.
#include <filesystem>
#include <string>

#include "engine/io/result.h"

namespace engine {

// The bytes of `file` as given (no asset-root lookup). Errors read
// "<file>: not found", "<file>: is a folder, not a file" or "<file>: cannot read (<reason>)".
Result<std::string, LoadError> ReadWholeFile(const std::filesystem::path& file);

}  // namespace engine
