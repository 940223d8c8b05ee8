#pragma once
// Moves a damaged store file and its journal files out of the way, keeping them for inspection.
#include <chrono>
#include <filesystem>
#include <string>

namespace engine {

struct MoveAsideResult {
    bool moved = false;
    std::filesystem::path movedTo;  // the main file's new name
    std::string error;              // when not moved: which rename failed and why
};

// Renames `file` to `<file>.corrupt-YYYYMMDD-HHMMSS` (local time of `now`, with -2, -3... added
// when that name is taken) and its -wal, -shm and -journal files alongside. All or nothing: a
// failed rename puts back what was already moved. Never deletes anything.
MoveAsideResult MoveAsideCorruptStore(const std::filesystem::path& file,
                                      std::chrono::system_clock::time_point now);

}  // namespace engine
