/*
 * Turns a data folder into a usable store plus an account of what happened. OpenPreferenceStore
 * fills in the paths, finishes any interrupted repair and tries the SQLite store; the kind of
 * failure then picks refusal, a read-only copy, a salvage or an empty store in memory. The result
 * is moved through the helpers, so the folder, file and moved-aside name set earlier survive into
 * whichever outcome is returned. InMemory is the common last resort and takes along the rows that
 * were read.
 */
#include "engine/prefs/open_preference_store.h"

#include <sys/statvfs.h>

#include <chrono>
#include <system_error>
#include <utility>

#include "engine/core/log.h"
#include "engine/prefs/corrupt_store_mover.h"
#include "engine/prefs/memory_preference_store.h"
#include "engine/prefs/prefs_schema.h"
#include "engine/prefs/read_only_store.h"
#include "engine/prefs/sqlite_preference_store.h"
#include "engine/prefs/store_file_kind.h"
#include "engine/prefs/store_salvage.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

constexpr const char* kMemoryOnly = "settings and progress are kept in memory only for this run";

// `rows` are loaded before the store is moved into the result. Fields set by an earlier step, such
// as movedAsideTo, are left alone.
PrefsOpenResult InMemory(PrefsOpenResult result, std::string problem,
                         const std::vector<StoredRow>& rows = {}) {
    auto store = std::make_unique<MemoryPreferenceStore>();
    result.values = LoadStoredRows(rows, *store, result.file);
    result.store = std::move(store);
    result.status = PrefsStoreStatus::MemoryOnly;
    result.inMemory = true;
    result.problem = std::move(problem);
    return result;
}

// So little room that no write can be expected to fit.
bool NoRoomLeft(const fs::path& dir) {
    struct statvfs info {};
    if (statvfs(dir.c_str(), &info) != 0) return false;
    return static_cast<unsigned long long>(info.f_bavail) * info.f_frsize < 64 * 1024;
}

// The name is fixed, so the next start can find a copy left by an interrupted repair. It sits in
// the same folder, which lets a plain rename put it in place.
fs::path SalvageCopyOf(const fs::path& file) {
    return fs::path(file.native() + ".salvaged");
}

// Errors are ignored, since usually one or both files are simply not there.
void RemoveCopy(const fs::path& copy) {
    std::error_code ignored;
    fs::remove(copy, ignored);
    fs::remove(fs::path(copy.native() + "-journal"), ignored);
}

// A repair stopped between keeping the damaged file aside and putting the new one in its place
// is finished; a copy left from one stopped earlier is thrown away, as its file is still there.
void FinishInterruptedSalvage(const fs::path& file) {
    const fs::path copy = SalvageCopyOf(file);
    std::error_code ec;
    if (!fs::exists(fs::symlink_status(copy, ec))) return;
    if (fs::exists(fs::symlink_status(file, ec))) {
        RemoveCopy(copy);
        return;
    }
    fs::rename(copy, file, ec);
    if (ec) {
        Log::Error("prefs: cannot put the repaired store {} in place of {}: {}", copy.string(),
                   file.string(), ec.message());
    } else {
        Log::Warning("prefs: finished a repair that was interrupted: {} is now {}", copy.string(),
                     file.string());
    }
}

// Not logged: the program says it once, in the one line it stops with.
PrefsOpenResult Refused(PrefsOpenResult result, const SqlitePreferenceStore::OpenResult& opened) {
    // An empty store keeps the result's pointer non-null even though the program is about to stop.
    result.store = std::make_unique<MemoryPreferenceStore>();
    result.status = PrefsStoreStatus::Refused;
    result.problem = opened.reason;
    result.foundVersion = opened.newerVersion;
    return result;
}

