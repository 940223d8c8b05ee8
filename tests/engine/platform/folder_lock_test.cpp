/*
 * Checks that a folder lock has one holder at a time and is free again when that holder goes, by
 * scope or by a kill. A second process stands in for a crashing holder.
 */
#include "engine/platform/folder_lock.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "tests/support/scratch_dir.h"

namespace engine {
namespace {

namespace fs = std::filesystem;
using State = FolderLock::State;

TEST(FolderLockTest, OneHolderAtATimeAndFreeAgainOnceLetGo) {
    testing::ScratchDir dir;
    {
        FolderLock first = FolderLock::Take(dir.Path());
        ASSERT_EQ(first.state(), State::Held) << first.error();
        // Another opening of the folder is another holder, in this process as in another.
        EXPECT_EQ(FolderLock::Take(dir.Path()).state(), State::TakenByAnother);
        // Moving hands the lock over without letting go, so a further attempt must still be
        // refused.
        FolderLock moved = std::move(first);
        EXPECT_EQ(moved.state(), State::Held);
        EXPECT_EQ(FolderLock::Take(dir.Path()).state(), State::TakenByAnother);
    }
    EXPECT_EQ(FolderLock::Take(dir.Path()).state(), State::Held);
    // Nothing is left in the folder.
    EXPECT_TRUE(fs::is_empty(dir.Path()));
}

TEST(FolderLockTest, AKilledHolderLetsGo) {
    testing::ScratchDir dir;
    int ready[2];
    ASSERT_EQ(pipe(ready), 0);
    const pid_t child = fork();
    if (child == 0) {
        FolderLock held = FolderLock::Take(dir.Path());
        const char state = held.state() == State::Held ? 'h' : 'x';
        if (write(ready[1], &state, 1) != 1) _exit(1);
        // The child keeps the lock until it is killed. SIGKILL runs no destructors, so the release
        // has to come from the system.
        pause();
        _exit(0);
    }
    char state = 0;
    // Blocks until the child has reported, so the attempt below cannot run before the child's own.
    ASSERT_EQ(read(ready[0], &state, 1), 1);
    EXPECT_EQ(state, 'h');
    EXPECT_EQ(FolderLock::Take(dir.Path()).state(), State::TakenByAnother);
    kill(child, SIGKILL);
    // Waiting for the child's end makes sure its lock is gone before the next attempt.
    waitpid(child, nullptr, 0);
    EXPECT_EQ(FolderLock::Take(dir.Path()).state(), State::Held);
    close(ready[0]);
    close(ready[1]);
}

TEST(FolderLockTest, WhatIsNoFolderCannotBeLocked) {
    testing::ScratchDir dir;
    std::ofstream(dir.Path() / "plain") << "x";
    const FolderLock missing = FolderLock::Take(dir.Path() / "missing");
    EXPECT_EQ(missing.state(), State::Failed);
    EXPECT_FALSE(missing.error().empty());
    EXPECT_EQ(FolderLock::Take(dir.Path() / "plain").state(), State::Failed);
}

}  // namespace
}  // namespace engine
