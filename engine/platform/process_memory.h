#pragma once
// How much memory the running program holds, for soak runs and reports.
#include <cstdint>
#include <optional>

namespace engine {

// Resident set size in bytes (pages in RAM), or nothing where the system does not say.
std::optional<std::int64_t> ResidentBytes();

}  // namespace engine
