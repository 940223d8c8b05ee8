#include "engine/io/write_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <fmt/format.h>

#include <cerrno>
#include <cstring>

namespace fs = std::filesystem;

namespace engine {
namespace {

// Opens the temporary file new, never through a link: a link planted at its name cannot send
// the write into the file it points at. A plain file left there by a crash is taken away first.
int CreateTemporary(const fs::path& temporary, std::string& problem) {
    constexpr int kFlags = O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC;
    int fd = ::open(temporary.c_str(), kFlags, 0666);
    if (fd < 0 && errno == EEXIST) {
        struct stat there {};
        if (::lstat(temporary.c_str(), &there) == 0 && !S_ISREG(there.st_mode)) {
            problem = fmt::format("{} is in the way and is not a plain file", temporary.string());
            return -1;
        }
        ::unlink(temporary.c_str());
        fd = ::open(temporary.c_str(), kFlags, 0666);
    }
    if (fd < 0) problem = std::strerror(errno);
    return fd;
}

bool WriteAll(int fd, std::span<const std::uint8_t> bytes) {
    while (!bytes.empty()) {
        const ssize_t n = ::write(fd, bytes.data(), bytes.size());
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        bytes = bytes.subspan(static_cast<size_t>(n));
    }
    return true;
}

}  // namespace

Result<void, WriteError> WriteFileAtomically(const fs::path& file,
                                             std::span<const std::uint8_t> bytes) {
    const std::string name = file.string();
    std::error_code ec;
    if (file.has_parent_path()) fs::create_directories(file.parent_path(), ec);
    if (ec) return WriteError{fmt::format("{}: cannot create its folder ({})", name, ec.message())};

    fs::path temporary = file;
    temporary += ".partial";
    std::string problem;
    const int fd = CreateTemporary(temporary, problem);
    if (fd < 0) return WriteError{fmt::format("{}: cannot write ({})", name, problem)};
    const bool written = WriteAll(fd, bytes);
    const int writeErrno = errno;
    if (::close(fd) != 0 || !written) {
        const int reason = written ? errno : writeErrno;
        ::unlink(temporary.c_str());
        return WriteError{fmt::format("{}: cannot write ({})", name, std::strerror(reason))};
    }
    // rename replaces a link at the final name itself, never the file it points at.
    fs::rename(temporary, file, ec);
    if (ec) {
        ::unlink(temporary.c_str());
        return WriteError{fmt::format("{}: cannot write ({})", name, ec.message())};
    }
    return {};
}

}  // namespace engine
