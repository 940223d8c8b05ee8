/*
 * Reads a file in binary mode into a string, checking its status first so that a missing file and
 * a folder get their own messages.
 */
#include "engine/io/read_file.h"

#include <fmt/format.h>

#include <cerrno>
#include <cstring>
#include <fstream>
#include <iterator>
#include <system_error>

namespace engine {
namespace fs = std::filesystem;

Result<std::string, LoadError> ReadWholeFile(const fs::path& file) {
    const std::string name = file.string();
    std::error_code ec;
    fs::file_status status = fs::status(file, ec);
    // The type is tested before ec because a missing file can set ec too and would then get the
    // general message.
    if (status.type() == fs::file_type::not_found) {
        return LoadError{fmt::format("{}: not found", name)};
    }
    // On Linux a folder can be opened for reading, so the open below may not catch it.
    if (status.type() == fs::file_type::directory) {
        return LoadError{fmt::format("{}: is a folder, not a file", name)};
    }
    if (ec) return LoadError{fmt::format("{}: cannot read ({})", name, ec.message())};

    std::ifstream in(file, std::ios::binary);
    if (!in) return LoadError{fmt::format("{}: cannot read ({})", name, std::strerror(errno))};
    std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (in.bad()) return LoadError{fmt::format("{}: cannot read ({})", name, std::strerror(errno))};
    return bytes;
}

}  // namespace engine
