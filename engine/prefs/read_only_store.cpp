/*
 * Reads a store through a connection that may not write and hands its rows back in a memory store.
 * LoadReadOnlyCopy chooses how to open the file, then Read judges it, first through SQLite and
 * then by its raw pages, before loading any row. The store pointer is set only for a Valid or
 * Blank file; otherwise it stays null and the check says why.
 */
#include "engine/prefs/read_only_store.h"

#include <sqlite3.h>

#include <fmt/format.h>

#include <system_error>
#include <vector>

#include "engine/prefs/sqlite_file_pages.h"
#include "engine/prefs/sqlite_handle.h"
#include "engine/prefs/stored_row.h"

namespace engine {
namespace {

// An empty journal counts as none. One whose size cannot be read counts as present, because
// file_size then returns the largest value.
bool HasJournal(const std::filesystem::path& file, const char* suffix) {
    std::error_code ec;
    const std::filesystem::path journal(file.native() + suffix);
    return std::filesystem::exists(journal, ec) && std::filesystem::file_size(journal, ec) > 0;
}

ReadOnlyCopy Read(sqlite3* db, const std::filesystem::path& file) {
    ReadOnlyCopy copy;
    copy.check = InspectPrefsFile(db);
    if (copy.check.state == PrefsFileState::Valid) {
        if (std::optional<std::string> cut = CutShort(SqliteFilePages::Read(file)))
            copy.check = {PrefsFileState::NotAStore, *cut};
    }
    if (copy.check.state != PrefsFileState::Valid && copy.check.state != PrefsFileState::Blank)
        return copy;
    auto store = std::make_unique<MemoryPreferenceStore>();
    if (copy.check.state == PrefsFileState::Valid) {
        const std::string sql = fmt::format("SELECT {} FROM prefs", kStoredRowColumns);
        sqlite3_stmt* raw = nullptr;
        int rc = sqlite3_prepare_v2(db, sql.c_str(), -1, &raw, nullptr);
        sqlite::Statement statement(raw);
        // Rows are gathered before any is loaded, so a read that fails halfway never yields a
        // partly filled store.
        std::vector<StoredRow> rows;
        if (rc == SQLITE_OK)
            while ((rc = sqlite3_step(raw)) == SQLITE_ROW) rows.push_back(ReadStoredRow(raw));
        // A failed prepare skips the loop and arrives here with its own code, so this one test
        // covers both compiling and stepping.
        if (rc != SQLITE_DONE) {
            copy.check = {PrefsFileState::Unreadable,
                          "reading the values failed: " + sqlite::ErrorText(db),
                          sqlite3_extended_errcode(db)};
            return copy;
        }
        LoadStoredRows(rows, *store, file);
    }
    copy.store = std::move(store);
    return copy;
}

}  // namespace

ReadOnlyCopy LoadReadOnlyCopy(const std::filesystem::path& file) {
    std::string error;
    // With no journal beside it the file alone is the whole store, and reading it as a file
    // that never changes leaves nothing behind: SQLite's shared-memory and journal files are
    // not made (they cannot be in a read-only folder, where SQLite would not read it at all).
    const bool journal = HasJournal(file, "-wal") || HasJournal(file, "-journal");
    sqlite::Db db = journal ? sqlite::Open(file, SQLITE_OPEN_READONLY, 1000, error)
                            : sqlite::OpenImmutable(file, error);
    if (!db) return {nullptr, {PrefsFileState::Unreadable, error}};
    ReadOnlyCopy copy = Read(db.get(), file);
    // This compares an extended code, which InspectPrefsFile passes on unmasked; the primary code
    // alone would not tell this case from other read-only errors.
    if (copy.check.code == SQLITE_READONLY_ROLLBACK) {
        copy.check.reason = fmt::format(
            "an unfinished write was left in {}-journal and cannot be rolled back where nothing "
            "may be written",
            file.string());
    }
    return copy;
}

}  // namespace engine
