/*
 * Sorts a path with a single stat call, into either an empty result for a missing or plain file or
 * a phrase naming what stands in the way.
 */
#include "engine/prefs/store_file_kind.h"

#include <sys/stat.h>

#include <cerrno>
#include <cstring>

namespace engine {

std::optional<std::string> NotAPlainFile(const std::filesystem::path& file) {
    struct stat info {};
    if (stat(file.c_str(), &info) != 0) {
        // A link whose target is gone also ends here, as nothing there.
        if (errno == ENOENT) return std::nullopt;
        return std::string("a path that cannot be looked at (") + std::strerror(errno) + ")";
    }
    switch (info.st_mode & S_IFMT) {
        case S_IFREG:
            return std::nullopt;
        case S_IFDIR:
            return "a folder";
        case S_IFIFO:
            return "a named pipe (FIFO)";
        case S_IFSOCK:
            return "a socket";
        case S_IFCHR:
        case S_IFBLK:
            return "a device";
        default:
            return "not a plain file";
    }
}

}  // namespace engine
