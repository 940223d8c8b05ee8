#pragma once
// Enumerator names of the game's enumerations. Definitions are linked to their enumerators by
// these names and stored keys are built from them, so they are written exactly as declared.
#include <optional>
#include <span>
#include <string>
#include <string_view>

// One row of a name table; the JSON reader takes tables of these for enumerated fields.
template <class E>
struct EnumName {
    E value;
    std::string_view name;
};

template <class E>
constexpr std::string_view NameIn(std::span<const EnumName<E>> table, E value) {
    for (const EnumName<E>& row : table) {
        if (row.value == value) return row.name;
    }
    return {};
}

// Exact, case-sensitive match.
template <class E>
constexpr std::optional<E> ParseIn(std::span<const EnumName<E>> table, std::string_view name) {
    for (const EnumName<E>& row : table) {
        if (row.name == name) return row.value;
    }
    return std::nullopt;
}

// The name of `value`, or its number when it names no enumerator.
template <class E>
std::string NameOrNumber(std::span<const EnumName<E>> table, E value) {
    std::string_view name = NameIn(table, value);
    if (!name.empty()) return std::string(name);
    return std::to_string(static_cast<long long>(value));
}
