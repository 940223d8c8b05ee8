#pragma once
// Opens the game's preference store in its data folder: a damaged file has what can still be
// read copied into a new one and is kept aside, a file that cannot be written is read into
// memory, a later build's file is refused untouched, and when no file can be used at all the
// store lives in memory, so the game always starts and never silently loses what was saved.
#include <filesystem>
#include <memory>
#include <string>

#include "engine/prefs/preference_store.h"
#include "engine/prefs/store_outcome.h"

namespace engine {

inline constexpr const char* kPrefsFileName = "prefs.sqlite";

struct PrefsOpenResult : PrefsOutcome {
    std::unique_ptr<PreferenceStore> store;  // never null; unused when Refused
};

// Creates `dataDir` as needed. What happened is logged (an info line for a normal opening, a
// warning or an error otherwise; nothing for Refused, which the caller reports) and returned;
// nothing here throws.
PrefsOpenResult OpenPreferenceStore(const std::filesystem::path& dataDir);

}  // namespace engine
