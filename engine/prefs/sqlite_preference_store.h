#pragma once
// The preference store kept in an SQLite file: every write is committed as it is made, reads come
// from a copy in memory.
#include <filesystem>
#include <memory>
#include <set>
#include <string>
#include <string_view>

#include "engine/prefs/memory_preference_store.h"
#include "engine/prefs/preference_store.h"
#include "engine/prefs/sqlite_handle.h"

namespace engine {

class SqlitePreferenceStore final : public PreferenceStore {
public:
    struct Options {
        // How long a write waits for another process that holds the file.
        int busyTimeoutMs = 1000;
    };

    enum class OpenFailure {
        None,
        NotAStore,    // the file exists and is damaged or not a store: safe to move aside
        Newer,        // a later build's store: never to be changed by this one
        ReadOnly,     // the file can be read but not written
        Unavailable,  // the file cannot be used now (permissions, locks, I/O): leave it alone
    };

    struct OpenResult {
        std::unique_ptr<SqlitePreferenceStore> store;  // null on failure
        OpenFailure failure = OpenFailure::None;
        std::string reason;
        // The disk has no room: the store could not be made, or (with a store) a first write
        // failed, so writes wait in memory until there is room.
        bool diskFull = false;
        int newerVersion = 0;  // the schema version of a later build's store
    };

    // Opens the store at `file`, or creates it when there is none; the folder must exist.
    // Opening read-write comes first, so a journal left by a killed writer is rolled back or
    // forward before the file is judged. Never moves, deletes or rewrites a file that fails to
    // open, and never touches a later build's file.
    static OpenResult Open(const std::filesystem::path& file, Options options);
    static OpenResult Open(const std::filesystem::path& file) { return Open(file, Options{}); }

    ~SqlitePreferenceStore() override;
    SqlitePreferenceStore(const SqlitePreferenceStore&) = delete;
    SqlitePreferenceStore& operator=(const SqlitePreferenceStore&) = delete;

    std::int32_t GetInt(std::string_view key, std::int32_t defaultValue) const override;
    void SetInt(std::string_view key, std::int32_t value) override;
    float GetFloat(std::string_view key, float defaultValue) const override;
    void SetFloat(std::string_view key, float value) override;
    std::string GetString(std::string_view key, std::string_view defaultValue) const override;
    void SetString(std::string_view key, std::string_view value) override;
    bool HasKey(std::string_view key) const override;
    void DeleteKey(std::string_view key) override;
    void DeleteAll() override;
    // Writes again whatever failed to be written, then checkpoints the journal into the file.
    bool Save() override;

    const std::filesystem::path& File() const { return file_; }
    // Keys whose latest change is only in memory because writing it failed.
    std::size_t UnsavedCount() const { return unsaved_.size() + (deleteAllUnsaved_ ? 1 : 0); }
    bool WritesFailing() const override { return failing_ || UnsavedCount() > 0; }
    std::size_t KeyCount() const { return cache_.Size(); }

private:
    SqlitePreferenceStore(std::filesystem::path file, sqlite::Db db);

    bool PrepareStatements();
    // SQLite's result code of reading every row into the cache.
    int LoadRows();
    // Writes the file's header again, so a full disk shows at start rather than at the first
    // change; SQLite's result code.
    int TryWrite();

    int StepUpsert(std::string_view key, const PrefValue& value);
    int StepDelete(std::string_view key);
    int StepDeleteAll();
    // Keeps the unsaved set in step with the outcome of one key's write or delete.
    void NoteKeyChange(int rc, std::string_view key, const char* action);
    // Logs the first failure of a run of failures, and the recovery after it.
    void NoteSuccess();
    void NoteFailure(std::string_view what);
    bool RetryUnsaved();

    std::filesystem::path file_;
    sqlite::Db db_;  // declared before the statements so it is closed after them
    sqlite::Statement upsert_;
    sqlite::Statement delete_;
    sqlite::Statement deleteAll_;
    MemoryPreferenceStore cache_;
    std::set<std::string, std::less<>> unsaved_;
    bool deleteAllUnsaved_ = false;
    bool failing_ = false;  // so a full disk logs once, not once per write
};

}  // namespace engine