// The values of a file that cannot be written are read into memory: the player sees their
// progress, and what this run changes is not kept (the notice says so).
PrefsOpenResult ReadOnly(PrefsOpenResult result, const std::string& reason, bool noRoom = false) {
    ReadOnlyCopy copy = LoadReadOnlyCopy(result.file);
    if (copy.store) {
        // The size is taken before the store is moved into the result.
        result.values = copy.store->Size();
        Log::Warning(
            "prefs: {} cannot be written ({}); its {} values were read, and changes made "
            "in this run are not kept",
            result.file.string(), noRoom ? "the disk is full: " + reason : reason, result.values);
        result.store = std::move(copy.store);
        result.status = noRoom ? PrefsStoreStatus::DiskFull : PrefsStoreStatus::ReadOnly;
        result.inMemory = true;
        result.problem = reason;
        return result;
    }
    if (copy.check.state == PrefsFileState::NotAStore) {
        // The folder may be as unwritable as the file, so the rows go straight to memory and no
        // repaired copy is tried.
        SalvageResult salvaged = SalvageStore(result.file);
        Log::Error(
            "prefs: {} is damaged ({}) and cannot be repaired, as it cannot be written ({}); {} "
            "values were read out of it and {}",
            result.file.string(), copy.check.reason, reason, salvaged.rows.size(), kMemoryOnly);
        return InMemory(std::move(result), copy.check.reason + "; " + reason, salvaged.rows);
    }
    Log::Error("prefs: cannot use {}: {}; {}; {}", result.file.string(), reason, copy.check.reason,
               kMemoryOnly);
    return InMemory(std::move(result), reason + "; " + copy.check.reason);
}

// The order protects the data: read the rows, write them to a complete copy, move the damaged file
// aside, rename the copy into place, then open it. Until the copy is complete the damaged file
// keeps its name, and a stop between the two renames is picked up by FinishInterruptedSalvage at
// the next start. Each failure on the way falls back to memory with the rows already read.
PrefsOpenResult Salvage(PrefsOpenResult result, const std::string& reason) {
    const fs::path& file = result.file;
    SalvageResult salvaged = SalvageStore(file);
    const fs::path copy = SalvageCopyOf(file);
    // Clears what an earlier attempt left, so the new copy does not start from old contents or an
    // old journal.
    RemoveCopy(copy);
    std::string error;
    if (!WriteStoreFile(copy, salvaged.rows, error)) {
        RemoveCopy(copy);
        Log::Error(
            "prefs: {} is damaged ({}); {} values were read out of it, but no new store can be "
            "written beside it ({}); the file is left as it is and {}",
            file.string(), reason, salvaged.rows.size(), error, kMemoryOnly);
        return InMemory(std::move(result), reason + "; " + error, salvaged.rows);
    }
    MoveAsideResult moved = MoveAsideCorruptStore(file, std::chrono::system_clock::now());
    if (!moved.moved) {
        // The damaged file still has its name, so the copy has no place to go and is dropped.
        RemoveCopy(copy);
        Log::Error(
            "prefs: {} is damaged ({}) and could not be moved aside ({}); it is left as it is, "
            "its {} readable values were loaded and {}",
            file.string(), reason, moved.error, salvaged.rows.size(), kMemoryOnly);
        return InMemory(std::move(result), reason + "; " + moved.error, salvaged.rows);
    }
    // Set before the remaining steps can fail, so even a fallback to memory tells where the
    // damaged file went.
    result.movedAsideTo = moved.movedTo;
    std::error_code ec;
    fs::rename(copy, file, ec);
    // A failed rename is given an empty OpenResult, so one branch below handles both failures and
    // `why` picks the matching message. After a failed rename the copy is kept, and the next start
    // tries that rename again.
    auto fresh = ec ? SqlitePreferenceStore::OpenResult{} : SqlitePreferenceStore::Open(file);
    if (!fresh.store) {
        const std::string why = ec ? ec.message() : fresh.reason;
        Log::Error(
            "prefs: {} is damaged ({}) and was moved to {}, but the new store cannot be "
            "opened ({}); {}",
            file.string(), reason, moved.movedTo.string(), why, kMemoryOnly);
        return InMemory(std::move(result), reason + "; " + why, salvaged.rows);
    }
    result.values = fresh.store->KeyCount();
    result.store = std::move(fresh.store);
    result.problem = reason;
    result.nothingLost = salvaged.wholeTable;
    result.lostValues = static_cast<std::size_t>(salvaged.unreadableEntries);
    // The loss is uncounted when the table was not read whole yet no bad entry was counted, or
    // when pages are missing. With 3 unreadable entries and no missing page, lostValues is 3 and
    // lostUncounted false; with 2 missing pages as well, the 3 stays but lostUncounted becomes
    // true.
    result.lostUncounted = !salvaged.wholeTable && salvaged.unreadableEntries == 0;
    if (salvaged.missingPages > 0) result.lostUncounted = true;
    if (salvaged.rows.empty()) {
        result.status = PrefsStoreStatus::Fresh;
        Log::Warning(
            "prefs: {} is not a valid preference store ({}) and no value could be read out of "
            "it{}; it is kept as {} and a fresh store was started",
            file.string(), reason, salvaged.lost.empty() ? "" : " (" + salvaged.lost + ")",
            moved.movedTo.string());
        return result;
    }
    result.status = PrefsStoreStatus::Salvaged;
    Log::Warning(
        "prefs: {} is damaged ({}); {} values were read out of it into a new store, {}; the "
        "damaged file is kept as {}",
        file.string(), reason, salvaged.rows.size(),
        salvaged.wholeTable ? "which is every value it held"
                            : "and whatever else it held is lost (" + salvaged.lost + ")",
        moved.movedTo.string());
    // Only the keys go to the log, not their values.
    std::string keys;
    for (const StoredRow& row : salvaged.rows) keys += (keys.empty() ? "" : ", ") + row.key;
    Log::Info("prefs: the values kept: {}", keys);
    return result;
}

}  // namespace

