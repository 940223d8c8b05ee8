#pragma once
// Lookups in enumerator name tables (rows of engine::EnumName, which the JSON reader also takes).
// Definitions are linked to their enumerators by these names and stored keys are built from
// them, so they are written exactly as declared and compared case-sensitively.
#include <iterator>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>

#include "engine/io/json_reader.h"

template <class Table>
using EnumOfTable = std::remove_cvref_t<decltype(std::begin(std::declval<const Table&>())->value)>;

// The name of `value`; empty when the table has none.
template <class Table>
constexpr std::string_view NameIn(const Table& table, EnumOfTable<Table> value) {
    for (const auto& row : table) {
        if (row.value == value) return row.name;
    }
    return {};
}

template <class Table>
constexpr std::optional<EnumOfTable<Table>> ParseIn(const Table& table, std::string_view name) {
    for (const auto& row : table) {
        if (row.name == name) return row.value;
    }
    return std::nullopt;
}

// The name of `value`, or its number when it names no enumerator (for messages).
template <class Table>
std::string NameOrNumber(const Table& table, EnumOfTable<Table> value) {
    const std::string_view name = NameIn(table, value);
    if (!name.empty()) return std::string(name);
    return std::to_string(static_cast<long long>(value));
}
