#pragma once
// Every value of a store that cannot be written, loaded into memory without writing anything:
// not the file, not a journal, not the folder.
#include <filesystem>
#include <memory>
#include <string>

#include "engine/prefs/memory_preference_store.h"
#include "engine/prefs/prefs_schema.h"

namespace engine {

struct ReadOnlyCopy {
    std::unique_ptr<MemoryPreferenceStore> store;  // null when the file could not be read
    PrefsFileCheck check;                          // what the file was found to be
};

ReadOnlyCopy LoadReadOnlyCopy(const std::filesystem::path& file);

}  // namespace engine
