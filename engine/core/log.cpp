/*
 * Sends each log line to the live captures, to stderr and to an optional file, all held in one
 * process-wide state. A capture puts its own address into that state when constructed and takes it
 * out when destroyed, and Write fills it directly in between. The echo switch and echo level
 * affect stderr alone.
 */
#include "engine/core/log.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>

namespace engine {
namespace {

struct LogState {
    std::vector<LogCapture*> captures;
    std::ofstream file;
    bool echo = true;
    LogLevel echoLevel = LogLevel::Info;
};

LogState& State() {
    static LogState state;
    return state;
}

}  // namespace

const char* Log::LevelName(LogLevel level) {
    switch (level) {
        case LogLevel::Info:
            return "info";
        case LogLevel::Warning:
            return "warning";
        case LogLevel::Error:
            return "error";
    }
    // Reached only by a value outside the three levels.
    return "?";
}

void Log::Write(LogLevel level, std::string_view text) {
    LogState& s = State();
    // Captures are filled before the echo tests, so they get lines of each level even while stderr
    // is silenced.
    for (LogCapture* c : s.captures) c->lines_.push_back({level, std::string(text)});
    if (s.echo && level >= s.echoLevel) {
        std::string line = fmt::format("[{}] {}\n", LevelName(level), text);
        std::fwrite(line.data(), 1, line.size(), stderr);
    }
    if (s.file.is_open()) {
        s.file << '[' << LevelName(level) << "] " << text << '\n';
        // Flushing after each line keeps the last messages in the file if the process dies.
        s.file.flush();
    }
}

bool Log::SetFile(const std::string& path) {
    LogState& s = State();
    // Opening a stream that is already open fails, so the old file is closed first. If the new
    // path then fails, file output stays off.
    if (s.file.is_open()) s.file.close();
    if (path.empty()) return true;
    std::error_code ec;
    std::filesystem::path p(path);
    // The error code keeps a failed folder creation from throwing; the open below then fails and
    // reports it.
    if (p.has_parent_path()) std::filesystem::create_directories(p.parent_path(), ec);
    s.file.open(path, std::ios::app);
    if (!s.file.is_open()) {
        std::fprintf(stderr, "[warning] cannot open log file %s\n", path.c_str());
        return false;
    }
    return true;
}

void Log::SetEchoLevel(LogLevel minimum) {
    State().echoLevel = minimum;
}
void Log::SetEcho(bool on) {
    State().echo = on;
}

LogCapture::LogCapture() {
    State().captures.push_back(this);
}

LogCapture::~LogCapture() {
    auto& c = State().captures;
    // Removal goes by address, so nested captures may end in any order.
    c.erase(std::remove(c.begin(), c.end(), this), c.end());
}

int LogCapture::Count(std::string_view text) const {
    return static_cast<int>(std::count_if(lines_.begin(), lines_.end(),
                                          [&](const LogLine& l) { return l.text == text; }));
}

int LogCapture::Count(LogLevel level, std::string_view text) const {
    return static_cast<int>(std::count_if(lines_.begin(), lines_.end(), [&](const LogLine& l) {
        return l.level == level && l.text == text;
    }));
}

int LogCapture::CountContaining(std::string_view part) const {
    return static_cast<int>(std::count_if(lines_.begin(), lines_.end(), [&](const LogLine& l) {
        return l.text.find(part) != std::string::npos;
    }));
}

}  // namespace engine
