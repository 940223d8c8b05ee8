#pragma once
// --report DIR is checked before the run: a report that cannot be written would otherwise
// only be found out after the whole run.
#include <filesystem>
#include <optional>
#include <string>

namespace app {

// Makes the folder as needed and proves a file can be made in it; the one-line reason when not.
std::optional<std::string> CheckReportFolder(const std::filesystem::path& dir);

}  // namespace app
