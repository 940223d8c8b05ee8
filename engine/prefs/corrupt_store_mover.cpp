/*
 * Renames a store and the files SQLite keeps beside it as one group under a new, time-stamped
 * name. FreeName first finds a base name that is free for the whole group, then the renames run in
 * the order of kSuffixes and are noted so that a failure can be undone. The group stays together
 * because a journal left behind could be taken as belonging to a new database under the old name.
 */
#include "engine/prefs/corrupt_store_mover.h"

#include <fmt/format.h>

#include <array>
#include <ctime>
#include <system_error>
#include <utility>
#include <vector>

namespace engine {
namespace {

namespace fs = std::filesystem;

// The main file first, then the files SQLite keeps beside it.
constexpr std::array<const char*, 4> kSuffixes{"", "-wal", "-shm", "-journal"};

// Appends to the whole name, so "prefs.sqlite" gives "prefs.sqlite-wal"; the path's / operator
// would make a child entry instead.
fs::path WithSuffix(const fs::path& file, const char* suffix) {
    return fs::path(file.native() + suffix);
}

// Looks at the entry itself without following links, so a link to a missing target still counts as
// a taken name.
bool Exists(const fs::path& path) {
    std::error_code ec;
    return fs::exists(fs::symlink_status(path, ec));
}

std::string Stamp(std::chrono::system_clock::time_point now) {
    std::time_t seconds = std::chrono::system_clock::to_time_t(now);
    std::tm local{};
    localtime_r(&seconds, &local);
    char text[32];
    std::strftime(text, sizeof text, "%Y%m%d-%H%M%S", &local);
    return text;
}

// A name none of whose siblings exist either, so no earlier copy is overwritten.
bool FreeName(const fs::path& file, std::chrono::system_clock::time_point now, fs::path& name) {
    const std::string base = file.native() + ".corrupt-" + Stamp(now);
    for (int attempt = 1; attempt <= 1000; ++attempt) {
        fs::path candidate =
            attempt == 1 ? fs::path(base) : fs::path(fmt::format("{}-{}", base, attempt));
        bool taken = false;
        for (const char* suffix : kSuffixes) taken = taken || Exists(WithSuffix(candidate, suffix));
        if (!taken) {
            name = std::move(candidate);
            return true;
        }
    }
    return false;
}

}  // namespace

MoveAsideResult MoveAsideCorruptStore(const fs::path& file,
                                      std::chrono::system_clock::time_point now) {
    MoveAsideResult result;
    fs::path target;
    if (!FreeName(file, now, target)) {
        result.error = fmt::format("no free name to move {} to", file.string());
        return result;
    }
    std::vector<std::pair<fs::path, fs::path>> done;
    for (const char* suffix : kSuffixes) {
        fs::path from = WithSuffix(file, suffix);
        // Side files are optional, but the main file is not skipped when absent: its rename then
        // fails and is reported.
        if (*suffix != '\0' && !Exists(from)) continue;
        fs::path to = WithSuffix(target, suffix);
        std::error_code ec;
        fs::rename(from, to, ec);
        if (ec) {
            result.error =
                fmt::format("cannot rename {} to {}: {}", from.string(), to.string(), ec.message());
            // Undone in reverse, so the main file gets its old name back last. Errors here go to a
            // separate variable, and result.error keeps the rename that failed first.
            for (auto it = done.rbegin(); it != done.rend(); ++it) {
                std::error_code ignored;
                fs::rename(it->second, it->first, ignored);
            }
            return result;
        }
        done.emplace_back(std::move(from), std::move(to));
    }
    result.moved = true;
    result.movedTo = std::move(target);
    return result;
}

}  // namespace engine
