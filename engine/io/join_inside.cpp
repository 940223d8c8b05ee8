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

// weakly_canonical keeps a trailing empty component for "dir/"; drop it so prefixes compare.
fs::path Canonical(const fs::path& p, std::error_code& ec) {
    fs::path result = fs::weakly_canonical(p, ec);
    if (!result.empty() && result.filename().empty()) result = result.parent_path();
    return result;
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
    std::error_code baseError;
    std::error_code joinedError;
    fs::path realBase = Canonical(base, baseError);
    fs::path realJoined = Canonical(joined, joinedError);
    if (!baseError && !joinedError && !IsInside(realJoined, realBase)) {
        return Refuse(name, fmt::format("it leads outside {}", base.string()));
    }
    return joined;
}

}  // namespace engine
