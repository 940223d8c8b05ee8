#include "engine/prefs/prefs_schema.h"

#include <fmt/format.h>
#include <sqlite3.h>

#include <array>
#include <cstdlib>
#include <string_view>
#include <vector>

#include "engine/io/one_line.h"
#include "engine/prefs/sqlite_handle.h"

namespace engine {
namespace {

// One row per key. A float's exact bits are kept in int_value (SQLite would turn -0.0 into 0 and
// NaN into NULL in a real column); real_value repeats it for a person reading the file.
constexpr const char* kCreateTable =
    "CREATE TABLE IF NOT EXISTS prefs ("
    "key TEXT PRIMARY KEY NOT NULL, "
    "kind INTEGER NOT NULL, "
    "int_value INTEGER, "
    "real_value REAL, "
    "text_value TEXT"
    ") STRICT, WITHOUT ROWID";

struct ColumnShape {
    std::string_view name;
    std::string_view type;
    bool primaryKey;
};

constexpr std::array<ColumnShape, 5> kColumns{{
    {"key", "TEXT", true},
    {"kind", "INTEGER", false},
    {"int_value", "INTEGER", false},
    {"real_value", "REAL", false},
    {"text_value", "TEXT", false},
}};

using Rows = std::vector<std::vector<std::string>>;

// Every column of every row as text (NULL reads as empty); returns SQLite's result code.
int Query(sqlite3* db, const char* sql, Rows& rows) {
    sqlite3_stmt* raw = nullptr;
    int rc = sqlite3_prepare_v2(db, sql, -1, &raw, nullptr);
    sqlite::Statement statement(raw);
    if (rc != SQLITE_OK) return rc;
    while ((rc = sqlite3_step(raw)) == SQLITE_ROW) {
        auto& row = rows.emplace_back();
        for (int i = 0; i < sqlite3_column_count(raw); ++i) {
            const auto* text = sqlite3_column_text(raw, i);
            row.emplace_back(text ? reinterpret_cast<const char*>(text) : "");
        }
    }
    return rc == SQLITE_DONE ? SQLITE_OK : rc;
}

// Damage codes mean the bytes are wrong; anything else (busy, I/O) may pass.
PrefsFileCheck Failure(sqlite3* db, int rc, std::string_view doing) {
    int primary = rc & 0xff;
    bool damaged = primary == SQLITE_CORRUPT || primary == SQLITE_NOTADB;
    return {damaged ? PrefsFileState::NotAStore : PrefsFileState::Unreadable,
            fmt::format("{}: {}", doing, sqlite::ErrorText(db)), rc};
}

PrefsFileCheck NotAStore(std::string reason) {
    return {PrefsFileState::NotAStore, std::move(reason)};
}

std::string DescribeColumns(const Rows& tableInfo) {
    std::string text;
    for (const auto& column : tableInfo) {
        if (column.size() < 6) continue;
        if (!text.empty()) text += ", ";
        text += fmt::format("{} {}{}", column[1], column[2], column[5] != "0" ? " key" : "");
    }
    return text;
}

bool ColumnsMatch(const Rows& tableInfo) {
    if (tableInfo.size() != kColumns.size()) return false;
    for (std::size_t i = 0; i < kColumns.size(); ++i) {
        const auto& column = tableInfo[i];  // cid, name, type, notnull, default, pk
        if (column.size() < 6 || column[1] != kColumns[i].name || column[2] != kColumns[i].type ||
            (column[5] != "0") != kColumns[i].primaryKey) {
            return false;
        }
    }
    return true;
}

}  // namespace

PrefsFileCheck InspectPrefsFile(sqlite3* db) {
    // The version first: a later build's file is not ours to judge, however it looks.
    Rows version;
    if (int rc = Query(db, "PRAGMA user_version", version); rc != SQLITE_OK) {
        return Failure(db, rc, "reading the schema version failed");
    }
    const int stamped = version.empty() ? 0 : std::atoi(version[0][0].c_str());
    if (stamped > kPrefsSchemaVersion) {
        return {PrefsFileState::Newer,
                fmt::format("schema version is {}, this build reads version {}", stamped,
                            kPrefsSchemaVersion),
                0, stamped};
    }

    Rows check;
    if (int rc = Query(db, "PRAGMA integrity_check(3)", check); rc != SQLITE_OK) {
        return Failure(db, rc, "integrity_check failed");
    }
    if (check.size() != 1 || check[0][0] != "ok") {
        std::string found;
        for (const auto& line : check) found += (found.empty() ? "" : "; ") + line[0];
        return NotAStore(fmt::format("integrity_check found damage: {}",
                                     found.empty() ? "no answer" : OnOneLine(found)));
    }

    // Blank means nothing at all in the schema: a file holding any object (whatever its type
    // says, in any case) is some database that is not to be written into.
    Rows tables;
    if (int rc = Query(db, "SELECT name FROM sqlite_schema", tables); rc != SQLITE_OK) {
        return Failure(db, rc, "reading the table list failed");
    }
    if (tables.empty() && stamped == 0) return {PrefsFileState::Blank, {}};
    if (stamped != kPrefsSchemaVersion) {
        return NotAStore(
            fmt::format("schema version is {}, expected {}", stamped, kPrefsSchemaVersion));
    }

    Rows tableInfo;
    if (int rc = Query(db, "PRAGMA table_info(prefs)", tableInfo); rc != SQLITE_OK) {
        return Failure(db, rc, "reading the table layout failed");
    }
    if (tableInfo.empty()) return NotAStore("it has no table 'prefs'");
    if (!ColumnsMatch(tableInfo)) {
        return NotAStore(
            fmt::format("table 'prefs' has the columns ({}), which is not the store's layout",
                        DescribeColumns(tableInfo)));
    }
    return {PrefsFileState::Valid, {}};
}

bool CreatePrefsSchema(sqlite3* db, std::string& error) {
    const std::string script = fmt::format("BEGIN IMMEDIATE; {}; PRAGMA user_version = {}; COMMIT;",
                                           kCreateTable, kPrefsSchemaVersion);
    char* message = nullptr;
    if (sqlite3_exec(db, script.c_str(), nullptr, nullptr, &message) == SQLITE_OK) return true;
    error = message ? message : sqlite::ErrorText(db);
    sqlite3_free(message);
    if (!sqlite3_get_autocommit(db)) sqlite::Execute(db, "ROLLBACK");
    return false;
}

}  // namespace engine
