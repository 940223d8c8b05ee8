#include "app/report_folder.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <system_error>

namespace app {

namespace fs = std::filesystem;

std::optional<std::string> CheckReportFolder(const fs::path& dir) {
    const std::string name = dir.string();
    std::error_code ec;
    if (fs::exists(dir, ec) && !fs::is_directory(dir, ec))
        return "--report " + name + ": not a folder";
    fs::create_directories(dir, ec);
    if (ec) return "--report " + name + ": cannot make the folder (" + ec.message() + ")";
    // A probe file of its own name, made and removed at once: writable permission bits alone
    // do not tell (read-only mounts, root squash, a full disk).
    const fs::path probe = dir / ".cleave-report-probe";
    ::unlink(probe.c_str());  // one left by a run that was killed
    const int fd =
        ::open(probe.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (fd < 0) return "--report " + name + ": cannot write there (" + std::strerror(errno) + ")";
    ::close(fd);
    ::unlink(probe.c_str());
    return std::nullopt;
}

}  // namespace app