PrefsOpenResult OpenPreferenceStore(const fs::path& dataDir) {
    PrefsOpenResult result;
    std::error_code ec;
    // Absolute, so SQLite never reads a relative name as one of its URI forms.
    fs::path dir = fs::absolute(dataDir, ec);
    // If the absolute path cannot be found, the folder is used as given; the error is not carried
    // on, as create_directories sets `ec` anew.
    if (ec) dir = dataDir;
    result.folder = dir;
    result.file = dir / kPrefsFileName;

    fs::create_directories(dir, ec);
    // Guards against a path that exists but is no folder. The second !ec keeps an error from
    // is_directory itself from being replaced by "not a directory".
    if (!ec && !fs::is_directory(dir, ec) && !ec) {
        ec = std::make_error_code(std::errc::not_a_directory);
    }
    if (ec) {
        std::string why = ec.message();
        Log::Error("prefs: cannot create the data folder {}: {}; {}", dir.string(), why,
                   kMemoryOnly);
        return InMemory(std::move(result), "cannot create the data folder: " + why);
    }

    FinishInterruptedSalvage(result.file);
    auto opened = SqlitePreferenceStore::Open(result.file);
    // A store can come back with a reason attached: it is usable, but its writes wait in memory.
    // diskFull is tested first because that case carries a reason too and has its own status.
    if (opened.store) {
        result.values = opened.store->KeyCount();
        if (opened.diskFull) {
            result.status = PrefsStoreStatus::DiskFull;
            result.problem = opened.reason;
            Log::Error(
                "prefs: the disk holding {} is full ({}); its {} values were read, and changes "
                "wait in memory until there is room",
                result.file.string(), opened.reason, result.values);
        } else if (!opened.reason.empty()) {
            Log::Warning("prefs: {} cannot be written just now ({}); changes wait in memory",
                         result.file.string(), opened.reason);
        } else {
            Log::Info("prefs: opened {} for reading and writing ({} value{})", result.file.string(),
                      result.values, result.values == 1 ? "" : "s");
        }
        result.store = std::move(opened.store);
        return result;
    }
    // The failures handled here return at once; the rest go on to the checks below, which decide
    // by the disk space and by whether there is a file to read.
    switch (opened.failure) {
        case SqlitePreferenceStore::OpenFailure::Newer:
            return Refused(std::move(result), opened);
        case SqlitePreferenceStore::OpenFailure::ReadOnly:
            return ReadOnly(std::move(result), opened.reason);
        case SqlitePreferenceStore::OpenFailure::NotAStore:
            return Salvage(std::move(result), opened.reason);
        case SqlitePreferenceStore::OpenFailure::None:
        case SqlitePreferenceStore::OpenFailure::Unavailable:
            break;
    }
    // The open may fail on a full disk without reporting it as such, so the free space is checked
    // as well.
    const bool noRoom = opened.diskFull || NoRoomLeft(dir);
    std::error_code exists;
    // An existing plain file may still be readable though the store could not be opened, so its
    // values are tried before settling for an empty store.
    if (!NotAPlainFile(result.file) && fs::exists(result.file, exists))
        return ReadOnly(std::move(result), opened.reason, noRoom);
    if (noRoom) {
        Log::Error("prefs: the disk holding {} is full ({}); {}", result.file.string(),
                   opened.reason, kMemoryOnly);
        return InMemory(std::move(result), "the disk is full: " + opened.reason);
    }
    Log::Error("prefs: cannot use {}: {}; {}", result.file.string(), opened.reason, kMemoryOnly);
    return InMemory(std::move(result), opened.reason);
}

}  // namespace engine
