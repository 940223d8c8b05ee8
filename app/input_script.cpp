/*
 * Reads a script of timed actions and hands them out as the run's clock reaches them. Parse goes
 * line by line, splits each into words, checks the time, the verb and its arguments, and gives up
 * at the first bad line with an error naming it. Load does the same for a file's contents. Parse
 * refuses times that go backwards, and TakeDue relies on that order: it only moves an index
 * forward through the list.
 */
#include "app/input_script.h"

#include <charconv>
#include <cmath>
#include <sstream>

#include "engine/io/read_file.h"

namespace app {
namespace {

using Kind = ScriptAction::Kind;

std::vector<std::string> Words(std::string_view line) {
    std::vector<std::string> words;
    std::istringstream in{std::string(line)};
    for (std::string w; in >> w;) words.push_back(w);
    return words;
}

// The whole word must be a finite number: '1.5s' is refused because reading stops at the s. out
// may have been changed even when this returns false.
bool ParseNumber(const std::string& word, double& out) {
    auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), out);
    return error == std::errc() && end == word.data() + word.size() && std::isfinite(out);
}

// The largest window side, in points.
constexpr double kMaxSide = 16384;

// A place in the window: points up to the largest window, or a share of it up to 100%.
bool ParseCoordinate(std::string word, ScriptCoordinate& out) {
    // '50%' becomes share with the value 0.5, while '270' stays 270 points. A lone '%' leaves an
    // empty word, which ParseNumber refuses.
    out.share = !word.empty() && word.back() == '%';
    if (out.share) word.pop_back();
    double v = 0;
    if (!ParseNumber(word, v) || v < 0 || v > (out.share ? 100.0 : kMaxSide)) return false;
    out.value = static_cast<float>(out.share ? v / 100.0 : v);
    return true;
}

}  // namespace

engine::Result<InputScript, std::string> InputScript::Parse(std::string_view text,
                                                            std::string_view name) {
    InputScript script;
    int lineNumber = 0;
    double last = 0;
    size_t start = 0;
    // At the last line end is text.size(), so start becomes one more than that and the loop ends.
    // Text that ends in a newline gives one more, empty line, which is skipped.
    while (start <= text.size()) {
        size_t end = text.find('\n', start);
        if (end == std::string_view::npos) end = text.size();
        std::string_view line = text.substr(start, end - start);
        start = end + 1;
        // Counted before blank and comment lines are skipped, so that errors name the line as it
        // stands in the file.
        ++lineNumber;
        if (const size_t hash = line.find('#'); hash != std::string_view::npos)
            line = line.substr(0, hash);
        const std::vector<std::string> w = Words(line);
        if (w.empty()) continue;
        auto fail = [&](const std::string& what) {
            return std::string(name) + ":" + std::to_string(lineNumber) + ": " + what;
        };
        ScriptAction a;
        a.line = lineNumber;
        if (!ParseNumber(w[0], a.at) || a.at < 0)
            return fail("'" + w[0] + "' is not a time in seconds");
        // Equal times are allowed, and such actions keep the order in which they were written.
        if (a.at < last) return fail("time " + w[0] + " is before the line above");
        last = a.at;
        if (w.size() < 2) return fail("no action after the time");
        const std::string& verb = w[1];
        const size_t args = w.size() - 2;
        // Gives an empty string when the count is right. The checks that follow read w[2] and w[3]
        // only while problem is empty, which keeps them from indexing past the last word.
        auto wantArgs = [&](size_t n, const char* form) -> std::string {
            if (args != n) return fail(verb + " wants " + form);
            return {};
        };
        std::string problem;
        if (verb == "click" || verb == "down" || verb == "up" || verb == "move") {
            a.kind = verb == "click"  ? Kind::Click
                     : verb == "down" ? Kind::Down
                     : verb == "up"   ? Kind::Up
                                      : Kind::Move;
            problem = wantArgs(2, "X Y (window points, or shares like 50%)");
            if (problem.empty() && (!ParseCoordinate(w[2], a.x) || !ParseCoordinate(w[3], a.y)))
                problem = fail("'" + w[2] + " " + w[3] + "' is not a place in the window");
        } else if (verb == "key") {
            a.kind = Kind::Key;
            problem = wantArgs(1, "a key name (escape)");
            if (problem.empty() && w[2] != "escape") problem = fail("unknown key '" + w[2] + "'");
            if (problem.empty()) a.argument = w[2];
        } else if (verb == "focus") {
            problem = wantArgs(1, "lost or gained");
            if (problem.empty() && w[2] != "lost" && w[2] != "gained")
                problem = fail("focus wants lost or gained, not '" + w[2] + "'");
            // This runs even when the argument is missing, so it needs its own check of the size;
            // the action is then dropped because problem is set.
            a.kind = w.size() > 2 && w[2] == "lost" ? Kind::FocusLost : Kind::FocusGained;
        } else if (verb == "screenshot") {
            a.kind = Kind::Screenshot;
            problem = wantArgs(1, "a file name");
            if (problem.empty()) a.argument = w[2];
        } else if (verb == "resize") {
            a.kind = Kind::Resize;
            problem = wantArgs(2, "WIDTH HEIGHT in points");
            double width = 0, height = 0;
            if (problem.empty() &&
                (!ParseNumber(w[2], width) || !ParseNumber(w[3], height) || width < 64 ||
                 height < 64 || width > kMaxSide || height > kMaxSide))
                problem = fail("'" + w[2] + " " + w[3] + "' is not a window size (64 to 16384)");
            // A resize has no place in the window, so x and y carry the new width and height in
            // points instead.
            if (problem.empty()) {
                a.x.value = static_cast<float>(width);
                a.y.value = static_cast<float>(height);
            }
        } else if (verb == "quit") {
            a.kind = Kind::Quit;
            problem = wantArgs(0, "nothing after it");
        } else {
            problem = fail("unknown action '" + verb +
                           "' (click, down, up, move, key, focus, screenshot, resize, quit)");
        }
        if (!problem.empty()) return problem;
        script.actions_.push_back(std::move(a));
    }
    return script;
}

engine::Result<InputScript, std::string> InputScript::Load(const std::filesystem::path& file) {
    auto text = engine::ReadWholeFile(file);
    if (!text) return text.Error().message;
    return Parse(*text, file.string());
}

// A late frame catches up: with actions at 1.0 and 1.1, a call at 1.2 returns both, and a second
// call at 1.2 returns none because next_ has moved past them.
std::vector<ScriptAction> InputScript::TakeDue(double seconds) {
    std::vector<ScriptAction> due;
    while (next_ < actions_.size() && actions_[next_].at <= seconds)
        due.push_back(actions_[next_++]);
    return due;
}

}  // namespace app
