#pragma once
// The data folder and the store for one run: the folder's lock is taken first, so a second
// copy of the game never opens a store another one is writing, then the store is opened and
// installed; at the end it is saved and put away, and the lock let go.
#include <filesystem>
#include <optional>
#include <string>

#include "engine/platform/folder_lock.h"
#include "game/ui/store_notice_text.h"

namespace app {

// Why the run cannot go on, for the terminal and for a window.
struct StartRefusal {
    std::string line;  // one line starting "cleave: "
    StoreNoticeText message;
};

class StoreSession {
public:
    StoreSession() = default;
    ~StoreSession();
    StoreSession(const StoreSession&) = delete;
    StoreSession& operator=(const StoreSession&) = delete;

    // Locks `folder` and opens the store in it; a refusal when the run must stop there.
    std::optional<StartRefusal> Open(const std::filesystem::path& folder);

private:
    engine::FolderLock lock_;
    bool installed_ = false;
};

}  // namespace app
