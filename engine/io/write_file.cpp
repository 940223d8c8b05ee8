#include "engine/io/write_file.h"

#include <fmt/format.h>

#include <cerrno>
#include <cstring>
#include <fstream>

namespace fs = std::filesystem;

namespace engine {

Result<void, WriteError> WriteFileAtomically(const fs::path& file,
                                             std::span<const std::uint8_t> bytes) {
    const std::string name = file.string();
    std::error_code ec;
    if (file.has_parent_path()) fs::create_directories(file.parent_path(), ec);
    if (ec) return WriteError{fmt::format("{}: cannot create its folder ({})", name, ec.message())};

    fs::path temporary = file;
    temporary += ".partial";
    {
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        if (!out)
            return WriteError{fmt::format("{}: cannot write ({})", name, std::strerror(errno))};
        out.write(reinterpret_cast<const char*>(bytes.data()),
                  static_cast<std::streamsize>(bytes.size()));
        out.close();
        if (!out) {
            fs::remove(temporary, ec);
            return WriteError{fmt::format("{}: cannot write ({})", name, std::strerror(errno))};
        }
    }
    fs::rename(temporary, file, ec);
    if (ec) {
        std::error_code ignored;
        fs::remove(temporary, ignored);
        return WriteError{fmt::format("{}: cannot write ({})", name, ec.message())};
    }
    return {};
}

}  // namespace engine
