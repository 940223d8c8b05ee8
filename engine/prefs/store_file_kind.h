#pragma once
// What stands where the store file should be, found without opening it: opening a named pipe
// waits for a writer that never comes, and a folder or a device is no store.
#include <filesystem>
#include <optional>
#include <string>

namespace engine {

// Nullopt when nothing is there or it is a plain file (a link is followed); otherwise what it
// is, as "a named pipe (FIFO)", "a folder" and so on.
std::optional<std::string> NotAPlainFile(const std::filesystem::path& file);

}  // namespace engine
