#pragma once
// Opens the game's preference store in its data folder, recovering from a bad file and falling back
// to memory when no file can be used, so the game always starts.
#include <filesystem>
#include <memory>
#include <string>

#include "engine/prefs/preference_store.h"

namespace engine {

inline constexpr const char* kPrefsFileName = "prefs.sqlite";

enum class PrefsStoreStatus {
    Persistent,  // the file store opened, or was created
    Recovered,   // the file was not a valid store: it was moved aside and a fresh file started
    MemoryOnly,  // no file could be used: values last until the process ends
};

struct PrefsOpenResult {
    std::unique_ptr<PreferenceStore> store;  // never null
    PrefsStoreStatus status = PrefsStoreStatus::MemoryOnly;
    std::filesystem::path file;          // <data dir>/prefs.sqlite
    std::filesystem::path movedAsideTo;  // the bad file's new name, when one was moved
    std::string problem;                 // what went wrong; empty when Persistent
};

// Creates `dataDir` as needed. Problems are logged (a warning for a file moved aside, an error
// for falling back to memory) and reported in the result; nothing here throws.
PrefsOpenResult OpenPreferenceStore(const std::filesystem::path& dataDir);

}  // namespace engine
