/*
 * Opens the data folder and its preference store for one run and puts the store away at the end.
 * Open takes the folder's lock first, then opens the store, and installs it only when neither step
 * refuses. The destructor undoes only a completed Open.
 */
#include "app/store_session.h"

#include <fmt/format.h>

#include <system_error>
#include <utility>

#include "engine/core/log.h"
#include "engine/prefs/open_preference_store.h"
#include "engine/prefs/prefs.h"
#include "engine/prefs/prefs_schema.h"

namespace app {

StoreSession::~StoreSession() {
    // After a refusal nothing was installed, so there is nothing to save.
    if (!installed_) return;
    // Saved while the store is still installed; lock_ is destroyed after this body, so the folder
    // stays locked meanwhile.
    engine::Prefs::Save();
    engine::Prefs::Install(nullptr);
    engine::Prefs::SetOutcome({});
}

std::optional<StartRefusal> StoreSession::Open(const std::filesystem::path& folder) {
    std::error_code ec;
    std::filesystem::create_directories(folder, ec);  // opening the store says what went wrong
    lock_ = engine::FolderLock::Take(folder);
    if (lock_.state() == engine::FolderLock::State::TakenByAnother) {
        const std::string where = folder.string();
        return StartRefusal{
            fmt::format("cleave: another Cleave is using the data folder {}; close it first, or "
                        "give this one another --data-dir",
                        where),
            {"Cleave is already running",
             WrapLines(fmt::format("Another Cleave is using the data folder {}. Close it first, "
                                   "or start this one with another --data-dir.",
                                   where),
                       kNoticeLineLength)}};
    }
    // Failing to lock does not stop the run. With ec set the folder itself could not be made, and
    // the warning is left out.
    if (lock_.state() == engine::FolderLock::State::Failed && !ec)
        engine::Log::Warning("cannot lock the data folder {}: {}", folder.string(), lock_.error());

    engine::PrefsOpenResult opened = engine::OpenPreferenceStore(folder);
    if (opened.status == engine::PrefsStoreStatus::Refused) {
        const std::string file = opened.file.string();
        return StartRefusal{
            fmt::format("cleave: {} was saved by a newer version of Cleave (store version {}; "
                        "this version reads version {}); it is left as it is",
                        file, opened.foundVersion, engine::kPrefsSchemaVersion),
            {"Saved by a newer version",
             WrapLines(fmt::format("{} was saved by a newer version of Cleave (store version {}; "
                                   "this version reads version {}). It is left as it is: play "
                                   "on with the newer version.",
                                   file, opened.foundVersion, engine::kPrefsSchemaVersion),
                       kNoticeLineLength)}};
    }
    // The store is moved out first, because the next line gives away the rest of the result.
    engine::Prefs::Install(std::move(opened.store));
    engine::Prefs::SetOutcome(std::move(opened));
    installed_ = true;
    return std::nullopt;
}

}  // namespace app
