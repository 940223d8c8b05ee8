/*
 * Parses the bytes as an input script and checks what comes out. A refusal must start with the
 * script's name. An accepted script must have its actions in time order, with places and sizes a
 * window can have, and must hand them all out when asked.
 */
#include <cmath>
#include <limits>
#include <string>

#include "app/input_script.h"
#include "tests/fuzz/fuzz_entries.h"
#include "tests/fuzz/refusal.h"

namespace fuzz {

std::string InputScriptText(const std::uint8_t* data, std::size_t size) {
    const std::string name = "fuzz.script";
    auto script =
        app::InputScript::Parse(std::string_view(reinterpret_cast<const char*>(data), size), name);
    if (!script) return RefusalProblem(script.Error(), name + ":");
    double last = 0;
    for (const app::ScriptAction& a : script->actions()) {
        // Since last starts at 0, a negative first time fails too; equal times pass.
        if (!std::isfinite(a.at) || a.at < last) return "the actions are not in time order";
        last = a.at;
        for (const app::ScriptCoordinate& c : {a.x, a.y})
            if (!std::isfinite(c.value) || c.value < 0 || !std::isfinite(c.Resolve(16384)))
                return "an action's place is not a point in a window";
        if (a.kind == app::ScriptAction::Kind::Resize &&
            (a.x.value < 64 || a.y.value < 64 || a.x.value > 16384 || a.y.value > 16384))
            return "a resize outside the sizes a window may have";
    }
    const size_t count = script->actions().size();
    // The times were found finite above, so infinity makes them all due in one call.
    if (script->TakeDue(std::numeric_limits<double>::infinity()).size() != count ||
        !script->finished())
        return "not every action was handed out";
    return "";
}

}  // namespace fuzz
