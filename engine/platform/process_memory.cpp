/*
 * Reads the process's resident page count from Linux's /proc and converts it to bytes.
 */
#include "engine/platform/process_memory.h"

#include <unistd.h>

#include <cstdio>

namespace engine {

std::optional<std::int64_t> ResidentBytes() {
    // statm counts pages: total size, then resident.
    std::FILE* statm = std::fopen("/proc/self/statm", "r");
    if (!statm) return std::nullopt;
    long long size = 0, resident = 0;
    const int read = std::fscanf(statm, "%lld %lld", &size, &resident);
    std::fclose(statm);
    const long page = sysconf(_SC_PAGESIZE);
    // Both fields must parse, as the second is the one used: 500 pages of 4096 bytes give 2048000.
    if (read != 2 || page <= 0) return std::nullopt;
    return static_cast<std::int64_t>(resident) * page;
}

}  // namespace engine
