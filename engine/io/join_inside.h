#pragma once
// Builds the path of a named entry inside a folder, refusing names that would reach outside it.
// Names come from callers (save names, authored picture paths), so they are treated as untrusted.
#include <filesystem>
#include <string_view>

#include "engine/io/result.h"

namespace engine {

// `base`/`name` when `name` stays inside `base`. Refused: empty names, absolute paths, any ".."
// component, names with a NUL, names ending in "/" or naming `base` itself ("."), names that a
// symbolic link already inside `base` would lead out of, and names whose real place cannot be
// worked out (a loop of links). Nested names ("a/b") are allowed.
Result<std::filesystem::path, PathError> JoinInside(const std::filesystem::path& base,
                                                    std::string_view name);

// Succeeds when `path`, every link on the way followed, lies below `folder` (its links followed
// too), and not at `folder` itself. Otherwise the reason: where it leads, or that where it
// leads cannot be worked out (a loop of links), which is never taken as inside.
Result<void, PathError> CheckBelow(const std::filesystem::path& path,
                                   const std::filesystem::path& folder);

}  // namespace engine
