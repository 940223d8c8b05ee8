#pragma once
// An advisory lock on a folder, held while the object lives, so that two copies of the program
// never share one data folder. The kernel lets go of it when the process ends, however it ends,
// so a crash never leaves a folder locked.
#include <filesystem>
#include <string>

namespace engine {

class FolderLock {
public:
    enum class State {
        Held,
        TakenByAnother,  // another process holds it
        Failed,          // the folder could not be opened or locked
    };

    static FolderLock Take(const std::filesystem::path& folder);

    FolderLock() = default;
    FolderLock(FolderLock&& other) noexcept;
    FolderLock& operator=(FolderLock&& other) noexcept;
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;
    ~FolderLock();

    State state() const { return state_; }
    // Why it failed, for State::Failed.
    const std::string& error() const { return error_; }

private:
    void Release();

    int fd_ = -1;
    State state_ = State::Failed;
    std::string error_;
};

}  // namespace engine
