#pragma once
// One row of the store's table as the file holds it, before it is read as a value. Rows are
// independent of one another, so a row read from any source (the table, a damaged file's pages)
// is loaded by the same rules.
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "engine/prefs/pref_value.h"

struct sqlite3;
struct sqlite3_stmt;

namespace engine {

class MemoryPreferenceStore;

struct StoredRow {
    std::string key;
    std::int64_t kind = 0;
    std::optional<std::int64_t> intValue;  // present when the column holds an integer
    std::optional<double> realValue;       // present when it holds a number
    std::optional<std::string> textValue;  // present when it holds text

    bool operator==(const StoredRow&) const = default;
};

// The columns the rows are read with, in order.
inline constexpr const char* kStoredRowColumns = "key, kind, int_value, real_value, text_value";

// The current row of a statement selecting kStoredRowColumns.
StoredRow ReadStoredRow(sqlite3_stmt* statement);

// The value a row holds; nullopt with `whyNot` filled when this build cannot read it.
std::optional<PrefValue> DecodeStoredRow(const StoredRow& row, std::string& whyNot);

// Puts every row this build can read into `store`; the others are skipped with a warning naming
// the key and `file`. Returns how many were put.
std::size_t LoadStoredRows(const std::vector<StoredRow>& rows, MemoryPreferenceStore& store,
                           const std::filesystem::path& file);

// Writes `row` as it is through a prepared insert of kStoredRowColumns; SQLite's result code.
int InsertStoredRow(sqlite3_stmt* insert, const StoredRow& row);

}  // namespace engine
