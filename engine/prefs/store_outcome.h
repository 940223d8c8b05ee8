#pragma once
// What opening the store found, kept for the run, so the game can tell the player when their
// progress could not be loaded as it was saved, and mark play that is not being kept.
#include <cstddef>
#include <filesystem>
#include <string>

namespace engine {

enum class PrefsStoreStatus {
    Persistent,  // the file store opened, or was created
    Salvaged,    // the file was damaged: what could be read is in a new file, the old kept aside
    Fresh,       // the file held nothing readable: it was kept aside and a new one started
    ReadOnly,    // the values were read from a file that cannot be written: changes are lost
    DiskFull,    // the disk has no room: changes wait in memory (or, when even opening the file
                 // failed, its values were read into memory and changes are not kept)
    MemoryOnly,  // no file could be used: values last until the process ends
    Refused,     // a later build's store: left as it is, and not played on
};

struct PrefsOutcome {
    PrefsStoreStatus status = PrefsStoreStatus::Persistent;
    bool inMemory = false;  // the store in use lives in memory: nothing is kept
    std::filesystem::path folder;
    std::filesystem::path file;          // <folder>/prefs.sqlite
    std::filesystem::path movedAsideTo;  // a damaged file's new name
    std::string problem;                 // what went wrong; empty when Persistent
    std::size_t values = 0;              // values loaded, or kept by a salvage
    bool nothingLost = false;            // a salvage read the whole table
    std::size_t lostValues = 0;          // a salvage: entries found that could not be read
    bool lostUncounted = false;          // a salvage: pages were missing, so more may be lost
    int foundVersion = 0;                // Refused: the version the file is stamped with
};

const char* StatusName(PrefsStoreStatus status);

namespace Prefs {

// The outcome of the run's opening; Persistent with no folder until one is set.
const PrefsOutcome& Outcome();
void SetOutcome(PrefsOutcome outcome);
// Changes made now reach the disk: not while the run is in memory or read-only, nor while
// writes are failing.
bool ChangesAreKept();

}  // namespace Prefs

}  // namespace engine
