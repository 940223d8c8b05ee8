/*
 * Keeps the process's one PrefsOutcome in a function-local static, which the setter replaces whole
 * and the other functions read. ChangesAreKept joins that record with the live state of the store,
 * so its answer can change while the outcome stays the same.
 */
#include "engine/prefs/store_outcome.h"

#include <utility>

#include "engine/prefs/prefs.h"

namespace engine {
namespace {

PrefsOutcome& Current() {
    static PrefsOutcome outcome;
    return outcome;
}

}  // namespace

const char* StatusName(PrefsStoreStatus status) {
    switch (status) {
        case PrefsStoreStatus::Persistent:
            return "persistent";
        case PrefsStoreStatus::Salvaged:
            return "salvaged";
        case PrefsStoreStatus::Fresh:
            return "fresh";
        case PrefsStoreStatus::ReadOnly:
            return "read-only";
        case PrefsStoreStatus::DiskFull:
            return "disk full";
        case PrefsStoreStatus::MemoryOnly:
            return "memory only";
        case PrefsStoreStatus::Refused:
            return "refused";
    }
    return "?";
}

const PrefsOutcome& Prefs::Outcome() {
    return Current();
}

void Prefs::SetOutcome(PrefsOutcome outcome) {
    Current() = std::move(outcome);
}

bool Prefs::ChangesAreKept() {
    const PrefsStoreStatus status = Current().status;
    if (Current().inMemory || status == PrefsStoreStatus::MemoryOnly ||
        status == PrefsStoreStatus::ReadOnly || status == PrefsStoreStatus::Refused)
        return false;
    // DiskFull gets this far unless inMemory is set, so changes count as kept again once the
    // store's writes stop failing.
    return !Store().WritesFailing();
}

}  // namespace engine
