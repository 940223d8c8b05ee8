/*
 * Works out the folders for assets, data and the log from overrides, environment variables and
 * fallbacks. The overrides and the resolved asset root share one PathState without a lock. The
 * asset root is cached there, while the default data folder and the log path are worked out again
 * on each call. The two free functions hold the selection rules and take the environment values as
 * arguments.
 */
#include "engine/io/paths.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <optional>
#include <system_error>
#include <vector>

#include "engine/core/log.h"

namespace engine {
namespace fs = std::filesystem;
namespace {

struct PathState {
    std::optional<fs::path> assetRoot;
    std::optional<fs::path> dataDir;
};

PathState& State() {
    static PathState state;
    return state;
}

bool IsDirectory(const fs::path& p) {
    std::error_code ec;
    return fs::is_directory(p, ec);
}

fs::path Absolute(const fs::path& p) {
    std::error_code ec;
    fs::path result = fs::absolute(p, ec);
    return ec ? p : result.lexically_normal();
}

fs::path HomeDir() {
    if (const char* home = std::getenv("HOME"); home != nullptr && home[0] != '\0') return home;
    long size = sysconf(_SC_GETPW_R_SIZE_MAX);
    // sysconf gives -1 when there is no fixed limit, hence the fallback size.
    std::vector<char> buffer(size > 0 ? static_cast<size_t>(size) : 16384);
    passwd entry{};
    passwd* found = nullptr;
    if (getpwuid_r(getuid(), &entry, buffer.data(), buffer.size(), &found) == 0 && found &&
        found->pw_dir != nullptr) {
        // pw_dir can point into buffer, so it has to become a path of its own before buffer goes
        // away.
        return found->pw_dir;
    }
    // No home at all (a bare container): keep data beside the working folder.
    return Absolute(".");
}

}  // namespace

fs::path ResolveAssetRoot(const char* environment, const fs::path& executableDir,
                          const fs::path& workingDir) {
    // A non-empty value wins even if its folder is missing. A relative one is taken under
    // workingDir: art with /srv/game gives /srv/game/art.
    if (environment != nullptr && environment[0] != '\0') {
        fs::path root =
            fs::path(environment).is_absolute() ? fs::path(environment) : workingDir / environment;
        return root.lexically_normal();
    }
    // With an empty executableDir this would test for assets under the current folder, so that
    // case is ruled out first.
    if (!executableDir.empty() && IsDirectory(executableDir / "assets")) {
        return (executableDir / "assets").lexically_normal();
    }
    return (workingDir / "assets").lexically_normal();
}

fs::path XdgBaseDir(const char* xdgValue, const fs::path& home,
                    std::string_view fallbackUnderHome) {
    // An empty string is not an absolute path either, so it takes the fallback just like an unset
    // variable.
    if (xdgValue != nullptr && fs::path(xdgValue).is_absolute()) {
        return fs::path(xdgValue).lexically_normal();
    }
    return (home / fallbackUnderHome).lexically_normal();
}

fs::path Paths::ExecutableDir() {
    std::error_code ec;
    fs::path exe = fs::read_symlink("/proc/self/exe", ec);
    return ec ? fs::path() : exe.parent_path();
}

fs::path Paths::AssetRoot() {
    PathState& s = State();
    if (!s.assetRoot) {
        s.assetRoot =
            ResolveAssetRoot(std::getenv("CLEAVE_ASSETS"), ExecutableDir(), Absolute("."));
        // A missing folder only logs a warning, once per resolution; the path is kept and returned
        // regardless.
        if (!IsDirectory(*s.assetRoot)) {
            Log::Warning("asset folder {} does not exist", s.assetRoot->string());
        }
    }
    return *s.assetRoot;
}

void Paths::SetAssetRoot(const fs::path& root) {
    State().assetRoot = Absolute(root);
}

void Paths::ResetAssetRoot() {
    State().assetRoot.reset();
}

fs::path Paths::Resolve(const fs::path& file) {
    if (file.is_absolute()) return file.lexically_normal();
    return (AssetRoot() / file).lexically_normal();
}

fs::path Paths::DataDir() {
    PathState& s = State();
    // A set folder is used as it stands, with no cleave subfolder added.
    if (s.dataDir) return *s.dataDir;
    return XdgBaseDir(std::getenv("XDG_DATA_HOME"), HomeDir(), ".local/share") / "cleave";
}

void Paths::SetDataDir(const fs::path& dir) {
    State().dataDir = Absolute(dir);
}

void Paths::ResetDataDir() {
    State().dataDir.reset();
}

fs::path Paths::LogFile() {
    return XdgBaseDir(std::getenv("XDG_STATE_HOME"), HomeDir(), ".local/state") / "cleave" /
           "cleave.log";
}

}  // namespace engine
