#pragma once
// A data folder named on the command line must be one the game can keep progress in: naming a
// file, nothing, or a folder that cannot be written is a mistake to report, not a reason to
// play on without saving.
#include <optional>
#include <string>

namespace app {

// The one line (starting "cleave: ") saying what is wrong with `dir`, or nullopt when it is a
// folder that can be read and written; a folder that does not exist yet is made.
std::optional<std::string> CheckGivenDataDir(const std::string& dir);

}  // namespace app
