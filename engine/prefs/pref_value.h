#pragma once
// One stored preference value and the kind number it is filed under.
#include <cstdint>
#include <string>
#include <variant>

namespace engine {

using PrefValue = std::variant<std::int32_t, float, std::string>;

// Kind numbers are written into the store file; never renumber them.
enum class PrefKind : int { Int = 1, Float = 2, String = 3 };

inline PrefKind KindOf(const PrefValue& value) {
    if (std::holds_alternative<std::int32_t>(value)) return PrefKind::Int;
    if (std::holds_alternative<float>(value)) return PrefKind::Float;
    return PrefKind::String;
}

}  // namespace engine
