#include "engine/prefs/open_preference_store.h"

#include <chrono>
#include <system_error>
#include <utility>

#include "engine/core/log.h"
#include "engine/prefs/corrupt_store_mover.h"
#include "engine/prefs/memory_preference_store.h"
#include "engine/prefs/sqlite_preference_store.h"

namespace engine {
namespace {

constexpr const char* kMemoryOnly = "settings and progress are kept in memory only for this run";

PrefsOpenResult InMemory(PrefsOpenResult result, std::string problem) {
    result.store = std::make_unique<MemoryPreferenceStore>();
    result.status = PrefsStoreStatus::MemoryOnly;
    result.problem = std::move(problem);
    return result;
}

}  // namespace

PrefsOpenResult OpenPreferenceStore(const std::filesystem::path& dataDir) {
    PrefsOpenResult result;
    std::error_code ec;
    // Absolute, so SQLite never reads a relative name as one of its URI forms.
    std::filesystem::path dir = std::filesystem::absolute(dataDir, ec);
    if (ec) dir = dataDir;
    result.file = dir / kPrefsFileName;

    std::filesystem::create_directories(dir, ec);
    if (!ec && !std::filesystem::is_directory(dir, ec) && !ec) {
        ec = std::make_error_code(std::errc::not_a_directory);
    }
    if (ec) {
        std::string why = ec.message();
        Log::Error("prefs: cannot create the data folder {}: {}; {}", dir.string(), why,
                   kMemoryOnly);
        return InMemory(std::move(result), "cannot create the data folder: " + why);
    }

    auto opened = SqlitePreferenceStore::Open(result.file);
    if (opened.store) {
        result.store = std::move(opened.store);
        result.status = PrefsStoreStatus::Persistent;
        return result;
    }
    if (opened.failure != SqlitePreferenceStore::OpenFailure::NotAStore) {
        Log::Error("prefs: cannot use {}: {}; {}", result.file.string(), opened.reason,
                   kMemoryOnly);
        return InMemory(std::move(result), opened.reason);
    }

    MoveAsideResult moved = MoveAsideCorruptStore(result.file, std::chrono::system_clock::now());
    if (!moved.moved) {
        Log::Error(
            "prefs: {} is not a valid preference store ({}) and could not be moved aside "
            "({}); it is left as it is and {}",
            result.file.string(), opened.reason, moved.error, kMemoryOnly);
        return InMemory(std::move(result), opened.reason + "; " + moved.error);
    }
    Log::Warning(
        "prefs: {} is not a valid preference store ({}); moved it to {} and started a "
        "fresh store",
        result.file.string(), opened.reason, moved.movedTo.string());
    result.movedAsideTo = moved.movedTo;

    auto fresh = SqlitePreferenceStore::Open(result.file);
    if (!fresh.store) {
        Log::Error("prefs: cannot start a fresh store at {}: {}; {}", result.file.string(),
                   fresh.reason, kMemoryOnly);
        return InMemory(std::move(result), opened.reason + "; " + fresh.reason);
    }
    result.store = std::move(fresh.store);
    result.status = PrefsStoreStatus::Recovered;
    result.problem = std::move(opened.reason);
    return result;
}

}  // namespace engine
