/*
 * Opens, appends to and closes the journal within a single call, so no buffered text is left over
 * between purchases.
 */
#include "game/autoplay/spend_journal.h"

#include <cerrno>
#include <cstdio>
#include <cstring>

#include "engine/core/log.h"
#include "game/progression/enum_names.h"

namespace autoplay {

bool JournalSpend(const std::string& file, ResourceType kind, float amount) {
    std::FILE* out = std::fopen(file.c_str(), "a");
    if (!out) {
        engine::Log::Error("autoplay: cannot write the spend journal {}: {}", file,
                           std::strerror(errno));
        return false;
    }
    const std::string name = NameOrNumber(kResourceTypeNames, kind);
    // An amount of 12.5 is written as 12.500. The text may still sit in the buffer here, so a full
    // disk can show up as late as the fclose below; success needs both results.
    const bool written = std::fprintf(out, "%s %.3f\n", name.c_str(), amount) > 0;
    // Closed at once: the line is the kernel's before the purchase can land.
    const bool closed = std::fclose(out) == 0;
    if (!written || !closed)
        engine::Log::Error("autoplay: cannot write the spend journal {}", file);
    return written && closed;
}

}  // namespace autoplay
