#include "engine/prefs/store_salvage.h"

#include <fmt/format.h>
#include <sqlite3.h>

#include <algorithm>
#include <map>
#include <optional>

#include "engine/prefs/btree_records.h"
#include "engine/prefs/prefs_schema.h"
#include "engine/prefs/sqlite_file_pages.h"
#include "engine/prefs/sqlite_handle.h"

namespace engine {
namespace {

using Rows = std::map<std::string, StoredRow, std::less<>>;

struct ScanEnd {
    bool reachedEnd = false;
    std::string where;  // where and why the scan stopped, when it did not reach the end
};

// Reads rows in key order (or the reverse) until the end or the first error.
ScanEnd Scan(sqlite3* db, bool descending, Rows& rows) {
    const std::string sql = fmt::format("SELECT {} FROM prefs ORDER BY key {}", kStoredRowColumns,
                                        descending ? "DESC" : "ASC");
    sqlite3_stmt* raw = nullptr;
    int rc = sqlite3_prepare_v2(db, sql.c_str(), -1, &raw, nullptr);
    sqlite::Statement statement(raw);
    if (rc != SQLITE_OK) return {false, "the table cannot be read: " + sqlite::ErrorText(db)};
    std::string last;
    while ((rc = sqlite3_step(raw)) == SQLITE_ROW) {
        StoredRow row = ReadStoredRow(raw);
        last = row.key;
        // Going back up from the end, the rows met from the start are where it stops.
        if (descending && rows.contains(row.key)) return {true, {}};
        rows.emplace(row.key, std::move(row));
    }
    if (rc == SQLITE_DONE) return {true, {}};
    return {false, last.empty() ? fmt::format("reading the table failed: {}", sqlite::ErrorText(db))
                                : fmt::format("reading the table stopped after '{}': {}", last,
                                              sqlite::ErrorText(db))};
}

bool ValidUtf8(std::string_view text) {
    for (std::size_t i = 0; i < text.size();) {
        const auto c = static_cast<unsigned char>(text[i]);
        const std::size_t extra = c < 0x80             ? 0
                                  : (c & 0xe0) == 0xc0 ? 1
                                  : (c & 0xf0) == 0xe0 ? 2
                                  : (c & 0xf8) == 0xf0 ? 3
                                                       : text.size();
        if (i + extra >= text.size()) return false;
        for (std::size_t k = 1; k <= extra; ++k)
            if ((static_cast<unsigned char>(text[i + k]) & 0xc0) != 0x80) return false;
        i += extra + 1;
    }
    return true;
}

// A record with the table's five columns and kinds, as the store writes them.
std::optional<StoredRow> RowOf(const Record& record) {
    using Type = RecordValue::Type;
    if (record.size() != 5) return std::nullopt;
    const RecordValue &key = record[0], &kind = record[1], &integer = record[2], &real = record[3],
                      &text = record[4];
    if (key.type != Type::Text || !ValidUtf8(key.bytes)) return std::nullopt;
    if (kind.type != Type::Integer || kind.integer < 1 || kind.integer > 3) return std::nullopt;
    if (integer.type != Type::Null && integer.type != Type::Integer) return std::nullopt;
    if (real.type != Type::Null && real.type != Type::Real && real.type != Type::Integer)
        return std::nullopt;
    if (text.type != Type::Null && (text.type != Type::Text || !ValidUtf8(text.bytes)))
        return std::nullopt;
    StoredRow row;
    row.key = key.bytes;
    row.kind = kind.integer;
    if (integer.type == Type::Integer) row.intValue = integer.integer;
    // A whole number in a real column is kept on disk as an integer.
    if (real.type == Type::Real) row.realValue = real.real;
    if (real.type == Type::Integer) row.realValue = static_cast<double>(real.integer);
    if (text.type == Type::Text) row.textValue = text.bytes;
    return row;
}

// Adds the rows of every index page that the table scans did not already give.
void ReadPages(const SqliteFilePages& pages, Rows& rows, SalvageResult& result) {
    Rows found;
    for (std::uint32_t n = 1; n <= pages.PageCount(); ++n) {
        PageRecords page = IndexPageRecords(pages, n);
        result.unreadableEntries += page.brokenCells;
        for (const Record& record : page.records) {
            std::optional<StoredRow> row = RowOf(record);
            if (!row) continue;
            auto [it, added] = found.emplace(row->key, *row);
            if (!added && it->second != *row) ++result.conflicting;
        }
    }
    for (auto& [key, row] : found) rows.emplace(key, std::move(row));
    if (pages.ExpectedPages() > pages.PageCount())
        result.missingPages = static_cast<int>(pages.ExpectedPages() - pages.PageCount());
}

}  // namespace

SalvageResult SalvageStore(const std::filesystem::path& file) {
    SalvageResult result;
    const SqliteFilePages pages = SqliteFilePages::Read(file);
    const std::optional<std::int32_t> version = pages.UserVersion();
    if (version && *version != kPrefsSchemaVersion) return result;  // not this game's store

    Rows rows;
    ScanEnd up{false, "the file has no header"};
    // SQLite reads what a cut file lacks as zeros, which look like rows; the pages alone say
    // which rows are whole.
    const std::optional<std::string> cut = CutShort(pages);
    if (cut) up.where = *cut;
    if (version && !cut) {
        std::string error;
        // Read-write, so a journal a killed writer left is finished first; nothing is written
        // back, and the write-ahead journal stays as it is, to be kept with the file.
        sqlite::Db db = sqlite::Open(file, SQLITE_OPEN_READWRITE, 0, error);
        if (!db) db = sqlite::Open(file, SQLITE_OPEN_READONLY, 0, error);
        if (db) {
            sqlite::KeepJournalOnClose(db.get());
            up = Scan(db.get(), false, rows);
            if (!up.reachedEnd) Scan(db.get(), true, rows);
        } else {
            up.where = error;
        }
    }
    if (up.reachedEnd) {
        result.wholeTable = true;
    } else {
        ReadPages(pages, rows, result);
        result.lost = up.where;
        if (result.missingPages > 0)
            result.lost +=
                fmt::format("; {} of its {} pages {} missing", result.missingPages,
                            pages.ExpectedPages(), result.missingPages == 1 ? "is" : "are");
        if (result.unreadableEntries > 0)
            result.lost +=
                fmt::format("; {} entr{} on the pages left cannot be read",
                            result.unreadableEntries, result.unreadableEntries == 1 ? "y" : "ies");
        if (result.conflicting > 0)
            result.lost +=
                fmt::format("; {} keys were found with two values, and the first found was kept",
                            result.conflicting);
    }
    result.rows.reserve(rows.size());
    for (auto& [key, row] : rows) result.rows.push_back(std::move(row));
    return result;
}

bool WriteStoreFile(const std::filesystem::path& file, const std::vector<StoredRow>& rows,
                    std::string& error) {
    std::error_code ec;
    if (std::filesystem::exists(std::filesystem::symlink_status(file, ec))) {
        error = file.string() + " already exists";
        return false;
    }
    sqlite::Db db = sqlite::Open(file, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, 1000, error);
    if (!db) return false;
    sqlite3* raw = db.get();
    if (!CreatePrefsSchema(raw, error)) return false;
    const std::string insert = fmt::format(
        "INSERT OR REPLACE INTO prefs ({}) VALUES (?1, ?2, ?3, ?4, ?5)", kStoredRowColumns);
    sqlite::Statement statement = sqlite::Prepare(raw, insert.c_str());
    if (!statement || !sqlite::Execute(raw, "BEGIN IMMEDIATE")) {
        error = sqlite::ErrorText(raw);
        return false;
    }
    for (const StoredRow& row : rows) {
        if (InsertStoredRow(statement.get(), row) != SQLITE_DONE) {
            error = fmt::format("writing '{}' failed: {}", row.key, sqlite::ErrorText(raw));
            sqlite::Execute(raw, "ROLLBACK");
            return false;
        }
    }
    if (!sqlite::Execute(raw, "COMMIT")) {
        error = sqlite::ErrorText(raw);
        sqlite::Execute(raw, "ROLLBACK");
        return false;
    }
    return true;
}

}  // namespace engine
