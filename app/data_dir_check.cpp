/*
 * Vets the folder given for saved progress, making it if needed, and words the first problem found
 * as one line for the terminal.
 */
#include "app/data_dir_check.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <system_error>

namespace app {

std::optional<std::string> CheckGivenDataDir(const std::string& dir) {
    namespace fs = std::filesystem;
    if (dir.empty()) return "cleave: --data-dir is empty; name the folder to keep progress in";
    std::error_code ec;
    const fs::file_status status = fs::status(dir, ec);
    if (fs::exists(status) && !fs::is_directory(status))
        return fmt::format("cleave: --data-dir {} is not a folder", dir);
    // A path whose status could not be read also counts as not existing here, so making it is
    // tried and any error from that is reported. Missing parent folders are made too.
    if (!fs::exists(status)) {
        fs::create_directories(dir, ec);
        if (ec) return fmt::format("cleave: --data-dir {} cannot be made: {}", dir, ec.message());
    }
    // The effective user decides, as it is the one that will write.
    if (faccessat(AT_FDCWD, dir.c_str(), W_OK | X_OK, AT_EACCESS) != 0)
        return fmt::format("cleave: --data-dir {} is not writable: {}", dir, std::strerror(errno));
    // Asked apart from writing so that the message names the right that is missing.
    if (faccessat(AT_FDCWD, dir.c_str(), R_OK, AT_EACCESS) != 0)
        return fmt::format("cleave: --data-dir {} is not readable: {}", dir, std::strerror(errno));
    return std::nullopt;
}

}  // namespace app
