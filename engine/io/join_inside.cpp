#include "engine/io/join_inside.h"

#include <fmt/format.h>

#include <algorithm>
#include <system_error>

namespace engine {
namespace fs = std::filesystem;
namespace {

PathError Refuse(std::string_view name, std::string_view why) {
    return PathError{fmt::format("refused name \"{}\": {}", name, why)};
}

bool IsInside(const fs::path& inner, const fs::path& outer) {
    auto [end, unused] = std::mismatch(outer.begin(), outer.end(), inner.begin(), inner.end());
    (void)unused;
    return end == outer.end();
}

// Links allowed on the way to one place, as the kernel allows.
constexpr int kMostLinks = 40;

// Where `p` really is: every link on the way followed, also one that leads to a place not made
// yet (weakly_canonical takes such a link for a plain name, and a save would then be written
// through it). Names that do not exist yet are kept as they are.
fs::path RealPlace(const fs::path& p, int& links, std::error_code& ec) {
    const fs::path absolute = fs::absolute(p, ec);
    if (ec) return {};
    fs::path done;
    for (const fs::path& part : absolute) {
        if (part.empty() || part == ".") continue;
        if (part == "..") {
            done = done.parent_path();
            continue;
        }
        fs::path next = done.empty() ? part : done / part;
        const fs::file_status status = fs::symlink_status(next, ec);
        if (status.type() == fs::file_type::not_found) ec.clear();
        if (ec) return {};
        if (fs::is_symlink(status)) {
            if (++links > kMostLinks) {
                ec = std::make_error_code(std::errc::too_many_symbolic_link_levels);
                return {};
            }
            const fs::path target = fs::read_symlink(next, ec);
            if (ec) return {};
            next = RealPlace(target.is_absolute() ? target : done / target, links, ec);
            if (ec) return {};
        }
        done = std::move(next);
    }
    return done;
}

fs::path Canonical(const fs::path& p, std::error_code& ec) {
    int links = 0;
    return RealPlace(p, links, ec);
}

}  // namespace

Result<fs::path, PathError> JoinInside(const fs::path& base, std::string_view name) {
    if (name.empty()) return PathError{"refused an empty name"};
    if (name.find('\0') != std::string_view::npos) {
        return PathError{"refused a name holding a NUL character"};
    }
    if (name.front() == '/') return Refuse(name, "absolute paths are not allowed");
    if (name.back() == '/') return Refuse(name, "it names a folder, not a file");

    fs::path relative;
    for (const fs::path& component : fs::path(name)) {
        if (component == "..") return Refuse(name, "\"..\" is not allowed");
        if (component.empty() || component == ".") continue;
        relative /= component;
    }
    if (relative.empty()) return Refuse(name, "it names no file");

    fs::path joined = base / relative;
    // A symbolic link inside the folder could still point elsewhere; compare the real places.
    // Where the real places cannot be worked out (a loop of links, a folder that may not be
    // read), nothing shows the name stays inside, so it is refused rather than let through.
    std::error_code baseError;
    std::error_code joinedError;
    fs::path realBase = Canonical(base, baseError);
    fs::path realJoined = Canonical(joined, joinedError);
    if (baseError || joinedError) {
        return Refuse(name, fmt::format("where it leads cannot be checked ({})",
                                        (baseError ? baseError : joinedError).message()));
    }
    if (!IsInside(realJoined, realBase)) {
        return Refuse(name, fmt::format("it leads outside {}", base.string()));
    }
    return joined;
}

Result<void, PathError> CheckBelow(const fs::path& path, const fs::path& folder) {
    std::error_code folderError;
    std::error_code pathError;
    const fs::path realFolder = Canonical(folder, folderError);
    const fs::path realPath = Canonical(path, pathError);
    if (folderError || pathError) {
        return PathError{fmt::format("where {} leads cannot be checked ({})", path.string(),
                                     (folderError ? folderError : pathError).message())};
    }
    if (realPath == realFolder) {
        return PathError{fmt::format("{} leads to {} itself", path.string(), folder.string())};
    }
    if (!IsInside(realPath, realFolder)) {
        return PathError{fmt::format("{} leads to {}, outside {}", path.string(), realPath.string(),
                                     folder.string())};
    }
    return {};
}

}  // namespace engine
