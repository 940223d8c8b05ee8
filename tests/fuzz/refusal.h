#pragma once
// What every loader's refusal must be: one line that starts by naming what was refused.
#include <string>

namespace fuzz {

// "" when `message` starts with `start` and is one line; otherwise what is wrong with it.
inline std::string RefusalProblem(const std::string& message, const std::string& start) {
    if (message.rfind(start, 0) != 0)
        return "a refusal does not start with \"" + start + "\": " + message;
    if (message.find('\n') != std::string::npos) return "a refusal is not one line: " + message;
    return "";
}

}  // namespace fuzz
