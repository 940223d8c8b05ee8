#pragma once
// Where the game finds its assets and keeps its data and log.
//
// Asset root, first that applies: SetAssetRoot(), $CLEAVE_ASSETS, an `assets` folder next to the
// running program, `./assets`. Data folder: SetDataDir() (the --data-dir flag), else
// $XDG_DATA_HOME/cleave, default ~/.local/share/cleave. Log file:
// $XDG_STATE_HOME/cleave/cleave.log, default ~/.local/state/cleave/cleave.log. The engine runs on
// one thread; so do these.
#include <filesystem>
#include <string_view>

namespace engine {

class Paths {
public:
    // The asset root, resolved on first use and kept until set or reset.
    static std::filesystem::path AssetRoot();
    static void SetAssetRoot(const std::filesystem::path& root);
    // Forgets a set or resolved root, so the next AssetRoot() looks again.
    static void ResetAssetRoot();

    // Absolute paths stay as they are; relative ones are taken under the asset root.
    static std::filesystem::path Resolve(const std::filesystem::path& file);

    static std::filesystem::path DataDir();
    static void SetDataDir(const std::filesystem::path& dir);
    static void ResetDataDir();

    static std::filesystem::path LogFile();

    // Folder of the running program (from /proc/self/exe); empty when it cannot be read.
    static std::filesystem::path ExecutableDir();
};

// The asset-root rule on its own, for given inputs: `environment` is $CLEAVE_ASSETS (null when
// unset), `executableDir` the program's folder and `workingDir` the current one.
std::filesystem::path ResolveAssetRoot(const char* environment,
                                       const std::filesystem::path& executableDir,
                                       const std::filesystem::path& workingDir);

// An XDG base folder: `xdgValue` when it is an absolute path (relative values are invalid by the
// XDG rules and ignored), else `home`/`fallbackUnderHome`.
std::filesystem::path XdgBaseDir(const char* xdgValue, const std::filesystem::path& home,
                                 std::string_view fallbackUnderHome);

}  // namespace engine
