#pragma once
// The engine log: three levels, written to stderr and to the log file, and
// captured line by line for tests.
#include <fmt/format.h>

#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class LogLevel { Info, Warning, Error };

struct LogLine {
    LogLevel level;
    std::string text;
};

namespace Log {

void Write(LogLevel level, std::string_view text);
inline void Info(std::string_view text) {
    Write(LogLevel::Info, text);
}
inline void Warning(std::string_view text) {
    Write(LogLevel::Warning, text);
}
inline void Error(std::string_view text) {
    Write(LogLevel::Error, text);
}

template <class... A>
void Info(fmt::format_string<A...> f, A&&... a) {
    Write(LogLevel::Info, fmt::format(f, std::forward<A>(a)...));
}
template <class... A>
void Warning(fmt::format_string<A...> f, A&&... a) {
    Write(LogLevel::Warning, fmt::format(f, std::forward<A>(a)...));
}
template <class... A>
void Error(fmt::format_string<A...> f, A&&... a) {
    Write(LogLevel::Error, fmt::format(f, std::forward<A>(a)...));
}

// Appends every later line to `path` (created with its folders). Empty turns the file off.
// Returns false, with a warning on stderr, when the file cannot be opened.
bool SetFile(const std::string& path);
// Lines below this level are not echoed to stderr (they are still captured).
void SetEchoLevel(LogLevel minimum);
// stderr echo on or off; tests turn it off to keep their output readable.
void SetEcho(bool on);

const char* LevelName(LogLevel level);

}  // namespace Log

// Records every log line written while it lives. Captures nest: each sees all lines.
class LogCapture {
public:
    LogCapture();
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    const std::vector<LogLine>& Lines() const { return lines_; }
    // Number of lines whose text equals `text` exactly (at any level when none is given).
    int Count(std::string_view text) const;
    int Count(LogLevel level, std::string_view text) const;
    // Number of lines whose text contains `part`.
    int CountContaining(std::string_view part) const;
    bool Has(std::string_view text) const { return Count(text) > 0; }
    void Clear() { lines_.clear(); }

private:
    friend void Log::Write(LogLevel, std::string_view);
    std::vector<LogLine> lines_;
};

}  // namespace engine
