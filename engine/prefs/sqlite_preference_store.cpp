#include "engine/prefs/sqlite_preference_store.h"

#include <sqlite3.h>

#include <bit>
#include <optional>
#include <utility>
#include <vector>

#include "engine/core/log.h"
#include "engine/prefs/prefs_schema.h"
#include "engine/prefs/sqlite_file_pages.h"
#include "engine/prefs/store_file_kind.h"
#include "engine/prefs/stored_row.h"

namespace engine {
namespace {

// Keys and values are always bound, never spliced into the text.
constexpr const char* kUpsert =
    "INSERT OR REPLACE INTO prefs (key, kind, int_value, real_value, text_value) "
    "VALUES (?1, ?2, ?3, ?4, ?5)";
constexpr const char* kDelete = "DELETE FROM prefs WHERE key = ?1";
constexpr const char* kDeleteAll = "DELETE FROM prefs";
constexpr const char* kSelectAll = "SELECT key, kind, int_value, real_value, text_value FROM prefs";

// An empty view may carry a null pointer, which SQLite would bind as NULL instead of "".
const char* TextOf(std::string_view text) {
    return text.data() ? text.data() : "";
}

void BindText(sqlite3_stmt* statement, int index, std::string_view text) {
    sqlite3_bind_text64(statement, index, TextOf(text), text.size(), SQLITE_STATIC, SQLITE_UTF8);
}

SqlitePreferenceStore::OpenResult Failed(SqlitePreferenceStore::OpenFailure failure,
                                         std::string reason) {
    return {nullptr, failure, std::move(reason)};
}

SqlitePreferenceStore::OpenFailure FailureOf(int rc) {
    int primary = rc & 0xff;
    return primary == SQLITE_CORRUPT || primary == SQLITE_NOTADB
               ? SqlitePreferenceStore::OpenFailure::NotAStore
               : SqlitePreferenceStore::OpenFailure::Unavailable;
}

bool IsFull(int rc) {
    return (rc & 0xff) == SQLITE_FULL;
}

std::string PragmaText(sqlite3* db, const char* sql) {
    sqlite::Statement statement = sqlite::Prepare(db, sql);
    if (!statement || sqlite3_step(statement.get()) != SQLITE_ROW) return {};
    const auto* text = sqlite3_column_text(statement.get(), 0);
    return text ? reinterpret_cast<const char*>(text) : "";
}

}  // namespace

SqlitePreferenceStore::OpenResult SqlitePreferenceStore::Open(const std::filesystem::path& file,
                                                              Options options) {
    if (std::optional<std::string> what = NotAPlainFile(file)) {
        return Failed(OpenFailure::Unavailable, "it is " + *what + ", not a store file");
    }
    // Read from the bytes before SQLite sees the file: opening it would act on its journal.
    if (std::optional<std::int32_t> version = HeaderUserVersion(file);
        version && *version > kPrefsSchemaVersion) {
        OpenResult refused = Failed(OpenFailure::Newer,
                                    fmt::format("schema version is {}, this build reads version {}",
                                                *version, kPrefsSchemaVersion));
        refused.newerVersion = *version;
        return refused;
    }

    std::string error;
    sqlite::Db db = sqlite::Open(file, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE,
                                 options.busyTimeoutMs, error);
    if (!db) return Failed(OpenFailure::Unavailable, error);
    sqlite3* raw = db.get();
    if (sqlite3_db_readonly(raw, "main") == 1) {
        return Failed(OpenFailure::ReadOnly, "the file is read-only");
    }

    // The first read on this connection rolls back a hot journal, or recovers the write-ahead
    // journal, that a killed writer left; only then does the file show what it holds.
    PrefsFileCheck check = InspectPrefsFile(raw);
    if (check.state == PrefsFileState::Valid) {
        if (std::optional<std::string> cut = CutShort(SqliteFilePages::Read(file)))
            check = {PrefsFileState::NotAStore, *cut};
    }
    switch (check.state) {
        case PrefsFileState::Valid:
        case PrefsFileState::Blank:
            break;
        case PrefsFileState::NotAStore:
            // Left with the file, journal and all, for the rows to be read out of it.
            sqlite::KeepJournalOnClose(raw);
            return Failed(OpenFailure::NotAStore, check.reason);
        case PrefsFileState::Newer: {
            sqlite::KeepJournalOnClose(raw);
            OpenResult refused = Failed(OpenFailure::Newer, check.reason);
            refused.newerVersion = check.version;
            return refused;
        }
        case PrefsFileState::Unreadable:
            // A folder that takes no journal file makes even reading fail as "read-only".
            if (check.code == SQLITE_READONLY_DIRECTORY)
                return Failed(OpenFailure::ReadOnly, "its folder is read-only");
            return Failed((check.code & 0xff) == SQLITE_READONLY ? OpenFailure::ReadOnly
                                                                 : OpenFailure::Unavailable,
                          check.reason);
    }

    // WAL with synchronous=NORMAL: a commit reaches the journal by write() without fsync, so
    // it sits in the kernel's page cache, which outlives the process. A killed or crashed game
    // therefore keeps every acknowledged write, and checksummed journal frames mean a torn
    // write is never replayed. Only a power cut can drop the latest commits (never corrupt the
    // file); Save() checkpoints, which syncs the journal and the file. FULL would fsync every
    // write: milliseconds each on real disks, too slow for writes made during play.
    std::string mode = PragmaText(raw, "PRAGMA journal_mode = WAL");
    if (mode != "wal") {
        Log::Warning(
            "prefs: {} cannot use a write-ahead journal (mode is '{}'); writes are kept "
            "with a rollback journal instead",
            file.string(), mode);
    }
    // Freed space is zeroed, so a damaged file never offers an old value of a key as its own.
    if (!sqlite::Execute(raw, "PRAGMA synchronous = NORMAL; PRAGMA secure_delete = ON")) {
        return Failed(OpenFailure::Unavailable,
                      "setting the sync mode failed: " + sqlite::ErrorText(raw));
    }
    if (check.state == PrefsFileState::Blank) {
        if (!CreatePrefsSchema(raw, error)) {
            OpenResult failed =
                Failed(OpenFailure::Unavailable, "creating the table failed: " + error);
            failed.diskFull = IsFull(sqlite3_extended_errcode(raw));
            return failed;
        }
    }

    std::unique_ptr<SqlitePreferenceStore> store(new SqlitePreferenceStore(file, std::move(db)));
    if (!store->PrepareStatements()) {
        return Failed(OpenFailure::Unavailable,
                      "preparing statements failed: " + sqlite::ErrorText(raw));
    }
    if (int rc = store->LoadRows(); rc != SQLITE_OK) {
        return Failed(FailureOf(rc), "reading the values failed: " + sqlite::ErrorText(raw));
    }
    OpenResult opened{nullptr, OpenFailure::None, {}};
    if (int rc = store->TryWrite(); rc != SQLITE_DONE && rc != SQLITE_OK) {
        store->failing_ = true;  // the first write that works says so in the log
        opened.diskFull = IsFull(rc);
        opened.reason = sqlite::ErrorText(raw);
    }
    opened.store = std::move(store);
    return opened;
}

SqlitePreferenceStore::SqlitePreferenceStore(std::filesystem::path file, sqlite::Db db)
    : file_(std::move(file)), db_(std::move(db)) {}

SqlitePreferenceStore::~SqlitePreferenceStore() {
    // Closing the last connection checkpoints the journal by itself.
    if (UnsavedCount() > 0) RetryUnsaved();
}

bool SqlitePreferenceStore::PrepareStatements() {
    upsert_ = sqlite::Prepare(db_.get(), kUpsert);
    delete_ = sqlite::Prepare(db_.get(), kDelete);
    deleteAll_ = sqlite::Prepare(db_.get(), kDeleteAll);
    return upsert_ && delete_ && deleteAll_;
}

int SqlitePreferenceStore::LoadRows() {
    sqlite3_stmt* raw = nullptr;
    int rc = sqlite3_prepare_v2(db_.get(), kSelectAll, -1, &raw, nullptr);
    sqlite::Statement statement(raw);
    if (rc != SQLITE_OK) return rc;
    // A row this build cannot read stays in the file untouched until the key is written again.
    std::vector<StoredRow> rows;
    while ((rc = sqlite3_step(raw)) == SQLITE_ROW) rows.push_back(ReadStoredRow(raw));
    if (rc != SQLITE_DONE) return rc;
    LoadStoredRows(rows, cache_, file_);
    return SQLITE_OK;
}

int SqlitePreferenceStore::TryWrite() {
    const std::string sql = fmt::format("PRAGMA user_version = {}", kPrefsSchemaVersion);
    char* message = nullptr;
    const int rc = sqlite3_exec(db_.get(), sql.c_str(), nullptr, nullptr, &message);
    sqlite3_free(message);
    return rc == SQLITE_OK ? SQLITE_OK : sqlite3_extended_errcode(db_.get());
}

std::int32_t SqlitePreferenceStore::GetInt(std::string_view key, std::int32_t defaultValue) const {
    return cache_.GetInt(key, defaultValue);
}

float SqlitePreferenceStore::GetFloat(std::string_view key, float defaultValue) const {
    return cache_.GetFloat(key, defaultValue);
}

std::string SqlitePreferenceStore::GetString(std::string_view key,
                                             std::string_view defaultValue) const {
    return cache_.GetString(key, defaultValue);
}

bool SqlitePreferenceStore::HasKey(std::string_view key) const {
    return cache_.HasKey(key);
}

void SqlitePreferenceStore::SetInt(std::string_view key, std::int32_t value) {
    cache_.SetInt(key, value);
    NoteKeyChange(StepUpsert(key, *cache_.Find(key)), key, "write");
}

void SqlitePreferenceStore::SetFloat(std::string_view key, float value) {
    cache_.SetFloat(key, value);
    NoteKeyChange(StepUpsert(key, *cache_.Find(key)), key, "write");
}

void SqlitePreferenceStore::SetString(std::string_view key, std::string_view value) {
    cache_.SetString(key, value);
    NoteKeyChange(StepUpsert(key, *cache_.Find(key)), key, "write");
}

void SqlitePreferenceStore::DeleteKey(std::string_view key) {
    cache_.DeleteKey(key);
    NoteKeyChange(StepDelete(key), key, "delete");
}

void SqlitePreferenceStore::DeleteAll() {
    cache_.DeleteAll();
    if (StepDeleteAll() == SQLITE_DONE) {
        unsaved_.clear();
        deleteAllUnsaved_ = false;
        NoteSuccess();
    } else {
        deleteAllUnsaved_ = true;
        NoteFailure("delete every key");
    }
}

int SqlitePreferenceStore::StepUpsert(std::string_view key, const PrefValue& value) {
    sqlite3_stmt* statement = upsert_.get();
    BindText(statement, 1, key);
    sqlite3_bind_int(statement, 2, static_cast<int>(KindOf(value)));
    // A float's exact bits go in int_value: SQLite turns -0.0 into 0 and NaN into NULL when
    // storing a real, so real_value is only the copy a person reads in the file.
    const auto* integer = std::get_if<std::int32_t>(&value);
    const auto* number = std::get_if<float>(&value);
    if (integer) {
        sqlite3_bind_int(statement, 3, *integer);
    } else if (number) {
        sqlite3_bind_int64(statement, 3, std::bit_cast<std::uint32_t>(*number));
    } else {
        sqlite3_bind_null(statement, 3);
    }
    if (number) {
        sqlite3_bind_double(statement, 4, *number);
    } else {
        sqlite3_bind_null(statement, 4);
    }
    if (const auto* text = std::get_if<std::string>(&value)) {
        BindText(statement, 5, *text);
    } else {
        sqlite3_bind_null(statement, 5);
    }
    int rc = sqlite3_step(statement);
    sqlite3_reset(statement);
    return rc;
}

int SqlitePreferenceStore::StepDelete(std::string_view key) {
    sqlite3_stmt* statement = delete_.get();
    BindText(statement, 1, key);
    int rc = sqlite3_step(statement);
    sqlite3_reset(statement);
    return rc;
}

int SqlitePreferenceStore::StepDeleteAll() {
    int rc = sqlite3_step(deleteAll_.get());
    sqlite3_reset(deleteAll_.get());
    return rc;
}

void SqlitePreferenceStore::NoteKeyChange(int rc, std::string_view key, const char* action) {
    if (rc == SQLITE_DONE) {
        if (!unsaved_.empty()) {
            if (auto it = unsaved_.find(key); it != unsaved_.end()) unsaved_.erase(it);
        }
        NoteSuccess();
        return;
    }
    unsaved_.emplace(key);
    NoteFailure(fmt::format("{} '{}'", action, key));
}

void SqlitePreferenceStore::NoteSuccess() {
    if (!failing_) return;
    failing_ = false;
    Log::Info("prefs: writing to {} works again; the failed writes are retried at the next save",
              file_.string());
}

void SqlitePreferenceStore::NoteFailure(std::string_view what) {
    if (failing_) return;
    failing_ = true;
    Log::Error(
        "prefs: could not {} in {}: {}; the change is kept in memory and written again at "
        "the next save",
        what, file_.string(), sqlite::ErrorText(db_.get()));
}

bool SqlitePreferenceStore::RetryUnsaved() {
    if (UnsavedCount() == 0) return true;
    sqlite3* db = db_.get();
    bool ok = sqlite::Execute(db, "BEGIN IMMEDIATE");
    if (ok && deleteAllUnsaved_) {
        // Nothing older than the failed delete may survive it: rewrite the whole cache.
        ok = StepDeleteAll() == SQLITE_DONE;
        cache_.ForEach([&](const std::string& key, const PrefValue& value) {
            ok = ok && StepUpsert(key, value) == SQLITE_DONE;
        });
    } else if (ok) {
        for (const std::string& key : unsaved_) {
            const PrefValue* value = cache_.Find(key);
            ok = ok && (value ? StepUpsert(key, *value) : StepDelete(key)) == SQLITE_DONE;
        }
    }
    ok = ok && sqlite::Execute(db, "COMMIT");
    if (!ok) {
        Log::Error("prefs: still cannot write {} changed keys to {}: {}", UnsavedCount(),
                   file_.string(), sqlite::ErrorText(db));
        if (!sqlite3_get_autocommit(db)) sqlite::Execute(db, "ROLLBACK");
        return false;
    }
    unsaved_.clear();
    deleteAllUnsaved_ = false;
    failing_ = false;
    return true;
}

bool SqlitePreferenceStore::Save() {
    bool retried = RetryUnsaved();
    int rc =
        sqlite3_wal_checkpoint_v2(db_.get(), nullptr, SQLITE_CHECKPOINT_PASSIVE, nullptr, nullptr);
    if (rc != SQLITE_OK) {
        Log::Error("prefs: could not checkpoint {}: {}", file_.string(),
                   sqlite::ErrorText(db_.get()));
        return false;
    }
    return retried;
}

}  // namespace engine
