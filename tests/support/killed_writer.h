#pragma once
// A store writer that dies the way a killed game does, at a moment chosen exactly: in a child
// process that ends with _exit (no destructor, no close, no checkpoint), optionally at the
// moment SQLite deletes a rollback journal, which is the instant between a commit reaching the
// file and the journal going away.
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstring>
#include <functional>

namespace engine::testing {

inline constexpr int kDiedAtJournalDelete = 77;

namespace killed_writer_detail {
inline sqlite3_vfs* base = nullptr;
inline sqlite3_vfs shim;
inline int DeleteOrDie(sqlite3_vfs*, const char* name, int sync) {
    const std::size_t length = std::strlen(name);
    if (length > 8 && std::strcmp(name + length - 8, "-journal") == 0) _exit(kDiedAtJournalDelete);
    return base->xDelete(base, name, sync);
}
}  // namespace killed_writer_detail

// Runs `work` in a child that ends without cleaning up; returns its exit status (the status
// of `work`'s own _exit when it calls one, kDiedAtJournalDelete when it died there, 0 when it
// ran to its end).
inline int RunAndDie(const std::function<void()>& work, bool dieAtJournalDelete = false) {
    const pid_t child = fork();
    if (child == 0) {
        if (dieAtJournalDelete) {
            using namespace killed_writer_detail;
            base = sqlite3_vfs_find(nullptr);
            shim = *base;
            shim.zName = "die-at-journal-delete";
            shim.xDelete = DeleteOrDie;
            sqlite3_vfs_register(&shim, 1);
        }
        work();
        _exit(0);
    }
    int status = 0;
    waitpid(child, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

}  // namespace engine::testing
